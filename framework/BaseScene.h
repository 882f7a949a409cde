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

// A scene type by value: its identity and how to make one.
struct SceneType {
    std::type_index id = std::type_index(typeid(void));
    std::function<std::shared_ptr<BaseScene>()> make;

    template <class T>
        requires std::is_base_of_v<BaseScene, T> && std::is_default_constructible_v<T>
    static SceneType Of() {
        return SceneType{std::type_index(typeid(T)), [] { return std::shared_ptr<BaseScene>(std::make_shared<T>()); }};
    }
};

}  // namespace Framework
