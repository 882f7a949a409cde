#pragma once

#include "platform/Clipboard.h"

namespace App {

// The clipboard of a windowed run: kept in memory like the headless one and given to the
// desktop's clipboard through SDL as well.
class DesktopClipboard final : public Platform::MemoryClipboard {
public:
    void SetText(const std::string& text) override;
};

}  // namespace App
