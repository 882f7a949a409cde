// check-levels [FILE|DIR...]: checks level files as the shipped levels must be, one line per fault
// ("file: fault") on standard output; exit status 1 when there is any, 2 for a usage error.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "board/LevelFiles.h"

int main(int argc, char** argv) {
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << "usage: check-levels [FILE|DIR...]\n"
                         "Checks level files (the shipped folder assets/Levels by default) and prints one line per\n"
                         "fault. A folder must hold every level of the city tables. CLUEWAY_ASSET_ROOT names the\n"
                         "asset root whose Config/ tables and CardImage/ pictures the rules read.\n";
            return 0;
        }
        if (argv[i][0] == '-') {
            std::cerr << "check-levels: unknown option " << argv[i] << " (try --help)\n";
            return 2;
        }
        paths.emplace_back(argv[i]);
    }
    const char* env = std::getenv("CLUEWAY_ASSET_ROOT");
    std::string root = env && *env ? env : CLUEWAY_ASSET_ROOT;
    if (paths.empty()) paths.push_back(root + "/Levels");
    auto faults = LevelFiles::Check(paths, root);
    for (const auto& line : faults) std::cout << line << '\n';
    std::cout.flush();
    if (!faults.empty()) {
        std::cerr << "check-levels: " << faults.size() << (faults.size() == 1 ? " fault\n" : " faults\n");
        return 1;
    }
    std::cerr << "check-levels: no faults\n";
    return 0;
}
