/*
 * Hooks the UI's work into the frame loop and screen changes.
 */
#include "engine/ui/UISystem.h"

#include "engine/runtime/FrameLoop.h"
#include "engine/screen/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void UISystem::EnsureHooks() {
    static bool hooked = false;
    // Repeated calls must not add the handlers twice.
    if (hooked) return;
    hooked = true;
    FrameLoop::AddHandler(FrameStage::Draw, [] { Update(); }, -100);
    Screen::OnChanged().Add([] { Canvas::UpdateRootCanvases(); });
}

void UISystem::Update() {
    // Canvases come first, so that layouts are rebuilt against their updated sizes.
    Canvas::UpdateRootCanvases();
    LayoutRebuilder::RebuildDirty();
}

}  // namespace Engine
