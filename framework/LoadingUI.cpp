/*
 * Builds the root view and the loading overlay, then switches the overlay's parts on and off for
 * each use. All state sits in one static Overlay record plus the two flags of the class. Init must
 * finish before the other calls have a visible effect, since they skip parts that are not there.
 * SetProgress and Block both go through Reset, so each sets the whole look rather than adding to
 * the last one. The level-loading window is a separate object, loaded on first demand and kept for
 * later use.
 */
#include "framework/LoadingUI.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ResMgr.h"
#include "framework/TimeMgr.h"
#include "framework/UIMgr.h"

namespace Game {
namespace {

using Framework::ResMgr;

// The views are held as Refs and looked up again at each use, so a part that was not found or no
// longer exists is skipped.
struct Overlay {
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::GameObject> view;
    Engine::Ref<Engine::CanvasGroup> bg;
    Engine::Ref<Engine::GameObject> logo;
    Engine::Ref<Engine::GameObject> loadingCircle;
    Engine::Ref<Engine::Slider> progress;
    Engine::Tween barTween;
    Engine::Tween spinner;

    Engine::Ref<Engine::GameObject> gameLoadingObj;
    Engine::Ref<Engine::Animator> gameLoadingAnim;
    Engine::Task<ResMgr::ViewRef> gameLoadingMaking;
};

// Built on the first call, so no engine object is created during static initialisation.
Overlay& O() {
    static Overlay overlay;
    return overlay;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

// "Loading.", "Loading..", "Loading...", one step every 300 ms, for the life of the process. It runs
// on the root view, which is never hidden, so it goes on while the window is hidden.
Engine::Routine TextCycle(Engine::Ref<Engine::Text> label) {
    // The step runs 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1.
    for (int dots = 1;; dots = dots % 3 + 1) {
        if (auto* text = label.Get()) text->SetText("Loading" + std::string(size_t(dots), '.'));
        co_await Engine::WaitSeconds{0.3};
    }
}

}  // namespace

Engine::Task<void> LoadingUI::Init() {
    if (s_Inited) co_return;
    // Set before the first co_await, so a second call made while the views are still loading
    // cannot build them twice.
    s_Inited = true;
    auto& o = O();

    auto root = co_await ResMgr::InstantiateAsync("Start/Root", nullptr);
    if (!root) throw std::runtime_error("LoadingUI.Init: the root view \"Start/Root\" could not be made");
    root->SetName("Root");
    o.root = root;
    Framework::UIMgr::ReSize(0, 0);

    auto view = co_await ResMgr::InstantiateAsync("Loading/LoadingUI", Framework::UIMgr::uiRoot());
    if (!view) throw std::runtime_error("LoadingUI.Init: the overlay \"Loading/LoadingUI\" could not be made");
    o.view = view;
    auto* t = view->GetTransform();
    // A missing child is logged and gives null, which leaves its Ref empty; the overlay still
    // works without that part. Only a missing root or overlay makes Init throw.
    auto find = [&](const char* path) -> Engine::GameObject* {
        auto* found = t->Find(path);
        if (!found) Engine::Log::Error(std::string("LoadingUI.Init: the overlay has no \"") + path + "\"");
        return found ? found->GetGameObject() : nullptr;
    };
    if (auto* bg = find("Bg")) o.bg = bg->GetComponent<Engine::CanvasGroup>();
    o.logo = find("Bg/Img_Logo");
    o.loadingCircle = find("LoadingCircle");
    if (auto* bar = find("Progress")) o.progress = bar->GetComponent<Engine::Slider>();

    if (auto* circle = o.loadingCircle.Get()) {
        Engine::Ref<Engine::Transform> spin = circle->GetTransform();
        // One full turn of -360 degrees per second at even speed, repeated without end. The setter
        // looks the transform up through its Ref at each step instead of keeping a raw pointer.
        o.spinner = Engine::Tweens::Float(0, -360, 1, [spin](const float& angle) {
                        if (auto* tr = spin.Get()) tr->SetLocalRotationZ(angle);
                    })
                        .SetEase(Engine::Ease::Linear)
                        .SetLoops(-1)
                        .SetLink([spin] { return bool(spin); });
    }
}

// Leaves the bar's value and the level-loading window as they are.
void LoadingUI::Reset(float bgAlpha, bool showLogo, bool showCircle, bool showProgress) {
    auto& o = O();
    SetActive(o.view, true);
    if (auto* bg = o.bg.Get()) bg->SetAlpha(bgAlpha);
    SetActive(o.logo, showLogo);
    SetActive(o.loadingCircle, showCircle);
    if (auto* bar = o.progress.Get()) bar->GetGameObject()->SetActive(showProgress);
}

void LoadingUI::SetProgress(float percent, float time, bool setStartToZero) {
    auto& o = O();
    Reset(1, true, false, true);
    auto* bar = o.progress.Get();
    if (!bar) return;
    if (setStartToZero) bar->SetValue(0);
    // Ends the earlier tween first, or two tweens would write the same bar. With the bar at 0.4, a
    // call for 0.8 over 2 seconds moves it from 0.4, or from 0 when setStartToZero is given.
    o.barTween.Kill(false);
    // With no time to run, the value is set directly and no tween is made.
    if (time <= 0) {
        bar->SetValue(percent);
        return;
    }
    Engine::Ref<Engine::Slider> target = bar;
    o.barTween = Engine::Tweens::To<float>([target] { return target ? target->Value() : 0.f; },
                                           [target](const float& v) {
                                               if (auto* s = target.Get()) s->SetValue(v);
                                           },
                                           percent, time)
                     .SetLink([target] { return bool(target); });
}

void LoadingUI::SetProgress(float percent) {
    if (auto* bar = O().progress.Get()) bar->SetValue(percent);
}

void LoadingUI::Block(bool showCircle, float bgAlpha, bool autoClose, float time) {
    Reset(bgAlpha, false, showCircle, false);
    if (autoClose) Framework::TimeMgr::AddScheduler([] { UnBlock(); }, time, 1, 1);
}

void LoadingUI::UnBlock() {
    auto& o = O();
    // Cleared even when no window exists yet, because a ShowGameLoadingAsync still waiting for its
    // window reads this flag when it resumes.
    s_GameLoadingWanted = false;
    SetActive(o.view, false);
    SetActive(o.gameLoadingObj, false);
}

void LoadingUI::ShowGameLoading() { ShowGameLoadingAsync().Forget(); }

Engine::Task<void> LoadingUI::ShowGameLoadingAsync() {
    auto& o = O();
    s_GameLoadingWanted = true;
    if (!o.gameLoadingObj) {
        // Calls that come while the window is loading share the one task, so a second window is
        // never requested in the meantime.
        if (!o.gameLoadingMaking.Valid())
            o.gameLoadingMaking = ResMgr::InstantiateAsync("Loading/GameLoadingWindow", Framework::UIMgr::uiRoot());
        // Waits on a local copy, since the member may be cleared by another caller when the load
        // fails.
        auto made = o.gameLoadingMaking;
        auto window = co_await made;
        // Checked again after the wait: of several callers waiting on the same task, the first to
        // resume stores the window and starts the text cycle, and the others go straight on.
        if (!o.gameLoadingObj) {
            if (!window) {
                // Forgets the failed task, so the next call starts a new load instead of getting
                // the same empty result.
                o.gameLoadingMaking = {};
                throw std::runtime_error("LoadingUI.ShowGameLoading: \"Loading/GameLoadingWindow\" could not be made");
            }
            o.gameLoadingObj = window;
            o.gameLoadingAnim = window->GetComponentInChildren<Engine::Animator>();
            Engine::Ref<Engine::Text> label;
            if (auto* text = window->GetTransform()->Find("Ani/Loading_root/SpriteBG/Text"))
                label = text->GetComponent<Engine::Text>();
            if (auto* host = o.root.Get()) host->StartRoutine(TextCycle(label));
        }
    }
    // The change may have ended while the window was on its way: then it must not appear.
    if (!s_GameLoadingWanted) {
        // The new window is hidden explicitly, as nothing else has set its active state since it
        // was made.
        SetActive(o.gameLoadingObj, false);
        co_return;
    }
    SetActive(o.gameLoadingObj, true);
    if (auto* anim = o.gameLoadingAnim.Get()) anim->SetTrigger("appear");
}

// Only plays the animation: the window stays active and wanted until UnBlock.
void LoadingUI::HideGameLoading() {
    if (auto* anim = O().gameLoadingAnim.Get()) anim->SetTrigger("disappear");
}

Engine::GameObject* LoadingUI::View() { return O().view.Get(); }
Engine::GameObject* LoadingUI::GameLoadingWindow() { return O().gameLoadingObj.Get(); }
// False as well while the overlay has not been made.
bool LoadingUI::IsShown() {
    auto* view = O().view.Get();
    return view && view->ActiveSelf();
}
float LoadingUI::Progress() {
    auto* bar = O().progress.Get();
    return bar ? bar->Value() : 0.f;
}

}  // namespace Game
