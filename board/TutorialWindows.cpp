/*
 * Runs the tutorial windows, which explain a feature or point an arrow at something the player
 * should press. OnCreatedAsync opens the shared guide, which owns the arrow, and takes what the
 * window points at from the arguments, from index 1 on. Windows that wait for a press hook the
 * target's click or key action. Most click handlers raise the guide-closed event through
 * CloseGuide, and some also close the window themselves. Hooks are bound to the window object, so
 * OnDestroy removes them in case the window goes without a press.
 */
#include "board/TutorialWindows.h"

#include "board/BaseHint.h"
#include "board/BaseKeyBoard.h"
#include "board/GuideSystem.h"
#include "board/KeyboardOneKey.h"
#include "board/UILayerMgr.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "features/HomeComponents.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "services/BQReport.h"

namespace {

// An opener hands a view on as an object, a transform or a weak handle of either.
Engine::GameObject* ObjectArg(const Framework::Args& args, size_t index) {
    if (index >= args.size()) return nullptr;
    const std::any& a = args[index];
    if (auto* p = std::any_cast<Engine::GameObject*>(&a)) return *p;
    if (auto* p = std::any_cast<Engine::Ref<Engine::GameObject>>(&a)) return p->Get();
    // any_cast matches only the exact stored type and does no pointer conversion: a stored
    // RectTransform* is not found by asking for a Transform*. That is why each accepted type has
    // its own test.
    Engine::Transform* t = nullptr;
    if (auto* p = std::any_cast<Engine::Transform*>(&a)) t = *p;
    else if (auto* p = std::any_cast<Engine::RectTransform*>(&a)) t = *p;
    else if (auto* p = std::any_cast<Engine::Ref<Engine::Transform>>(&a)) t = p->Get();
    else if (auto* p = std::any_cast<Engine::Ref<Engine::RectTransform>>(&a)) t = p->Get();
    return t ? t->GetGameObject() : nullptr;
}

Engine::RectTransform* RectOf(Engine::GameObject* go) { return go ? go->GetRectTransform() : nullptr; }
Engine::RectTransform* RectOf(Engine::Transform* t) { return t ? t->GetGameObject()->GetRectTransform() : nullptr; }

// A missing view, path or component gives null, so callers can pass the result on without finding
// out which step failed.
Engine::Button* ButtonUnder(Engine::GameObject* view, const char* path) {
    auto* found = view ? view->GetTransform()->Find(path) : nullptr;
    return found ? found->GetGameObject()->GetComponent<Engine::Button>() : nullptr;
}

// Only raises the event with the tutorial's type. Closing a window through UIMgr is a separate
// step that the caller takes where it is needed.
void CloseGuide(EGuideType type) { EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::Event_GuideClose_ByType, type); }

// The offset applies to x and y, while z stays that of the given point. A null transform is
// skipped, so Arrow() can be passed in unchecked.
void MoveTo(Engine::Transform* t, Engine::Vector3 at, float dx = 0, float dy = 0) {
    if (t) t->SetPosition({at.x + dx, at.y + dy, at.z});
}

}  // namespace

// ---- the shared board --------------------------------------------------------------------------

void GuideWindow::OpenGuide(const Framework::Args& args) {
    // Arrow() reads the guide stored here, so it gives null as long as this reference is empty.
    guide = Child(kGuide);
    if (auto* g = guide.Get()) g->OnOpen(args);
}

Engine::Transform* GuideWindow::Arrow() const {
    auto* g = guide.Get();
    return g ? g->arrow.Get() : nullptr;
}

// ---- bees --------------------------------------------------------------------------------------

void BeeInGameGui::OnCreatedAsync(const Framework::Args& args) {
    BQReport::GameEventFunnel(GameEventFunnel::level_3_bee_tutorial);
    OpenGuide(args);
    // The target may be given as a point or as a view. With neither, the point stays at the origin
    // and the arrow lands at the offset alone.
    Engine::Vector3 point{};
    if (auto* p = Arg<Engine::Vector3>(args, 1)) point = *p;
    else if (auto* go = ObjectArg(args, 1)) point = go->GetTransform()->Position();
    MoveTo(Arrow(), point, kArrowX, kArrowY);
    closeBtn = OnClick<&BeeInGameGui::OnClickMask>(kMask);
}

void BeeInGameGui::OnClickMask() { CloseGuide(EGuideType::GuideBee); }

void BeeInGameGui::OnDestroy() {
    GuideWindow::OnDestroy();
    // Reported when the window is destroyed and not in the click handler, so the step does not
    // depend on how the window was closed.
    BQReport::GameEventFunnel(GameEventFunnel::level_3_bee_fly);
}

// ---- hints -------------------------------------------------------------------------------------

void HintPropGui::OnCreatedAsync(const Framework::Args& args) {
    desHint1 = Child(kDes1), desHint2 = Child(kDes2), desHint3 = Child(kDes3), desHint4 = Child(kDes4);
    // All four explanations are switched off first, so that the switch below leaves at most one of
    // them showing, whatever state they were in before.
    for (auto* des : {desHint1.Get(), desHint2.Get(), desHint3.Get(), desHint4.Get()})
        if (des) des->GetGameObject()->SetActive(false);
    if (auto* p = Arg<BaseHint*>(args, 1)) hint = *p;
    else if (auto* r = Arg<Engine::Ref<BaseHint>>(args, 1)) hint = *r;
    arrowTarget = Child(kArrowTarget);
    if (auto* h = hint.Get(); h && arrowTarget) {
        arrowTarget->SetPosition(h->GetTransform()->Position());
        MoveTo(Arrow(), arrowTarget->Position(), 0, kArrowY);
    }
    OpenGuide(args);
    // The hint's kind is the tutorial's: the guide system has just made it current.
    auto* system = Game::SystemManager::GuideSystem();
    // A missing guide system counts as None and so ends in the default case: an error is logged
    // and every explanation stays hidden.
    switch (system ? system->curGuideType : EGuideType::None) {
        case EGuideType::GuideFinger:
            if (desHint1) desHint1->GetGameObject()->SetActive(true);
            BQReport::GameEventFunnel(GameEventFunnel::level_2_hint1_tutorial);
            break;
        case EGuideType::GuideBulb:
            if (desHint4) desHint4->GetGameObject()->SetActive(true);
            break;
        case EGuideType::GuideLightning:
            if (desHint3) desHint3->GetGameObject()->SetActive(true);
            BQReport::GameEventFunnel(GameEventFunnel::level_5_hint2_tutorial);
            break;
        default: Engine::Log::Error("hint tutorial: opened for no hint tutorial; no explanation shows"); break;
    }
}

// ---- the level-won window's shop button ---------------------------------------------------------

void ShopBtnGui::OnCreatedAsync(const Framework::Args& args) {
    BQReport::GameEventFunnel(GameEventFunnel::level_3_shop_tutorial);
    shopObj = ObjectArg(args, 1);
    // The shop button is reached through the balance component on this child. If the child or the
    // component is missing, shop stays null, no click is hooked and the error below is logged.
    auto* counter = shopObj ? shopObj->GetTransform()->Find("RubyBalanceSlider") : nullptr;
    shop = counter ? counter->GetGameObject()->GetComponent<Game::RubyBalance>() : nullptr;
    OpenGuide(args);
    if (auto* obj = shopObj.Get()) {
        arrowTarget = obj->GetTransform();
        MoveTo(Arrow(), obj->GetTransform()->Position(), 0, 150);
    }
    if (auto* counterView = shop.Get()) m_Hook.Add<&ShopBtnGui::OnShopClick>(counterView->shopBtn.Get(), this);
    if (!m_Hook.Button()) Engine::Log::Error("shop tutorial: no shop button under the given view; only closing the window ends it");
}

void ShopBtnGui::OnShopClick() {
    // Removed first, so that another press before the window is gone cannot report the click or
    // raise the event a second time.
    m_Hook.Remove();
    BQReport::GameEventFunnel(GameEventFunnel::level_3_shop_tutorial_click);
    CloseGuide(EGuideType::GuideFirstShowShop);
}

void ShopBtnGui::OnDestroy() {
    // The window can also go without a click, and the hook must not outlive the object it calls.
    m_Hook.Remove();
    GuideWindow::OnDestroy();
}

// ---- the first home screen ---------------------------------------------------------------------

void FirstShowHomeGui::OnCreatedAsync(const Framework::Args& args) {
    BQReport::GameEventFunnel(GameEventFunnel::home_toturial);
    OpenGuide(args);
    playBtnObj = ObjectArg(args, 1);
    playBtn = ButtonUnder(playBtnObj.Get(), "BtnPress");
    arrowTarget = Child(kArrowTarget);
    if (auto* arrow = Arrow()) {
        if (arrowTarget) arrow->SetPosition(arrowTarget->Position());
        UILayerMgr::HighLightUI(RectOf(arrow), false, UILayerMgr::kOrder);
    }
    m_Hook.Add<&FirstShowHomeGui::OnPlayClick>(playBtn.Get(), this);
}

void FirstShowHomeGui::OnPlayClick() {
    m_Hook.Remove();
    // The play button comes from the opener and is not part of this window, so closing the window
    // would not put its layer back.
    UILayerMgr::ResetUiLayer(RectOf(playBtnObj.Get()));
    UILayerMgr::ResetUiLayer(RectOf(Arrow()));
    CloseGuide(EGuideType::GuideFirstHome);
    Framework::UIMgr::Close(*this);
}

void FirstShowHomeGui::OnDestroy() {
    m_Hook.Remove();
    GuideWindow::OnDestroy();
}

// ---- the city map ------------------------------------------------------------------------------

void FirstShowCityGui::OnCreatedAsync(const Framework::Args& args) {
    OpenGuide(args);
    cityPlayItem = RectOf(ObjectArg(args, 1));
    cityPlayBtn = ButtonUnder(cityPlayItem ? cityPlayItem->GetGameObject() : nullptr, "BtnPress");
    if (auto* arrow = Arrow()) {
        // Without an item the arrow keeps the place it has in the guide, but it is still
        // highlighted.
        if (auto* item = cityPlayItem.Get()) MoveTo(arrow, item->Position(), 0, kArrowY);
        UILayerMgr::HighLightUI(RectOf(arrow), true, UILayerMgr::kOrder);
    }
    m_Hook.Add<&FirstShowCityGui::OnPlayClick>(cityPlayBtn.Get(), this);
}

void FirstShowCityGui::OnPlayClick() {
    m_Hook.Remove();
    CloseGuide(EGuideType::GuideFirstCity);
}

void FirstShowCityGui::OnDestroy() {
    m_Hook.Remove();
    GuideWindow::OnDestroy();
}

// ---- the daily button --------------------------------------------------------------------------

void FirstShowDailyGui::OnCreatedAsync(const Framework::Args& args) {
    OpenGuide(args);
    dailyBtnObj = ObjectArg(args, 1);
    dailyBtn = ButtonUnder(dailyBtnObj.Get(), "BtnPress");
    arrowTarget = dailyBtnObj ? dailyBtnObj->GetTransform()->Find("GuiPos") : nullptr;
    if (auto* arrow = Arrow()) {
        UILayerMgr::HighLightUI(RectOf(arrow), false, UILayerMgr::kOrder);
        // Parks the arrow far off to the side until MoveArrowLater has run. If the button has no
        // "GuiPos" child, there is no target and the arrow stays out there.
        arrow->SetPosition({9999, 0, 0});
        StartRoutine(MoveArrowLater());
    }
    m_Hook.Add<&FirstShowDailyGui::OnDailyClick>(dailyBtn.Get(), this);
}

// The daily button's layout settles in the frames after the home screen opens.
Engine::Routine FirstShowDailyGui::MoveArrowLater() {
    co_await Engine::WaitSeconds{kArrowDelay};
    // The target is resolved again and its position read only after the wait: the button may have
    // gone in the meantime, and an earlier position could be out of date.
    if (auto* target = arrowTarget.Get()) MoveTo(Arrow(), target->Position());
}

void FirstShowDailyGui::OnDailyClick() {
    UILayerMgr::ResetUiLayer(RectOf(dailyBtnObj.Get()));
    UILayerMgr::ResetUiLayer(RectOf(Arrow()));
    CloseGuide(EGuideType::GuideFirstDailyHome);
    Framework::UIMgr::Close(*this);
}

void FirstShowDailyGui::OnDestroy() {
    // OnDailyClick leaves the hook in place, so it is dropped here whether or not the button was
    // pressed.
    m_Hook.Remove();
    GuideWindow::OnDestroy();
}

// ---- a word key by key -------------------------------------------------------------------------

void FirstWordGuide::OnCreatedAsync(const Framework::Args& args) {
    OpenGuide(args);
    if (auto* p = Arg<BaseKeyBoard*>(args, 1)) keyBoard = *p;
    else if (auto* r = Arg<Engine::Ref<BaseKeyBoard>>(args, 1)) keyBoard = *r;
    if (auto* text = Arg<std::string>(args, 2, "answer")) answer = *text;
    ArmNext();
}

// Arms the key of the next letter that has one. With the answer "A-B" and no key for "-", A is
// armed first; its press moves letterIndex to 1, the loop skips on to 2 and arms B. The next press
// makes the index 3, the length of the answer, and no key is armed any more.
void FirstWordGuide::ArmNext() {
    // The previous key must lose its handler and highlight first, or its presses would go on
    // advancing letterIndex.
    Disarm();
    auto* keys = keyBoard.Get();
    // A letter the keyboard has no key for is left out.
    while (keys && letterIndex < int(answer.size())) {
        std::string letter(1, answer[size_t(letterIndex)]);
        auto* key = keys->GetOneKey(letter);
        if (!key) {
            Engine::Log::Warning("word tutorial: no key for \"" + letter + "\"; left out");
            ++letterIndex;
            continue;
        }
        curKey = key;
        // Bound to this window by plain pointer. Disarm has to remove it with the same binding
        // before the window is gone.
        key->keyAction.Add(Engine::Delegate<void(std::string)>::Bind<&FirstWordGuide::OnKey>(this));
        UILayerMgr::HighLightUI(RectOf(key->GetTransform()), true, UILayerMgr::kOrder);
        if (auto* label = key->text.Get()) UILayerMgr::HighLightUI(RectOf(label->GetTransform()->Parent()), false, UILayerMgr::kOrder);
        MoveTo(Arrow(), key->GetTransform()->Position(), 0, -kArrowBelow);
        return;
    }
}

// The key's name is not compared with the expected letter: the handler sits on the armed key
// alone, so a call counts as that letter.
void FirstWordGuide::OnKey(std::string /*keyName*/) {
    ++letterIndex;
    ArmNext();
}

void FirstWordGuide::Disarm() {
    auto* key = curKey.Get();
    // Cleared before the null check, so a repeated call, such as the one from OnDestroy after the
    // last letter, finds no key and returns.
    curKey = nullptr;
    if (!key) return;
    key->keyAction.Remove(Engine::Delegate<void(std::string)>::Bind<&FirstWordGuide::OnKey>(this));
    // Undoes both highlights made in ArmNext, that of the key and that of the label's parent. A
    // highlight added there needs its reset here.
    UILayerMgr::ResetUiLayer(RectOf(key->GetTransform()));
    if (auto* label = key->text.Get()) UILayerMgr::ResetUiLayer(RectOf(label->GetTransform()->Parent()));
}

void FirstWordGuide::OnDestroy() {
    Disarm();
    GuideWindow::OnDestroy();
}
