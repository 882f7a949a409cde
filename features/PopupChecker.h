#pragma once

namespace Framework {

enum class PopupCheckScene { None = 0, Home = 1, Game = 2 };

// The popup queue of the current scene.
// NOTE: minimal for now: Register only makes the scene current (it has no checks yet). The home
// screen's popup queue fills this class in.
class PopupChecker {
public:
    static void Register(PopupCheckScene scene) { s_CurScene = scene; }
    static PopupCheckScene CurScene() { return s_CurScene; }

private:
    static inline PopupCheckScene s_CurScene = PopupCheckScene::None;
};

}  // namespace Framework
