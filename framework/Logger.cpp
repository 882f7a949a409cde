#include "framework/Logger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/runtime/Log.h"
#include "framework/CommonUtil.h"
#include "platform/CrashReporter.h"

namespace Framework {
namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

void Logger::Init() {
    // A release log without warnings and errors could not say why something failed on a
    // player's machine; only plain messages are left out.
    if (!CommonUtil::IsDebugBuild()) Engine::Log::SetMinimumType(Engine::LogType::Warning);
}

void Logger::Log(std::string_view message) { Engine::Log::Message(message); }
void Logger::LogWarning(std::string_view message) { Engine::Log::Warning(message); }
void Logger::LogError(std::string_view message) { Engine::Log::Error(message); }

void Logger::LogException(const std::exception& e) {
    try {
        Engine::Log::Exception(e);
        Platform::CrashReporter::Get().RecordException(TypeName(typeid(e)) + ": " + e.what());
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
