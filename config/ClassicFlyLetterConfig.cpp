/*
 * Finds the column of a fly-letter row that belongs to a word's direction and length. FieldByName
 * splits a member name into prefix and number and goes through the same two switches, so both ways
 * agree on which columns exist.
 */
#include "config/ClassicFlyLetterConfig.h"

#include <string_view>

namespace Config {

// The pointer refers to a member of this row and is valid only as long as the row is.
const std::string* ClassicFlyLetterConfig::HorizonQuestionLength(int length) const {
    switch (length) {
        case 3: return &HorizonQuestionLength3;
        case 4: return &HorizonQuestionLength4;
        case 5: return &HorizonQuestionLength5;
        case 6: return &HorizonQuestionLength6;
        case 7: return &HorizonQuestionLength7;
        case 8: return &HorizonQuestionLength8;
        case 9: return &HorizonQuestionLength9;
        case 10: return &HorizonQuestionLength10;
        case 11: return &HorizonQuestionLength11;
        case 12: return &HorizonQuestionLength12;
        default: return nullptr;
    }
}

const std::string* ClassicFlyLetterConfig::VerticalQuestionLength(int length) const {
    switch (length) {
        case 2: return &VerticalQuestionLength2;
        case 3: return &VerticalQuestionLength3;
        case 4: return &VerticalQuestionLength4;
        case 5: return &VerticalQuestionLength5;
        case 6: return &VerticalQuestionLength6;
        case 7: return &VerticalQuestionLength7;
        case 8: return &VerticalQuestionLength8;
        case 9: return &VerticalQuestionLength9;
        case 10: return &VerticalQuestionLength10;
        case 11: return &VerticalQuestionLength11;
        case 12: return &VerticalQuestionLength12;
        default: return nullptr;
    }
}

const std::string* ClassicFlyLetterConfig::FieldByName(std::string_view name) const {
    constexpr std::string_view h = "HorizonQuestionLength", v = "VerticalQuestionLength";
    auto number = [](std::string_view digits) {
        // Rejected digits become -1, which the switches answer with null. Refusing a leading zero
        // keeps "05" from matching column 5, and the limit of two digits keeps n small.
        if (digits.empty() || digits.size() > 2 || digits.front() == '0') return -1;
        int n = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return -1;
            n = n * 10 + (c - '0');
        }
        return n;
    };
    // "HorizonQuestionLength12" leaves "12" and finds its column; "HorizonQuestionLength2" parses
    // as well but has no case, so it gives null.
    if (name.starts_with(h)) return HorizonQuestionLength(number(name.substr(h.size())));
    if (name.starts_with(v)) return VerticalQuestionLength(number(name.substr(v.size())));
    return nullptr;
}

}  // namespace Config
