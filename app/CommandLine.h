#pragma once

#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
    std::string dataDir;  // empty: the default folder
    bool tablet = false;
    bool headless = false;
    std::optional<double> seconds;  // run this long, then quit
    std::string screenshot;  // PNG to write at `at` seconds, then quit
    std::optional<double> at;
    bool help = false;
    bool version = false;
};

struct ParsedCommandLine {
    Options options;
    std::string error;  // empty when the arguments are good
};

// Reads the arguments after the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace App
