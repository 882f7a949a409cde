#pragma once

#include <string>
#include <vector>

// Checks level files the way the shipped ones must be: every rule a level must keep to be played,
// plus the shipped rules (file name = ID, pictures under CardImage/, rebus rows matched, ...), read
// against the tables under the asset root. A folder is a level folder: its *.txt files are checked
// and every level of the city tables must have its file there.
class LevelFiles {
public:
    // One line per fault, "path: fault", in path order; empty when every file passes.
    static std::vector<std::string> Check(const std::vector<std::string>& paths, const std::string& assetRoot);
};
