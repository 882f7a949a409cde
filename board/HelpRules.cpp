/*
 * Joins level, version, reason and clue with fixed separators; level 12, version 3 begins "Report
 * Word - classic_12_version_3 - ".
 */
#include "board/HelpRules.h"

namespace BoardRules {

std::string ReportSubject(int levelId, int levelVersion, const std::string& reason, const std::string& clue) {
    return "Report Word - classic_" + std::to_string(levelId) + "_version_" + std::to_string(levelVersion) + " - " +
           reason + " - " + clue;
}

}  // namespace BoardRules
