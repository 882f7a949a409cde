#include <gtest/gtest.h>

#include <string>

#include "board/HelpRules.h"
#include "framework/CommonUtil.h"

using namespace BoardRules;

namespace {

// What a mail app reads back from one percent-encoded field.
std::string Decode(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '%' && i + 2 < field.size()) {
            out += char(std::stoi(field.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += field[i];
        }
    }
    return out;
}

}  // namespace

TEST(WordReport, SubjectNamesLevelVersionReasonAndClue) {
    EXPECT_EQ(ReportSubject(37, 2, "Wrong clue", "12. A big cat"),
              "Report Word - classic_37_version_2 - Wrong clue - 12. A big cat");

    // A clue from a level file comes back whole as the one subject field of the link.
    const std::string clue = "Tom &cc=evil@example.com #1? 100% sure\nCafé Zürich";
    std::string subject = ReportSubject(37, 2, "Typo", clue);
    std::string field = Framework::CommonUtil::PercentEncode(subject);
    EXPECT_EQ(field.find_first_of("&#?\n= "), std::string::npos) << field;
    EXPECT_EQ(Decode(field), subject);
}
