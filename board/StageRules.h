#pragma once

#include <functional>

#include "framework/GameTypes.h"

// The level controller's start checks without their windows: the order they are asked in, the
// pre-level bees and coin words, the hint tutorials, and which closed windows resume the walk.
namespace BoardRules {

// The checklist as it is filled; the walk asks it from the end, so the bee offer comes first.
inline constexpr EGameStage kCheckList[] = {
    EGameStage::PlayingGame,     EGameStage::PlayingGuideLightning, EGameStage::PlayingGuideBulb,
    EGameStage::PlayingGuideFinger, EGameStage::UseingPreSkill,     EGameStage::PlayingFirstEnterGuide,
    EGameStage::PopupPreVideo,
};

// ---- the pre-level bee offer -----------------------------------------------------------------

// The offer is open by completed levels: from the remote values "CBBeeADIsOpen" (the video) or
// "CBBeeCoinIsOpen" (the coins).
bool BeeOfferOpenByLevel(int completedLevels, long long adOpenLevel, long long coinOpenLevel);

struct BeeOfferOptions {
    bool video = false;
    bool coins = false;
};
// The offer's buttons: the video when open by level and ready (adReady, which draws the placement's
// show chance, is asked only then), the coins when open by level, the coins anyway when neither.
BeeOfferOptions OfferOptions(int completedLevels, long long adOpenLevel, long long coinOpenLevel,
                             const std::function<bool()>& adReady);

// ---- pre-level bees and coin words ------------------------------------------------------------

// Bees can fly: the level is at 0 % and the free-bee period runs or a bee is owned.
bool CanUseBee(int levelPercent, bool freeBeePeriod, int ownedBees);

struct PreSkillCheck {
    bool pass = false;
    bool playCoinWordAni = false;  // the controller's coin-word flag after the check
};
PreSkillCheck CheckPreSkill(int levelPercent, bool hasCoinWord, bool freeBeePeriod, int ownedBees);

enum class PreSkillStart { Bees, CoinWords, Nothing };
PreSkillStart UsePreSkill(bool canUseBee, bool playCoinWordAni);

// ---- hint tutorials ---------------------------------------------------------------------------

// The completed levels at which a hint's tutorial opens: finger 1, bulb 4, lightning 7; -1 for
// another tutorial.
int HintGuideLevel(EGuideType guide);
bool HintGuideDue(EGuideType guide, int completedLevels, bool markSet);

// ---- resuming after a window closes -----------------------------------------------------------

enum class ClosedWindow { CBBeeDialog, CommonRewardDialog, ShopDialog, RebusPreviewDialogWindow, Other };
enum class CloseStep {
    Nothing,
    ResumePlay,  // the bee offer closed: the clock runs again, the stage is PlayingGame, then walk
    Walk,
};
// Only the tutorial stages walk on a close. The pre-skill stage walks from its own callbacks alone,
// so a window closing while bees fly cannot start the next check under them.
CloseStep OnCloseUI(EGameStage stage, ClosedWindow closed);

// The funnel step reported when the walk settles into play: level_1_play to level_5_play for the
// current levels 1 to 5, None otherwise.
GameEventFunnel PlayFunnelStep(int currentLevelId);

}  // namespace BoardRules
