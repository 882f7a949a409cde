#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// Raises onClick when clicked while interactable. Listeners added at run time are not copied to
// clones.
class Button : public ComponentBase<Button, Selectable>, public IPointerClickHandler {
public:
    NotCloned<Signal<>> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace Engine
