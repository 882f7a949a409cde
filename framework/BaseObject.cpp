#include "framework/BaseObject.h"

namespace Framework {

Engine::Transform* BaseObject::transform() const {
    auto* view = gameObject();
    return view ? view->GetTransform() : nullptr;
}

}  // namespace Framework
