#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Task.h"
#include "framework/BaseUI.h"

namespace Engine {
class RectTransform;
}

namespace Framework {

// The vertical insets last given to UIMgr::ReSize; `bottom` is the banner strip.
struct UISizeOffset {
    int top = 0;
    int bottom = 0;
};

// The window manager: opens UIs by type under the one UI root, keeps every open UI in a
// first-in-first-out queue per type (from the moment it is opened, before its view exists), plays
// their sounds and animations, applies the banner rule and the safe-area layout, and closes the
// oldest UI of a type.
class UIMgr {
public:
    using UIPtr = std::shared_ptr<BaseUI>;

    // ---- opening ---------------------------------------------------------------------------------
    // Opens a UI of the type; the result arrives once the view exists and OnCreatedAsync has
    // returned. Null at once for an empty type; null (and logged) when the view cannot be made or
    // the UI was closed before its view arrived. A single type that is already open yields that
    // UI as it is (its view may still be on its way) and drops args.
    static Engine::Task<UIPtr> Open(UIType type, Args args);
    // Fire and forget.
    template <class T, class... A>
    static void Open(A&&... args) {
        Open(UIType::Of<T>(), PackArgs(std::forward<A>(args)...)).Forget();
    }
    // The opened UI as a T (null when it is not one).
    template <class T, class... A>
    static Engine::Task<std::shared_ptr<T>> OpenAsync(A&&... args) {
        return OpenAs<T>(PackArgs(std::forward<A>(args)...));
    }
    template <class T>
    static Engine::Task<std::shared_ptr<T>> OpenAs(Args args) {
        UIPtr ui = co_await Open(UIType::Of<T>(), std::move(args));
        co_return std::dynamic_pointer_cast<T>(ui);
    }

    // ---- closing ---------------------------------------------------------------------------------
    // Closes the oldest open UI of exactly this type; nothing when none is open. Out of the queue
    // at once; the view goes after the close animation.
    template <class T>
    static void Close() {
        Close(std::type_index(typeid(T)));
    }
    static void Close(std::type_index type);
    // Closes this one UI (by identity) when it is still open; nothing otherwise. For windows of a
    // type that may be open several times, where the oldest is not necessarily the one to close.
    static void Close(const BaseUI& ui);
    // Destroys every open UI at once: no sound, no animation, no closed event, no banner change.
    static void Clean();

    // ---- queries ---------------------------------------------------------------------------------
    // The oldest open UI of exactly type T (its view may still be on its way), or null.
    template <class T>
    static std::shared_ptr<T> Get() {
        return std::dynamic_pointer_cast<T>(Oldest(std::type_index(typeid(T))));
    }
    template <class T>
    static int Count() {
        return Count(std::type_index(typeid(T)));
    }
    static int Count(std::type_index type);
    static UIPtr Oldest(std::type_index type);
    // Every open UI of exactly this type, oldest first.
    static std::vector<UIPtr> All(std::type_index type);
    // True while any open UI (view made or not) is a window.
    static bool IsShowingWindow();

    // ---- layout ----------------------------------------------------------------------------------
    // Lays the UI root out in the safe area, `top` pixels below its upper edge and `bottom`
    // pixels above its lower edge (the banner strip). Finds the root on the first call.
    static void ReSize(int top, int bottom);
    static UISizeOffset sizeOffset() { return s_SizeOffset; }
    static int TopInset() { return s_SizeOffset.top; }
    static int BottomInset() { return s_SizeOffset.bottom; }
    // "Root/UIRoot/SafeArea"; null until the first ReSize found it.
    static Engine::RectTransform* uiRoot();

    // Raised by Close (not by Clean) with the closed UI's type.
    static inline Engine::Signal<std::type_index> EventOnUIClosed;

    // Arguments as the windows read them: string literals become std::string.
    template <class... A>
    static Args PackArgs(A&&... args) {
        Args out;
        (out.push_back(ToAny(std::forward<A>(args))), ...);
        return out;
    }

private:
    static Engine::Task<void> CloseView(UIPtr ui);
    static void ApplyBannerRule(BaseUI& ui);
    static bool RemoveFromQueue(const UIPtr& ui);
    static void FinishClose(UIPtr ui, std::type_index type);

    template <class V>
    static std::any ToAny(V&& v) {
        if constexpr (std::is_convertible_v<V, const char*> && !std::is_null_pointer_v<std::decay_t<V>>)
            return std::any(std::string(v));
        else
            return std::any(std::forward<V>(v));
    }

    static inline std::map<std::type_index, std::deque<UIPtr>> dic;
    static inline UISizeOffset s_SizeOffset;
};

}  // namespace Framework
