/*
 * Shows the streak count and picks the normal or the on-fire picture for it. Load links the parts
 * and Awake attaches the click, but nothing is displayed until Init is called, which branches on
 * the place where the icon sits. At Result it depends on the AddStreak mark left by
 * DailySystem::RecordDailyWin. A click opens the help dialog with the best streak.
 */
#include "modes/StreakIcon.h"

#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "framework/DataMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/DailySystem.h"
#include "modes/ThemedPuzzleSystem.h"

using Framework::DataMgr;

void StreakIcon::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(_streakCountText, *this, json, "streakCountText");
    context.Link(_streakNormal, *this, json, "streakNormal");
    context.Link(_streakOnFire, *this, json, "streakOnFire");
    context.Link(_button, *this, json, "button");
    Engine::JsonFields::ReadEnum(json, "enterLocation", _enterLocation,
                                 {{"Home", EnterLocation::Home}, {"Result", EnterLocation::Result}, {"None", EnterLocation::None}});
}

void StreakIcon::Awake() {
    if (auto* b = _button.Get()) b->onClick.Add(Engine::Delegate<void()>::Bind<&StreakIcon::OnClick>(this));
}

void StreakIcon::OnDestroy() {
    // Detaches the handler and kills tweens tied to this object, so neither can reach the icon
    // afterwards.
    if (auto* b = _button.Get()) b->onClick.RemoveObject(this);
    Engine::Tweens::Kill(GetGameObject());
}

void StreakIcon::ShowCount(int count) {
    if (auto* t = _streakCountText.Get()) t->SetText(std::to_string(count));
    SetOnFire(count >= OnFireStreak);
}

void StreakIcon::SetOnFire(bool p_isOnfire) {
    if (auto* o = _streakOnFire.Get()) o->SetActive(p_isOnfire);
    if (auto* o = _streakNormal.Get()) o->SetActive(!p_isOnfire);
}

void StreakIcon::Init() {
    // Has to be set before the Result case, since PlaySlideOutAni returns at once without it.
    _rectTransform = dynamic_cast<Engine::RectTransform*>(GetGameObject()->GetTransform());
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    switch (_enterLocation) {
        case EnterLocation::Result:
            if (world && world->AddStreak && world->CurGameMode() == GameMode::Daily) {
                // The mark is used up here, so a second Init for the same win hides the icon
                // instead of replaying the count-up.
                world->AddStreak = false;
                // Starts one below the saved streak. For a streak of 10 the icon slides in with 9
                // on the normal picture, then changes to 10 on fire.
                _shownStreakCount = DataMgr::DailyStreak() - 1;
                ShowCount(_shownStreakCount);
                PlaySlideOutAni();
            } else {
                GetGameObject()->SetActive(false);
            }
            break;
        case EnterLocation::Home:
            // Must come before the count is read, or an expired streak would still be shown.
            DailySystem::DropBrokenStreak();
            _shownStreakCount = DataMgr::DailyStreak();
            ShowCount(_shownStreakCount);
            break;
        case EnterLocation::None: GetGameObject()->SetActive(false); break;
    }
}

void StreakIcon::PlaySlideOutAni() {
    auto* rect = _rectTransform;
    if (!rect) return;
    // The template's position is the slide's end point. The icon first jumps right by its own
    // width and returns to x.
    float x = rect->AnchoredPosition().x;
    rect->SetAnchoredPosition({x + rect->SizeDelta().x, rect->AnchoredPosition().y});
    if (auto* b = _button.Get()) b->SetInteractable(false);
    // The callback runs 1.2 seconds later, after the 0.5 pause and the 0.7 slide, so it holds a
    // handle and checks it.
    Engine::Ref<StreakIcon> self(this);
    Engine::Tweens::MakeSequence()
        .AppendInterval(0.5f)
        .Append(Engine::Tweens::AnchorPosX(rect, x, 0.7f).SetEase(Engine::Ease::OutCubic))
        .AppendCallback([self] {
            auto* icon = self.Get();
            if (!icon) return;
            icon->ShowCount(++icon->_shownStreakCount);
            if (auto* b = icon->_button.Get()) b->SetInteractable(true);
        })
        .SetLink(GetGameObject());
}

void StreakIcon::OnClick() { Framework::UIMgr::Open<AboutStreakDialogUI>(); }

void AboutStreakDialogUI::OnCreatedAsync(const Framework::Args&) {
    OnClick<&AboutStreakDialogUI::OnClose>(kClose);
    if (auto* t = Child(kBest)) t->SetText(std::to_string(DataMgr::MaxDailyStreak()));
}

void AboutStreakDialogUI::OnClose() { Framework::UIMgr::Close(*this); }
