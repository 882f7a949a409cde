#pragma once

#include <string_view>
#include <vector>

// The text helpers of the board's words (the view and random-pick helpers are Framework::Util).
class Util {
public:
    // The split positions of a "wordSplit" text: the running sums of its comma-separated counts
    // without the last ("3,4,5" gives [3, 7]). A single count gives itself when positive; a text
    // that does not read as counts gives none. The counts are not validated further: the level
    // checker keeps bad ones out of levels.
    static std::vector<int> GetWordSplit(std::string_view text);
};
