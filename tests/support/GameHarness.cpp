/*
 * Boots the real game on the Harness: stores the flags that count tutorials as seen, then passes
 * the game's start-up to Boot, which runs it once the assets are ready.
 */
#include "support/GameHarness.h"

#include "framework/CommonUtil.h"
#include "framework/Main.h"
#include "framework/PrefUtil.h"

bool GameHarness::BootGame() {
    // A release build's log leaves plain messages out; tests read the full log.
    Framework::CommonUtil::OverrideDebugBuild(true);
    constexpr auto kTypingTutorialSeen = "LocalData.GuideFirstEnter";
    // HasKey comes first, so a value from an earlier launch stays, even false.
    if (!GetOptions().firstLevelTutorial && !Framework::PrefUtil::HasKey(kTypingTutorialSeen))
        Framework::PrefUtil::SetBool(kTypingTutorialSeen, true);
    if (!GetOptions().hintTutorials)
        for (auto key : {"LocalData.GuideFinger", "LocalData.GuideBulb", "LocalData.GuideLightning"})
            if (!Framework::PrefUtil::HasKey(key)) Framework::PrefUtil::SetBool(key, true);
    return Boot([] { Game::BootGame(); });
}
