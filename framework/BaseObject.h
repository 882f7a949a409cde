#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "framework/StartCroutineExtension.h"

namespace Framework {

// The opener's positional arguments.
using Args = std::vector<std::any>;

// A view object: the object comes first, then its view is instantiated from ResPath, then the
// object is told that its view exists.
class BaseObject : public StartCroutineExtension {
public:
    // Null until the view exists and once it is destroyed.
    Engine::Transform* transform() const;

    // The address of the view template.
    virtual std::string ResPath() const = 0;
    // Called once the view exists, with the opener's arguments (empty when there are none). Any
    // waiting it starts is its own.
    virtual void OnCreatedAsync(const Args& args) { (void)args; }
    // Called by the window, scene and pool managers before the view is destroyed. NOTE: may run
    // without a view (an object closed while its view was on the way).
    virtual void OnDestroy() {}

    // Binds the view; the managers call it once the view has been made.
    void AttachView(Engine::GameObject* view) { m_GameObject = view; }

    // The argument at index as a T, or null when there is none or it is another type. A string
    // literal passed by an opener arrives as std::string.
    template <class T>
    static const T* Arg(const Args& args, size_t index) {
        return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
    }
};

}  // namespace Framework
