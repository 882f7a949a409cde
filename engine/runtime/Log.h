#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogType { Message = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogEntry {
    LogType type;
    std::string text;
};

// The engine log. Release builds keep warnings, errors and exceptions (SetMinimumType); tests
// capture entries.
class Log {
public:
    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Exception(const std::exception& e);
    static void Exception(const std::exception_ptr& e);
    static void Write(LogType type, std::string_view text);

    static void SetExceptionsOnly(bool on);
    static bool ExceptionsOnly();
    // Entries below this type are dropped (Message keeps everything).
    static void SetMinimumType(LogType type);
    // Echo to standard error (on by default; the headless tests keep it on for diagnosis).
    static void SetEcho(bool on);

    // Listeners see every entry that passes the filter, on the thread that wrote it.
    using Listener = std::function<void(const LogEntry&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

// Records what is logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogType type, std::string_view fragment) const;
    size_t Count(LogType type) const;
    void Clear();

private:
    struct Store;
    std::shared_ptr<Store> m_Store;
    int m_Id = 0;
};

}  // namespace Engine
