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
    static ::ShopSystem* ShopSystem();
    static ::ThemedPuzzleSystem* ThemedPuzzleSystem();
    static ::GuideSystem* GuideSystem();
    static ::NotificationSystem* NotificationSystem();
};

}  // namespace Game
