/*
 * Asks the player for a star rating and routes the answer: a low mark opens an email, a high one
 * the platform's review flow. The stars and the rate button stay locked during a short entry wait,
 * then OnCompleteAnim unlocks them and attaches the toggle handlers. The opener's action lives in
 * the shared m_Ending, so Close and the end of the review can both reach it without the window,
 * and its done flag limits it to one run.
 */
#include "features/RateDialog.h"

#include "framework/CommonUtil.h"
#include "framework/ConfigMgr.h"
#include "framework/Const.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/Logger.h"
#include "framework/RoutineManager.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/ReviewService.h"
#include "services/ReportMgr.h"

namespace Game {

void RateDialog::OnCreatedAsync(const Framework::Args& args) {
    if (auto* a = Arg<std::function<void()>>(args, 0, "callBack")) m_Ending->action = *a;
    if (auto* f = Arg<bool>(args, 1, "isShopGuide")) isShopGuide = *f;
    // The opener's action is only ever run for a shop guide; otherwise it is kept but skipped.
    m_Ending->allowed = isShopGuide;
    closeBtn = OnClick<&RateDialog::CloseBtnClick>(kCloseBtn);
    rateBtn = OnClick<&RateDialog::RateBtnOnClick>(kRateBtn);
    for (size_t i = 0; i < toggles.size(); ++i) toggles[i] = Child(kToggles[i]);

    // A failed config read is logged and the window still opens.
    try {
        rateLevel = Framework::ConfigMgr::GetRateConfig();
    } catch (const std::exception& e) {
        Framework::Logger::LogException(e);
    }
    const int completed = ThemedPuzzleSystem::GetCompleteLevelsCount();
    // Reports the 1-based position of the matching level count: with levels 5 and 12 and 12
    // completed, ShowMarks gets 2.
    for (size_t i = 0; i < rateLevel.size(); ++i)
        if (rateLevel[i] == completed) ReportMgr::ShowMarks(int(i) + 1);
    m_Entry = RoutineManager::StartRoutineSingle(EnterAnim(), nullptr);
}

Engine::Routine RateDialog::EnterAnim() {
    for (auto& t : toggles)
        if (auto* toggle = t.Get()) toggle->SetInteractable(false);
    if (auto* b = closeBtn.Get()) b->SetInteractable(true);
    if (auto* b = rateBtn.Get()) b->SetInteractable(false);
    // The routine runs on the process-wide host: the window may be gone when the wait ends.
    Engine::Ref<Engine::Button> rate = rateBtn;
    co_await Engine::WaitSeconds{kEntrySeconds};
    // The button reference is tested first because it lives in the coroutine; m_Ended belongs to
    // the window and may be read only if that still exists.
    if (!rate.Get() || m_Ended) co_return;
    OnCompleteAnim();
}

// The stars start out all lit, so submitting without touching them gives the highest score. They
// are lit without notification, before the handlers are attached.
void RateDialog::OnCompleteAnim() {
    for (auto& t : toggles)
        if (auto* toggle = t.Get()) {
            toggle->SetInteractable(true);
            toggle->SetIsOnWithoutNotify(true);
        }
    if (auto* b = closeBtn.Get()) b->SetInteractable(true);
    if (auto* b = rateBtn.Get()) b->SetInteractable(true);
    if (auto* t = toggles[0].Get()) Listen<&RateDialog::OnToggle0>(*t, t->onValueChanged);
    if (auto* t = toggles[1].Get()) Listen<&RateDialog::OnToggle1>(*t, t->onValueChanged);
    if (auto* t = toggles[2].Get()) Listen<&RateDialog::OnToggle2>(*t, t->onValueChanged);
    if (auto* t = toggles[3].Get()) Listen<&RateDialog::OnToggle3>(*t, t->onValueChanged);
}

// Keeps the lit stars an unbroken run from the left. From four lit stars, switching off index 1
// leaves only the first; switching on index 2 then lights the first three. An index outside 0 to 3
// changes nothing.
std::array<bool, 4> RateDialog::EveryToggle(std::array<bool, 4> stars, int index, bool lit) {
    if (index < 0 || index >= 4) return stars;
    for (int i = 0; i < 4; ++i) {
        if (lit)
            stars[size_t(i)] = i <= index;
        else if (i >= index)
            stars[size_t(i)] = false;
    }
    return stars;
}

// Counts the unbroken run from the left and adds one: no star gives 1, two give 3, four give 5.
int RateDialog::Score(const std::array<bool, 4>& stars) {
    int last = -1;
    for (int i = 0; i < 4 && stars[size_t(i)]; ++i) last = i;
    return 1 + last + 1;
}

// A toggle that is gone counts as unlit.
std::array<bool, 4> RateDialog::Stars() const {
    std::array<bool, 4> stars{};
    for (size_t i = 0; i < 4; ++i) stars[i] = toggles[i].Get() && toggles[i]->IsOn();
    return stars;
}

// Written back without notification, as a notifying change would call the toggle handlers again.
void RateDialog::SetEveryToggle(int index, bool lit) {
    auto stars = EveryToggle(Stars(), index, lit);
    for (size_t i = 0; i < 4; ++i)
        if (auto* t = toggles[i].Get()) t->SetIsOnWithoutNotify(stars[i]);
}

void RateDialog::RateBtnOnClick() {
    if (m_Ended) return;
    // Set for any submitted mark, low or high.
    if (auto* local = Framework::DataMgr::localData.get()) local->IsRateComplete = true;
    auto stars = Stars();
    // Turns the score back into the index of the last lit star, -1 for none. Three lit stars score
    // 4, give index 2 and so add 3 to finalCount.
    currentToggleIndex = Score(stars) - 2;
    finalCount = finalCount + currentToggleIndex + 1;
    ReportMgr::SubMitMarks(finalCount);
    if (finalCount <= 3) {
        GiveLowMarks();
    } else {
        ReportMgr::HighMarks();
        GiveHighMarks();
    }
    Close();
}

void RateDialog::GiveLowMarks() { Framework::CommonUtil::SendEmail("", Framework::Const::APP_EMAIL()); }

void RateDialog::GiveHighMarks() {
    // The review's end closes nothing more: the window has closed by then, and the opener's action
    // has had its one run.
    std::shared_ptr<Ending> ending = m_Ending;
    RoutineManager::StartRoutineSingle(InAppRate([ending] {
        if (!ending->done && ending->allowed && ending->action) {
            ending->done = true;
            ending->action();
        }
    }),
                                       nullptr);
}

void RateDialog::Close() {
    if (m_Ended) return;
    m_Ended = true;
    // Copied before closing, because the window and its m_Ending member may be gone afterwards.
    std::shared_ptr<Ending> ending = m_Ending;
    Framework::UIMgr::Close(*this);
    if (!ending->done && ending->allowed && ending->action) {
        // Marked before the call, so nothing the action triggers can run it a second time.
        ending->done = true;
        ending->action();
    }
}

// Only a dismissal is reported here; a submitted rating calls Close directly.
void RateDialog::CloseBtnClick() {
    if (m_Ended) return;
    ReportMgr::CloseMarks();
    Close();
}

// Ends an entry wait that is still running when the window goes away.
void RateDialog::OnDestroy() { m_Entry.Stop(); }

// Uses no window members, so it can outlive the dialog. A failed request, thrown or returned,
// skips the review launch, but the callback still runs.
Engine::Routine RateDialog::InAppRate(std::function<void()> callback) {
    auto& service = Platform::ReviewService::Get();
    auto request = service.RequestReviewFlow();
    co_await request;
    Platform::ReviewService::Request answer;
    try {
        answer = request.Result();
    } catch (const std::exception& e) {
        Framework::Logger::LogException(e);
        answer.isError = true;
    }
    if (!answer.isError) {
        auto launch = service.LaunchReviewFlow(answer.handle);
        co_await launch;
    }
    if (callback) callback();
}

}  // namespace Game
