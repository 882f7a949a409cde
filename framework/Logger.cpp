#include "framework/Logger.h"

#include <string>
#include <typeinfo>

#include "engine/runtime/Log.h"
#include "framework/CommonUtil.h"
#include "platform/CrashReporter.h"

namespace Framework {

void Logger::Init() {
    if (!CommonUtil::IsDebugBuild()) Engine::Log::SetExceptionsOnly(true);
}

void Logger::Log(std::string_view message) { Engine::Log::Message(message); }
void Logger::LogWarning(std::string_view message) { Engine::Log::Warning(message); }
void Logger::LogError(std::string_view message) { Engine::Log::Error(message); }

void Logger::LogException(const std::exception& e) {
    try {
        Engine::Log::Exception(e);
        Platform::CrashReporter::Get().RecordException(std::string(typeid(e).name()) + ": " + e.what());
    } catch (...) {
        // A failing sink must not turn a handled failure into a new one.
    }
}

void Logger::LogException(const std::exception_ptr& e) {
    if (!e) return;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex);
    } catch (...) {
        try {
            Engine::Log::Exception(std::string_view("unknown exception"));
            Platform::CrashReporter::Get().RecordException("unknown exception");
        } catch (...) {
        }
    }
}

}  // namespace Framework
