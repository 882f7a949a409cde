#pragma once

#include <string>

// The word report's mail subject.
namespace BoardRules {

// "Report Word - classic_{level}_version_{version} - {reason} - {clue}", the texts as they are: the
// mail link encodes them (CommonUtil::SendEmail), so the clue comes back whole as the subject.
std::string ReportSubject(int levelId, int levelVersion, const std::string& reason, const std::string& clue);

}  // namespace BoardRules
