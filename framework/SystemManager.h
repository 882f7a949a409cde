#pragma once

#include <memory>

class ShopSystem;
class ThemedPuzzleSystem;
class GuideSystem;
class NotificationSystem;

namespace Game {

// Holds the four feature systems created at start-up; they live as long as the process.
class SystemManager {
public:
    // Creates, in this order, the shop, world, tutorial and notification systems. No guard: a second
    // call replaces all four.
    static void Init();
    // Does nothing; nothing calls it.
    static void Release() {}

    // Null until Init.
    static ::ShopSystem* ShopSystem() { return s_ShopSystem.get(); }
    static ::ThemedPuzzleSystem* ThemedPuzzleSystem() { return s_ThemedPuzzleSystem.get(); }
    static ::GuideSystem* GuideSystem() { return s_GuideSystem.get(); }
    static ::NotificationSystem* NotificationSystem() { return s_NotificationSystem.get(); }

private:
    static std::unique_ptr<::ShopSystem> s_ShopSystem;
    static std::unique_ptr<::ThemedPuzzleSystem> s_ThemedPuzzleSystem;
    static std::unique_ptr<::GuideSystem> s_GuideSystem;
    static std::unique_ptr<::NotificationSystem> s_NotificationSystem;
};

}  // namespace Game
