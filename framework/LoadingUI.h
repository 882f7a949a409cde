#pragma once

#include "engine/runtime/Task.h"

namespace Engine {
class GameObject;
}

namespace Game {

// The persistent root view ("Root": UI root and scene root) and the one loading overlay, which is
// the full loading screen (logo and bar), the modal input blocker (no logo, no bar, optional
// spinner) and, with the level-loading window, the look of a change into or out of a level.
class LoadingUI {
public:
    // Builds the root view and the overlay once; a second call returns at once.
    static Engine::Task<void> Init();

    // Shows the overlay with this background opacity and these parts.
    static void Reset(float bgAlpha, bool showLogo, bool showCircle, bool showProgress);
    // The full loading screen, its bar tweened from where it stands (or from 0) to percent.
    static void SetProgress(float percent, float time, bool setStartToZero);
    // Sets the bar at once; touches nothing else.
    static void SetProgress(float percent);
    // The input blocker. Blocks do not nest: the next UnBlock hides it, whoever blocked; with
    // autoClose an UnBlock runs after `time` seconds.
    static void Block(bool showCircle, float bgAlpha, bool autoClose, float time);
    // Hides the overlay and the level-loading window.
    static void UnBlock();
    // Shows the level-loading window (made on first use); fire and forget.
    static void ShowGameLoading();
    // Sets "disappear" on the level-loading window's animator.
    static void HideGameLoading();

    // ---- read by tests and diagnostics -----------------------------------------------------------
    static bool IsInited() { return s_Inited; }
    static Engine::GameObject* View();
    static Engine::GameObject* GameLoadingWindow();
    static bool IsShown();
    static float Progress();

private:
    static Engine::Task<void> ShowGameLoadingAsync();

    static inline bool s_Inited = false;
    // Set by ShowGameLoading, cleared by UnBlock: a window that arrives after its change ended
    // stays hidden.
    static inline bool s_GameLoadingWanted = false;
};

}  // namespace Game
