/*
 * Decides the steps around a level's start from plain arguments; the one outside call is the
 * adReady callback. OfferOptions picks the buttons of the bee offer, and CheckPreSkill and
 * UsePreSkill settle whether bees or coin words open the level. The remaining functions time the
 * hint tutorials, choose what a closed window leads to and name the funnel step.
 */
#include "board/StageRules.h"

namespace BoardRules {

bool BeeOfferOpenByLevel(int completedLevels, long long adOpenLevel, long long coinOpenLevel) {
    return completedLevels >= adOpenLevel || completedLevels >= coinOpenLevel;
}

BeeOfferOptions OfferOptions(int completedLevels, long long adOpenLevel, long long coinOpenLevel,
                             const std::function<bool()>& adReady) {
    BeeOfferOptions options;
    // The order matters: with 5 completed levels and a threshold of 8, adReady is not called. An
    // empty adReady counts as not ready.
    options.video = completedLevels >= adOpenLevel && adReady && adReady();
    options.coins = completedLevels >= coinOpenLevel;
    // With 5 completed levels, a video threshold of 3 but no video ready, and a coin threshold of
    // 10, both options are false and the coins are offered anyway.
    if (!options.video && !options.coins) options.coins = true;
    return options;
}

bool CanUseBee(int levelPercent, bool freeBeePeriod, int ownedBees) {
    return levelPercent == 0 && (freeBeePeriod || ownedBees >= 1);
}

PreSkillCheck CheckPreSkill(int levelPercent, bool hasCoinWord, bool freeBeePeriod, int ownedBees) {
    PreSkillCheck check;
    // A level already begun gets both flags false, even when it has a coin word.
    if (levelPercent != 0) return check;
    check.playCoinWordAni = hasCoinWord;
    // A coin word passes the check without any bee; UsePreSkill then answers CoinWords.
    check.pass = hasCoinWord || CanUseBee(levelPercent, freeBeePeriod, ownedBees);
    return check;
}

PreSkillStart UsePreSkill(bool canUseBee, bool playCoinWordAni) {
    // Bees win when both are possible.
    if (canUseBee) return PreSkillStart::Bees;
    if (playCoinWordAni) return PreSkillStart::CoinWords;
    return PreSkillStart::Nothing;
}

int HintGuideLevel(EGuideType guide) {
    switch (guide) {
        case EGuideType::GuideFinger: return 1;
        case EGuideType::GuideBulb: return 4;
        case EGuideType::GuideLightning: return 7;
        default: return -1;
    }
}

bool HintGuideDue(EGuideType guide, int completedLevels, bool markSet) {
    int level = HintGuideLevel(guide);
    // The match is exact: at 5 completed levels the bulb tutorial, set for 4, is no longer due
    // even if its mark was never set.
    return level >= 0 && !markSet && completedLevels == level;
}

CloseStep OnCloseUI(EGameStage stage, ClosedWindow closed) {
    // Tested before the stage, so the bee offer resumes play from whatever stage it closes in.
    if (closed == ClosedWindow::CBBeeDialog) return CloseStep::ResumePlay;
    switch (stage) {
        case EGameStage::PlayingFirstEnterGuide:
        case EGameStage::PlayingGuideFinger:
        case EGameStage::PlayingGuideBulb:
        case EGameStage::PlayingGuideLightning: break;
        default: return CloseStep::Nothing;
    }
    switch (closed) {
        case ClosedWindow::CommonRewardDialog:
        case ClosedWindow::ShopDialog:
        case ClosedWindow::RebusPreviewDialogWindow: return CloseStep::Nothing;
        default: return CloseStep::Walk;
    }
}

GameEventFunnel PlayFunnelStep(int currentLevelId) {
    switch (currentLevelId) {
        case 1: return GameEventFunnel::level_1_play;
        case 2: return GameEventFunnel::level_2_play;
        case 3: return GameEventFunnel::level_3_play;
        case 4: return GameEventFunnel::level_4_play;
        case 5: return GameEventFunnel::level_5_play;
        default: return GameEventFunnel::None;
    }
}

}  // namespace BoardRules
