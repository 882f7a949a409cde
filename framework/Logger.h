#pragma once

#include <exception>
#include <string_view>

namespace Framework {

// The program's one sink for caught failures: the engine log and the crash reporter.
class Logger {
public:
    // Outside debug builds the engine log keeps exceptions only.
    static void Init();

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // One entry in the engine log and one non-fatal report. Never throws.
    static void LogException(const std::exception& e);
    static void LogException(const std::exception_ptr& e);
};

}  // namespace Framework
