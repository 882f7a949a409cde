/*
 * Holds the process-wide clipboard: Get creates an in-memory one if none is set, and Install
 * replaces it but ignores null.
 */
#include "platform/Clipboard.h"

namespace Platform {

namespace {
std::unique_ptr<Clipboard>& Slot() {
    static std::unique_ptr<Clipboard> clipboard;
    return clipboard;
}
}  // namespace

Clipboard& Clipboard::Get() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<MemoryClipboard>();
    return *slot;
}

void Clipboard::Install(std::unique_ptr<Clipboard> clipboard) {
    if (clipboard) Slot() = std::move(clipboard);
}

}  // namespace Platform
