#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Platform {

// A panel the platform draws above every game window (as a phone's system dialogs are): a dim
// background that catches every tap, a title, a text and named buttons. It is not a game window:
// the window manager does not know it. Objects are named so tests can tap them by path:
// "<name>/Panel/Title", "<name>/Panel/Text", "<name>/Panel/Buttons/<button name>".
class Overlay {
public:
    struct Button {
        std::string name;   // object name
        std::string label;  // text on the button
        std::function<void()> onClick;
    };

    static constexpr int kSortingOrder = 30000;

    // Opens the panel; a button's callback runs on the main thread, the panel stays open until
    // Close. The answer is a weak handle: it reads null once the panel is gone.
    static Engine::Ref<Engine::GameObject> Open(const std::string& name, const std::string& title,
                                                const std::string& text, std::vector<Button> buttons);
    static void SetText(Engine::GameObject* overlay, const std::string& text);
    static void Close(Engine::GameObject* overlay);

    // A full-screen canvas above the game (scaled like the game's) to build other platform views on.
    static Engine::GameObject* CreateCanvas(const std::string& name, int sortingOrder = kSortingOrder);
};

}  // namespace Platform
