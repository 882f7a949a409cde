/*
 * Keeps one process-wide review service and supplies its desktop and scripted versions. Both
 * follow the same two steps: a request yields a handle, and a launch takes it. Answers that wait
 * for nobody are posted to the main thread, while a panel launch or a held scripted one returns a
 * task that stays open until Close or Finish ends it.
 */
#include "platform/ReviewService.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "platform/Overlay.h"
#include "platform/Settings.h"

namespace Platform {

namespace {

std::unique_ptr<ReviewService>& Slot() {
    static std::unique_ptr<ReviewService> service;
    return service;
}

// Completes in a later frame on the main thread, as a store's answer would.
template <class T>
Engine::Task<T> Later(T value) {
    Engine::CompletionSource<T> source;
    // The lambda works on a copy of the source, so the returned task completes only because copies
    // share one state.
    Engine::MainThread::Post([source, value]() mutable { source.SetResult(std::move(value)); });
    return source.GetTask();
}

Engine::Task<void> LaterVoid() {
    Engine::CompletionSource<void> source;
    Engine::MainThread::Post([source]() mutable { source.SetResult(); });
    return source.GetTask();
}

// Has is asked first because Get logs a warning for a missing key, and here a missing key simply
// means "panel".
std::string Mode() { return Settings::Has("Review.Mode") ? Settings::Get("Review.Mode") : std::string("panel"); }

}  // namespace

ReviewService& ReviewService::Get() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ReviewStandIn>();
    return *slot;
}

// A null service is ignored, so the current one stays.
void ReviewService::Install(std::unique_ptr<ReviewService> service) {
    if (service) Slot() = std::move(service);
}

// ---- the desktop stand-in --------------------------------------------------------------------------

Engine::Task<ReviewService::Request> ReviewStandIn::RequestReviewFlow() {
    Request request;
    request.isError = Mode() == "error";
    // A failed request leaves the handle null, and launching with it ends without a panel.
    if (!request.isError) request.handle = std::make_shared<int>(0);
    return Later(request);
}

Engine::Task<void> ReviewStandIn::LaunchReviewFlow(std::shared_ptr<const void> handle) {
    std::string mode = Mode();
    if (!handle || mode != "panel") {
        if (mode != "silent" && mode != "panel") Engine::Log::Warning("review: unknown Review.Mode \"" + mode + "\"");
        return LaterVoid();
    }
    if (auto* open = m_Panel.Get()) Overlay::Close(open);
    Engine::CompletionSource<void> done;
    // The Close action needs the object that Open has yet to return, so both share this box,
    // filled once Open is done.
    auto panel = std::make_shared<Engine::Ref<Engine::GameObject>>();
    *panel = Overlay::Open(kPanelName, "Store review", "Store review: thanks!",
                           {{"Close", "Close", [panel, done]() mutable {
                                 if (auto* p = panel->Get()) Overlay::Close(p);
                                 done.SetResult();
                             }}});
    m_Panel = *panel;
    return done.GetTask();
}

// ---- the scripted fake -----------------------------------------------------------------------------

Engine::Task<ReviewService::Request> ScriptedReviewService::RequestReviewFlow() {
    ++requests;
    Request request;
    request.isError = answerError;
    if (!answerError) request.handle = std::make_shared<int>(requests);
    return Later(request);
}

Engine::Task<void> ScriptedReviewService::LaunchReviewFlow(std::shared_ptr<const void>) {
    ++launches;
    if (!holdLaunch) return LaterVoid();
    // Each held launch gets a fresh source, since the previous one may already be completed.
    m_Held = Engine::CompletionSource<void>();
    return m_Held.GetTask();
}

void ScriptedReviewService::Finish() {
    auto held = m_Held;
    Engine::MainThread::Post([held]() mutable { held.SetResult(); });
}

}  // namespace Platform
