#pragma once

#include "framework/BaseUI.h"

namespace Framework {

// A scene: its view lives under the scene root, and it names the full-screen UI that a scene
// change opens with it.
class BaseScene : public BaseObject {
public:
    // The type of the scene's full-screen UI. (Named BaseUIType so it does not hide the class.)
    virtual UIType BaseUIType() const = 0;
};

}  // namespace Framework
