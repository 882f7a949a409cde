/*
 * Opens, tracks and closes UIs through dic, a queue per type that Open fills and that Close and
 * Clean empty. Open queues the object first and then waits for its view, so other calls can run in
 * between; m_Closed tells the waiting Open that its UI has gone. Both Close overloads take the UI
 * out of its queue and share FinishClose, which leaves the view to CloseView until the animation
 * ends. ReSize must have found the root before uiRoot returns anything.
 */
#include "framework/UIMgr.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/scene/RectTransform.h"
#include "engine/screen/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/BaseWindow.h"
#include "framework/CommonUtil.h"
#include "framework/ResMgr.h"
#include "framework/sound/SoundMgr.h"
#include "services/ADMgr.h"

namespace Framework {
namespace {

Engine::Ref<Engine::RectTransform> s_UIRoot;

}  // namespace

Engine::Task<UIMgr::UIPtr> UIMgr::Open(UIType type, Args args) {
    if (!type) co_return nullptr;
    auto& queue = dic[type.id];
    if (!queue.empty() && queue.front()->isSingle()) co_return queue.front();

    UIPtr ui = type.make();
    queue.push_back(ui);
    // The queue may change during this wait, so the code below goes by ui and not by its place in
    // the queue.
    Engine::Ref<Engine::GameObject> view = co_await ResMgr::InstantiateAsync(ui->ResPath(), uiRoot());

    if (ui->m_Closed) {
        // Closed or cleaned while its view was on the way: the late view goes unseen and unset.
        if (view) Engine::Object::Destroy(view.Get());
        co_return nullptr;
    }
    if (!view) {
        // Still queued here, unlike in the closed case above, where Close or Clean had already
        // taken it out.
        RemoveFromQueue(ui);
        ui->m_Closed = true;
        Engine::Log::Error("UIMgr.Open: the view \"" + ui->ResPath() + "\" could not be made; the UI is not open");
        co_return nullptr;
    }

    ui->AttachView(view.Get());
    ui->m_Animator = view->GetComponentInChildren<Engine::Animator>();
    if (!ui->openAnim().empty())
        if (auto* anim = ui->animator()) anim->SetTrigger(ui->openAnim());
    if (!ui->openSFX().empty()) SoundMgr::PlaySFX(ui->openSFX(), 1);
    ApplyBannerRule(*ui);
    ui->OnCreatedAsync(args);
    co_return ui;
}

void UIMgr::ApplyBannerRule(BaseUI& ui) {
    if (!ui.showBanner()) {
        ADMgr::HideBanner();
        if (auto* rect = ui.gameObject()->GetRectTransform()) {
            // For a stretched view these offsets undo the insets of the root: after ReSize(50,
            // 120) it reaches 50 above and 120 below the root's edges, over the banner strip.
            rect->SetOffsetMax({0, float(s_SizeOffset.top)});
            rect->SetOffsetMin({0, float(-s_SizeOffset.bottom)});
        }
    } else if (!IsShowingWindow()) {
        ADMgr::ShowBanner();
    }
}

void UIMgr::Close(std::type_index type) {
    auto it = dic.find(type);
    if (it == dic.end() || it->second.empty()) return;
    UIPtr ui = it->second.front();
    it->second.pop_front();
    FinishClose(std::move(ui), type);
}

void UIMgr::Close(const BaseUI& target) {
    for (auto& [type, queue] : dic) {
        auto it = std::find_if(queue.begin(), queue.end(), [&](const UIPtr& ui) { return ui.get() == &target; });
        if (it == queue.end()) continue;
        UIPtr ui = *it;
        queue.erase(it);
        // Nothing may use the iterator after this call: OnDestroy and the event's listeners can
        // open or close other UIs.
        FinishClose(std::move(ui), type);
        return;
    }
}

void UIMgr::FinishClose(UIPtr ui, std::type_index type) {
    ui->m_Closed = true;
    if (!ui->closeSFX().empty()) SoundMgr::PlaySFX(ui->closeSFX(), 1);
    ui->OnDestroy();
    ui->Unwire();
    EventOnUIClosed.Invoke(type);
    // The closed UI has already left its queue, so it no longer counts as a window here.
    if (!IsShowingWindow()) ADMgr::ShowBanner();
    CloseView(std::move(ui)).Forget();
}

Engine::Task<void> UIMgr::CloseView(UIPtr ui) {
    // Holding ui keeps the object (and what its view's routines reach) alive until the view goes.
    auto* anim = ui->animator();
    std::string trigger = ui->closeAnim();
    if (!trigger.empty() && anim) {
        anim->SetTrigger(trigger);
        // A zero-length update lets the trigger take effect without moving time on, before
        // StateEnd is asked for.
        anim->Update(0);
        co_await anim->StateEnd();
    }
    // Null when the UI was closed before its view arrived; Open destroys that late view itself.
    if (auto* view = ui->gameObject()) Engine::Object::Destroy(view);
}

void UIMgr::Clean() {
    // A clean is often started from inside a UI (a button that leaves for another scene): the
    // objects stay alive until a later frame so that the handler on the stack returns into a live
    // object, as their views' memory does.
    std::vector<UIPtr> cleaned;
    for (auto& entry : dic) {
        auto& queue = entry.second;
        while (!queue.empty()) {
            UIPtr ui = queue.front();
            queue.pop_front();
            ui->m_Closed = true;
            ui->OnDestroy();
            ui->Unwire();
            if (auto* view = ui->gameObject()) Engine::Object::Destroy(view);
            cleaned.push_back(std::move(ui));
        }
    }
    // The posted callback does nothing when it runs; it only carries the references into a later
    // frame.
    if (!cleaned.empty()) Engine::MainThread::Post([cleaned = std::move(cleaned)] {});
}

bool UIMgr::RemoveFromQueue(const UIPtr& ui) {
    for (auto& entry : dic) {
        auto& queue = entry.second;
        auto it = std::find(queue.begin(), queue.end(), ui);
        if (it != queue.end()) {
            queue.erase(it);
            return true;
        }
    }
    return false;
}

int UIMgr::Count(std::type_index type) {
    auto it = dic.find(type);
    return it == dic.end() ? 0 : int(it->second.size());
}

UIMgr::UIPtr UIMgr::Oldest(std::type_index type) {
    auto it = dic.find(type);
    return it == dic.end() || it->second.empty() ? nullptr : it->second.front();
}

std::vector<UIMgr::UIPtr> UIMgr::All(std::type_index type) {
    auto it = dic.find(type);
    return it == dic.end() ? std::vector<UIPtr>{} : std::vector<UIPtr>(it->second.begin(), it->second.end());
}

bool UIMgr::IsShowingWindow() {
    for (auto& entry : dic)
        for (auto& ui : entry.second)
            if (dynamic_cast<BaseWindow*>(ui.get())) return true;
    return false;
}

Engine::RectTransform* UIMgr::uiRoot() { return s_UIRoot.Get(); }

void UIMgr::ReSize(int top, int bottom) {
    // Stored before the root is looked up, so the insets are kept even when this call returns
    // early.
    s_SizeOffset = {top, bottom};
    if (!s_UIRoot) {
        auto* found = Engine::GameObject::Find("Root/UIRoot/SafeArea");
        if (!found || !found->GetRectTransform()) {
            Engine::Log::Warning("UIMgr.ReSize: no UI root at Root/UIRoot/SafeArea yet; create the root view first");
            return;
        }
        s_UIRoot = found->GetRectTransform();
        if (CommonUtil::IsPad(Engine::Screen::Width(), Engine::Screen::Height()))
            if (auto* parent = found->GetTransform()->Parent())
                if (auto* scaler = parent->GetComponent<Engine::CanvasScaler>())
                    scaler->SetReferenceResolution({1536, 2048});
    }
    auto* root = s_UIRoot.Get();
    Engine::Rect safe = Engine::Screen::SafeArea();
    float screenHeight = float(Engine::Screen::Height());
    // With a screen 2400 high, a safe area from y 100 with height 2200 and insets 50 and 120, the
    // upper offset is 2300 - 50 - 2400 = -150 and the lower one 100 + 120 = 220.
    root->SetOffsetMax({0, std::trunc(safe.y + safe.height) - float(top) - screenHeight});
    root->SetOffsetMin({0, safe.y + float(bottom)});
}

}  // namespace Framework
