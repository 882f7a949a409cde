/*
 * Simulates ads on the desktop with timers and overlay panels. Load only notes a due time, and
 * Tick, run from the Update stage, turns due entries into finished loads and refreshes the open
 * panel's countdown. Show takes a loaded ad and opens the panel; CloseAd decides whether the
 * reward was earned, from the same start time the countdown uses. Events of a full-screen ad go
 * out one frame after the action behind them. Banners follow a separate path, drawn by
 * OnBannerChanged from the base class's banner state.
 */
#include "platform/AdMediationStandIn.h"

#include <cmath>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Overlay.h"
#include "platform/Settings.h"

namespace Platform {
namespace {

// Falls back when the key is absent, the text does not start with a number, or the value is
// negative or not finite; zero is accepted. std::stod stops at the first character it cannot use,
// so "3s" reads as 3.
double SettingNumber(const char* key, double fallback) {
    if (!Settings::Has(key)) return fallback;
    try {
        double v = std::stod(Settings::Get(key));
        return std::isfinite(v) && v >= 0 ? v : fallback;
    } catch (...) {
        return fallback;
    }
}

}  // namespace

AdMediationStandIn::AdMediationStandIn() {
    m_LoadSeconds = SettingNumber("Ads.StandIn.LoadSeconds", m_LoadSeconds);
    m_AdSeconds = SettingNumber("Ads.StandIn.AdSeconds", m_AdSeconds);
    m_BannerHeight = float(SettingNumber("Ads.StandIn.BannerHeight", m_BannerHeight));
    // Show indexes this array with int(kind), so the order here has to match the values of
    // AdFormatKind.
    m_Revenue[0] = SettingNumber("Ads.StandIn.RewardedRevenue", m_Revenue[0]);
    m_Revenue[1] = SettingNumber("Ads.StandIn.InterstitialRevenue", m_Revenue[1]);
    m_Revenue[2] = SettingNumber("Ads.StandIn.BannerRevenue", m_Revenue[2]);
    m_Handler = Engine::FrameLoop::AddHandler(Engine::FrameStage::Update, [this] { Tick(); });
}

AdMediationStandIn::~AdMediationStandIn() { Engine::FrameLoop::RemoveHandler(m_Handler); }

void AdMediationStandIn::InitializeSdk() {
    AfterFrames(1, [this] { FinishInitialize(); });
}

void AdMediationStandIn::Load(AdFormatKind kind, const std::string& unit) {
    if (kind == AdFormatKind::Banner) return;
    m_Loads.push_back({kind, unit, Engine::Time::RealtimeSinceStartup() + m_LoadSeconds});
}

void AdMediationStandIn::Tick() {
    if (!m_Loads.empty()) {
        double now = Engine::Time::RealtimeSinceStartup();
        // The list is moved out first so that a Load made while FinishLoad runs goes into the
        // emptied m_Loads instead of the vector being walked. With a 2 second delay, a load
        // requested at 10.0 is put back at 11.9 and finished at 12.0 or later.
        auto due = std::move(m_Loads);
        m_Loads.clear();
        for (auto& l : due) {
            if (l.due <= now)
                FinishLoad(l.kind, l.unit, true);
            else
                m_Loads.push_back(l);
        }
    }
    if (m_Panel) Overlay::SetText(m_Panel.Get(), CountdownText());
}

std::string AdMediationStandIn::CountdownText() const {
    double left = m_AdSeconds - (Engine::Time::RealtimeSinceStartup() - m_ShownAt);
    if (m_ShowingKind != AdFormatKind::Rewarded) return "An ad would play here.";
    if (left <= 0) return "Reward earned. Close to collect it.";
    // Rounded up, so 3.8 seconds left reads as 4 and the text does not reach 0 before the reward
    // is earned.
    return "Reward in " + std::to_string(int(std::ceil(left))) + " s (closing now gives none)";
}

void AdMediationStandIn::Show(AdFormatKind kind, const std::string& unit) {
    if (m_Panel || !TakeLoaded(unit)) {
        AfterFrames(1, [this, kind, unit] { EmitDisplayFailed(kind, unit, AdError{"Display failed", "no ad loaded"}); });
        return;
    }
    // Set before the panel opens, since CountdownText reads the kind and start time for its first
    // text.
    m_ShowingKind = kind;
    m_ShowingUnit = unit;
    m_ShownAt = Engine::Time::RealtimeSinceStartup();
    m_Panel = Overlay::Open(kAdPanel, kind == AdFormatKind::Rewarded ? "Test video ad" : "Test ad", CountdownText(),
                            {{"Close", "Close", [this] { CloseAd(); }}});
    AfterFrames(1, [this, kind, unit] {
        EmitDisplayed(kind, unit);
        EmitRevenue(kind, unit, m_Revenue[int(kind)]);
    });
}

void AdMediationStandIn::CloseAd() {
    if (!m_Panel) return;
    Overlay::Close(m_Panel.Get());
    m_Panel = {};
    bool earned = m_ShowingKind == AdFormatKind::Rewarded &&
                  Engine::Time::RealtimeSinceStartup() - m_ShownAt >= m_AdSeconds;
    // Copied because m_Panel is already empty: another Show may overwrite the m_Showing fields
    // before the next frame's events go out.
    AdFormatKind kind = m_ShowingKind;
    std::string unit = m_ShowingUnit;
    AfterFrames(1, [this, kind, unit, earned] {
        if (earned) EmitReward(kind, unit);
        EmitHidden(kind, unit);
    });
}

void AdMediationStandIn::OnBannerChanged(const std::string& unit) {
    const BannerState* state = Banner(unit);
    bool shown = state && state->created && state->shown;
    if (!shown) {
        if (m_BannerView) m_BannerView->SetActive(false);
        return;
    }
    // Built on first showing and kept, so hiding and showing again only toggles it and raises no
    // further revenue event.
    if (!m_BannerView) {
        Engine::GameObject* root = Overlay::CreateCanvas(kBanner, Overlay::kSortingOrder - 1);
        Engine::GameObject* strip = Engine::GameObject::CreateChild(*root, "Strip", Engine::TransformKind::Rect);
        auto* rt = strip->GetRectTransform();
        bool top = state->placement == BannerPlacement::TopCenter;
        rt->SetAnchors({0, top ? 1.f : 0.f}, {1, top ? 1.f : 0.f});
        rt->SetPivot({0.5f, top ? 1.f : 0.f});
        rt->SetSizeDelta({0, m_BannerHeight});
        rt->SetAnchoredPosition({0, 0});
        strip->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromBytes(0x33, 0x33, 0x33));
        Engine::GameObject* label = Engine::GameObject::CreateChild(*strip, "Text", Engine::TransformKind::Rect);
        label->GetRectTransform()->Stretch();
        auto* t = label->AddComponent<Engine::Text>();
        t->SetText("Test banner");
        t->SetFontSize(44);
        t->SetAlignment(Engine::TextAnchor::MiddleCenter);
        t->SetColor(Engine::Color::White());
        t->SetRaycastTarget(false);
        m_BannerView = Engine::Ref<Engine::GameObject>(root);
        EmitRevenue(AdFormatKind::Banner, unit, m_Revenue[2]);
    }
    m_BannerView->SetActive(true);
}

void AdMediationStandIn::ShowTestTool() {
    std::string text;
    for (auto& [unit, loaded] : m_Loaded) text += unit + (loaded ? ": loaded\n" : ": not loaded\n");
    for (auto& [unit, banner] : m_Banners) text += unit + (banner.shown ? ": banner shown\n" : ": banner hidden\n");
    if (text.empty()) text = "No ad unit has been used yet.";
    // The close callback has to exist before Open returns the panel, so it captures a shared
    // holder that is filled afterwards.
    auto tool = std::make_shared<Engine::Ref<Engine::GameObject>>();
    *tool = Overlay::Open(kTestTool, "Ad units", text, {{"Close", "Close", [tool] { Overlay::Close(tool->Get()); }}});
}

}  // namespace Platform
