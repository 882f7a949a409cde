/*
 * Sets inertia before the base class starts a drag, and calls the stored callback after the base
 * class has ended it.
 */
#include "board/CellsScrollRect.h"

void CellsScrollRect::OnBeginDrag(Engine::PointerEventData& data) {
    SetInertia(true);
    SetDecelerationRate(0.2f);
    ScrollRect::OnBeginDrag(data);
}

void CellsScrollRect::OnEndDrag(Engine::PointerEventData& data) {
    ScrollRect::OnEndDrag(data);
    if (endDragCallback) {
        auto callback = endDragCallback;  // the callback may replace itself
        callback();
    }
}
