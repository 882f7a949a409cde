#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "framework/BaseObject.h"

namespace Engine {
class Animator;
}

namespace Framework {

class BaseUI;

// A UI type by value: its identity and how to make a new object of it. UIType::Of<MsgBox>().
struct UIType {
    std::type_index id = std::type_index(typeid(void));
    std::function<std::shared_ptr<BaseUI>()> make;

    template <class T>
        requires std::is_base_of_v<BaseUI, T> && std::is_default_constructible_v<T>
    static UIType Of() {
        return UIType{std::type_index(typeid(T)), [] { return std::shared_ptr<BaseUI>(std::make_shared<T>()); }};
    }
    explicit operator bool() const { return bool(make); }
};

// Every window and full-screen UI. The virtual values below are read by the window manager.
class BaseUI : public BaseObject {
public:
    // The first animator on the view or its descendants, found when the view is made; may be null.
    Engine::Animator* animator() const;

    // A single UI type has at most one open instance.
    virtual bool isSingle() const { return true; }
    // False hides the banner ad and stretches the view over the banner strip.
    virtual bool showBanner() const { return true; }
    virtual std::string openSFX() const { return {}; }
    virtual std::string closeSFX() const { return {}; }
    virtual std::string openAnim() const { return {}; }
    virtual std::string closeAnim() const { return {}; }

    // Out of its queue (closed or cleaned); never reopened.
    bool IsClosed() const { return m_Closed; }

private:
    friend class UIMgr;
    Engine::Ref<Engine::Animator> m_Animator;
    bool m_Closed = false;
};

}  // namespace Framework
