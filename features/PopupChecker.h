#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/TimeMgr.h"

namespace Framework {

enum class PopupCheckScene { None = 0, Home = 1, Game = 2 };

// The popup queue of the current scene: once a second, while no window is open and no scene
// change runs, the check at the head of the queue runs. A check that showed something (true) stays
// at the head and runs again once its window is gone; one with nothing to show (false) is dropped
// and the next runs at once.
class PopupChecker {
public:
    using CheckFn = std::function<bool()>;

    // Empties the queue of the scene that was current, makes `scene` current and fills its queue
    // with the scene's predefined checks. Starts the ticking on first use.
    static void Register(PopupCheckScene scene);
    static void AddChecker(PopupCheckScene scene, CheckFn check);
    // One tick of the queue.
    static void Check();
    static PopupCheckScene CurScene() { return curScene; }
    static size_t QueueLength(PopupCheckScene scene);

    // ---- the checks -------------------------------------------------------------------------------
    static bool BackGiftCheck();
    static bool PendingRewardChecker();
    static bool DailySign();
    static bool SubsidyDialog();
    static bool DailyGuide();
    static bool DailyReissue();

private:
    static void Start();

    static inline std::map<PopupCheckScene, std::deque<CheckFn>> checkDic;
    static inline std::map<PopupCheckScene, std::vector<CheckFn>> preDefine;
    static inline PopupCheckScene curScene = PopupCheckScene::None;
    static inline TimeMgr::SchedulerPtr s_Scheduler;
};

}  // namespace Framework
