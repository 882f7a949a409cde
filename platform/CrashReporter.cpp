#include "platform/CrashReporter.h"

namespace Platform {
namespace {

std::unique_ptr<CrashReporter>& Slot() {
    static std::unique_ptr<CrashReporter> reporter = std::make_unique<RecordingCrashReporter>();
    return reporter;
}

}  // namespace

CrashReporter& CrashReporter::Get() { return *Slot(); }

void CrashReporter::Install(std::unique_ptr<CrashReporter> reporter) {
    if (reporter) Slot() = std::move(reporter);
}

}  // namespace Platform
