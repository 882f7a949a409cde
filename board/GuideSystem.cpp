/*
 * Ties each tutorial type to its window, for opening and for closing, with curGuideType as the
 * link between the two. ShowGuideUi records the type and then opens the window; the close event,
 * subscribed to in the constructor, acts only when it names the recorded type. Closing leaves the
 * type set, so the same tutorial opens again only after another type or Release has replaced it.
 */
#include "board/GuideSystem.h"

#include "board/FirstShowWordGui.h"
#include "board/TutorialWindows.h"
#include "framework/UIMgr.h"
#include "framework/events/GlobalEvents.h"
#include "services/ReportMgr.h"

GuideSystem::GuideSystem() { m_Listeners.Add<&GuideSystem::HandleCloseGuideByType>(GlobalEvents::Event_GuideClose_ByType, this); }

void GuideSystem::ShowGuideUi(EGuideType type, std::vector<std::any> args) {
    if (type == EGuideType::None || type == curGuideType) return;
    // From here on a close event for the previous type is ignored.
    curGuideType = type;
    // Copied before the switch moves the arguments into the window, so this record stays whole.
    curGuideArgs = args;
    using Framework::UIMgr;
    switch (type) {
        case EGuideType::GuideFirstEnter: UIMgr::Open(Framework::UIType::Of<FirstShowWordGui>(), std::move(args)).Forget(); break;
        case EGuideType::GuideBee: UIMgr::Open(Framework::UIType::Of<BeeInGameGui>(), std::move(args)).Forget(); break;
        // These three types share one window class, so the close switch has to group the same
        // three.
        case EGuideType::GuideFinger:
        case EGuideType::GuideBulb:
        case EGuideType::GuideLightning: UIMgr::Open(Framework::UIType::Of<HintPropGui>(), std::move(args)).Forget(); break;
        case EGuideType::GuideFirstShowShop: UIMgr::Open(Framework::UIType::Of<ShopBtnGui>(), std::move(args)).Forget(); break;
        case EGuideType::GuideFirstHome: UIMgr::Open(Framework::UIType::Of<FirstShowHomeGui>(), std::move(args)).Forget(); break;
        case EGuideType::GuideFirstCity: UIMgr::Open(Framework::UIType::Of<FirstShowCityGui>(), std::move(args)).Forget(); break;
        case EGuideType::GuideFirstDailyHome:
            UIMgr::Open(Framework::UIType::Of<FirstShowDailyGui>(), std::move(args)).Forget();
            break;
        default: break;
    }
}

void GuideSystem::HandleCloseGuideByType(EGuideType type) {
    // None needs its own test: curGuideType starts as None and would otherwise match it.
    if (type == EGuideType::None || type != curGuideType) return;
    using Framework::UIMgr;
    switch (type) {
        case EGuideType::GuideFirstEnter:
            UIMgr::Close<FirstShowWordGui>();
            ReportMgr::TutorialComplete();
            break;
        case EGuideType::GuideBee: UIMgr::Close<BeeInGameGui>(); break;
        case EGuideType::GuideFinger:
        case EGuideType::GuideBulb:
        case EGuideType::GuideLightning: UIMgr::Close<HintPropGui>(); break;
        case EGuideType::GuideFirstShowShop: UIMgr::Close<ShopBtnGui>(); break;
        case EGuideType::GuideFirstHome: UIMgr::Close<FirstShowHomeGui>(); break;
        case EGuideType::GuideFirstCity: UIMgr::Close<FirstShowCityGui>(); break;
        // Its window closes itself.
        default: break;
    }
}
