/*
 * Turns the comma-separated counts of a word split into positions inside the answer. ReadCount
 * parses one piece strictly, and GetWordSplit adds the pieces up, giving an empty list as soon as
 * one of them fails.
 */
#include "board/Util.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A whole number with an optional sign, blanks around it allowed; none when it does not fit an int.
std::optional<int> ReadCount(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // std::from_chars takes a minus but no plus, so one plus is dropped by hand: "+5" reads as 5,
    // "++5" as nothing.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "3a" stops at the "a" and gives none.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<int> Util::GetWordSplit(std::string_view text) {
    if (text.empty()) return {};
    if (text.find(',') == std::string_view::npos) {
        auto one = ReadCount(text);
        if (!one || *one <= 0) return {};
        return {*one};
    }
    std::vector<int> counts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        auto piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        auto count = ReadCount(piece);
        // An empty piece fails too, so "3,,5" and "3,4," both give no splits.
        if (!count) return {};
        counts.push_back(*count);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    std::vector<int> splits;
    // Wider than int, so that the sum cannot overflow before the range check below.
    int64_t sum = 0;
    for (size_t i = 0; i + 1 < counts.size(); ++i) {
        sum += counts[i];
        // Sums beyond an int are no positions in any answer.
        if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max()) return {};
        splits.push_back(int(sum));
    }
    return splits;
}
