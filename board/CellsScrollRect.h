#pragma once

#include <functional>

#include "engine/ui/ScrollRect.h"

// The board's scroll view: the player's own drags get inertia, and the board hears when one ends.
class CellsScrollRect : public Engine::ComponentBase<CellsScrollRect, Engine::ScrollRect> {
public:
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(std::function<void()> callback) { endDragCallback = std::move(callback); }

    std::function<void()> endDragCallback;
};
