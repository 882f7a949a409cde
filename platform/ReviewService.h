#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Platform {

// The app store's in-app review: a request for a review flow, then its launch. Stores never say
// whether or how the player rated, so a launch ends with no result. Completions arrive on the
// main thread in a later frame.
class ReviewService {
public:
    // What a request gives: an error flag and the flow to launch.
    struct Request {
        bool isError = false;
        std::shared_ptr<const void> handle;
    };

    virtual ~ReviewService() = default;
    virtual Engine::Task<Request> RequestReviewFlow() = 0;
    virtual Engine::Task<void> LaunchReviewFlow(std::shared_ptr<const void> handle) = 0;

    static ReviewService& Get();
    static void Install(std::unique_ptr<ReviewService> service);
};

// The desktop stand-in. The setting "Review.Mode" picks its answer: "panel" (default) shows a
// panel the platform draws above every game window ("Store review: thanks!", Close) and ends the
// launch when it is closed; "error" fails every request; "silent" ends every launch at once.
class ReviewStandIn final : public ReviewService {
public:
    static constexpr const char* kPanelName = "StoreReview";
    Engine::Task<Request> RequestReviewFlow() override;
    Engine::Task<void> LaunchReviewFlow(std::shared_ptr<const void> handle) override;
    // The panel while it is open.
    Engine::GameObject* Panel() const { return m_Panel.Get(); }

private:
    Engine::Ref<Engine::GameObject> m_Panel;
};

// The scripted fake for tests: answers with an error or silently, and counts the calls. A held
// launch stays open until Finish.
class ScriptedReviewService final : public ReviewService {
public:
    bool answerError = false;
    bool holdLaunch = false;
    int requests = 0;
    int launches = 0;

    Engine::Task<Request> RequestReviewFlow() override;
    Engine::Task<void> LaunchReviewFlow(std::shared_ptr<const void> handle) override;
    // Ends a held launch (in a later frame).
    void Finish();

private:
    Engine::CompletionSource<void> m_Held;
};

}  // namespace Platform
