/*
 * Plays the part of a mediation service by writing each request into Calls and answering from
 * scripts. Load and Show take the next scripted entry, or the default once the queue is empty, and
 * schedule the answer through AfterFrames, which ends in the base class's Finish and Emit methods.
 * Consent, readiness and banner calls are recorded first and then handed to the base class.
 */
#include "platform/AdMediationFake.h"

#include <thread>

#include "engine/runtime/FrameLoop.h"

namespace Platform {

// Matches at the start of an entry only, so the prefix decides how narrow the count is: "Show"
// also counts "ShowBanner ..." and "ShowTestTool", while "Show " with the space counts full-screen
// shows alone. An empty prefix counts everything.
size_t AdMediationFake::CountCalls(const std::string& prefix) const {
    size_t n = 0;
    for (auto& c : Calls)
        if (c.rfind(prefix, 0) == 0) ++n;
    return n;
}

void AdMediationFake::SetHasUserConsent(bool consent) {
    Record(std::string("SetHasUserConsent ") + (consent ? "true" : "false"));
    AdMediationBase::SetHasUserConsent(consent);
}

void AdMediationFake::SetIsAgeRestrictedUser(bool restricted) {
    Record(std::string("SetIsAgeRestrictedUser ") + (restricted ? "true" : "false"));
    AdMediationBase::SetIsAgeRestrictedUser(restricted);
}

void AdMediationFake::SetVerboseLogging(bool verbose) {
    Record(std::string("SetVerboseLogging ") + (verbose ? "true" : "false"));
    AdMediationBase::SetVerboseLogging(verbose);
}

void AdMediationFake::SetSdkKey(const std::string& key) {
    Record("SetSdkKey");  // the key itself stays out of the record
    AdMediationBase::SetSdkKey(key);
}

void AdMediationFake::InitializeSdk() {
    Record("InitializeSdk");
    if (AutoInitialize) AfterFrames(InitializeFrames, [this] { FinishInitialize(); });
}

bool AdMediationFake::IsReady(AdFormatKind kind, const std::string& unit) {
    Record(std::string("IsReady ") + ToString(kind) + " " + unit);
    return AdMediationBase::IsReady(kind, unit);
}

void AdMediationFake::Load(AdFormatKind kind, const std::string& unit) {
    Record(std::string("Load ") + ToString(kind) + " " + unit);
    LoadScript script = DefaultLoad;
    if (!LoadScripts.empty()) {
        script = LoadScripts.front();
        LoadScripts.pop_front();
    }
    if (!script.answer) return;
    // The script is captured by value because its queue entry is already gone when the answer is
    // due.
    AfterFrames(script.frames, [this, kind, unit, script] {
        FinishLoad(kind, unit, !script.fail, AdError{script.message, script.description});
    });
}

void AdMediationFake::Show(AdFormatKind kind, const std::string& unit) {
    Record(std::string("Show ") + ToString(kind) + " " + unit);
    ShowOutcome outcome = DefaultShow;
    if (!ShowScripts.empty()) {
        outcome = ShowScripts.front();
        ShowScripts.pop_front();
    }
    if (outcome == ShowOutcome::NoAnswer) return;
    // A scripted failure short-circuits before TakeLoaded, so the unit's loaded state stays as it
    // was; NoAnswer above leaves it alone too.
    if (outcome == ShowOutcome::DisplayFailed || !TakeLoaded(unit)) {
        AfterFrames(1, [this, kind, unit] { EmitDisplayFailed(kind, unit, AdError{"Display failed", "no ad loaded"}); });
        return;
    }
    // Read once, so that a test changing PauseAroundFullScreen mid-show cannot leave the frame
    // loop paused with no matching resume.
    bool pause = PauseAroundFullScreen;
    AfterFrames(1, [this, kind, unit, pause] {
        EmitDisplayed(kind, unit);
        if (pause) Engine::FrameLoop::SetPaused(true);
        // Tests whether a value is set, not its size: 0.0 still raises a revenue event.
        if (RevenuePerShow) PayRevenue(kind, unit, *RevenuePerShow, RevenueFromWorkerThread);
    });
    bool watched = outcome == ShowOutcome::Watched;
    AfterFrames(2, [this, kind, unit, pause, watched] {
        // This resume arrives through AfterFrames, so those frames have to keep counting while the
        // loop is paused.
        if (pause) Engine::FrameLoop::SetPaused(false);
        if (watched && kind == AdFormatKind::Rewarded) EmitReward(kind, unit);
    });
    AfterFrames(3, [this, kind, unit] { EmitHidden(kind, unit); });
}

void AdMediationFake::PayRevenue(AdFormatKind kind, const std::string& unit, double revenue, bool fromWorker) {
    if (!fromWorker) {
        EmitRevenue(kind, unit, revenue);
        return;
    }
    // Joining makes the event arrive on another thread yet finish before the caller goes on; a
    // listener must not wait for the calling thread, which is blocked here.
    std::thread worker([this, kind, unit, revenue] { EmitRevenue(kind, unit, revenue); });
    worker.join();
}

void AdMediationFake::CreateBanner(const std::string& unit, BannerPlacement placement) {
    Record(std::string("CreateBanner ") + unit + (placement == BannerPlacement::TopCenter ? " Top" : " Bottom"));
    AdMediationBase::CreateBanner(unit, placement);
}

void AdMediationFake::ShowBanner(const std::string& unit) {
    Record("ShowBanner " + unit);
    AdMediationBase::ShowBanner(unit);
}

void AdMediationFake::HideBanner(const std::string& unit) {
    Record("HideBanner " + unit);
    AdMediationBase::HideBanner(unit);
}

void AdMediationFake::StartBannerAutoRefresh(const std::string& unit) {
    Record("StartBannerAutoRefresh " + unit);
    AdMediationBase::StartBannerAutoRefresh(unit);
}

void AdMediationFake::StopBannerAutoRefresh(const std::string& unit) {
    Record("StopBannerAutoRefresh " + unit);
    AdMediationBase::StopBannerAutoRefresh(unit);
}

void AdMediationFake::DestroyBanner(const std::string& unit) {
    Record("DestroyBanner " + unit);
    AdMediationBase::DestroyBanner(unit);
}

void AdMediationFake::ShowTestTool() {
    Record("ShowTestTool");
    ++TestToolOpens;
}

}  // namespace Platform
