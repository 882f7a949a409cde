#pragma once

#include <optional>

#include "board/BaseVideo.h"
#include "config/ADConfig.h"
#include "engine/scene/Object.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class Button;
}  // namespace Engine

// The in-level video button: out after a stay on a word or a number of wrong words, when the ad
// manager allows the placement; a tap offers the in-level video reward.
class ThemedPuzzleVideo : public Engine::ComponentBase<ThemedPuzzleVideo, BaseVideo> {
public:
    void Init() override;
    void CheckByTime() override;
    void SetReviewState() override;
    void OnClickVideo();
    // The player chose to watch: the button goes until the next offer.
    void HideVideo();
    void OnDoNotWatchAD() {}

    bool IsShowing() const { return isShowing; }
    const std::optional<Config::ADConfig>& AdConfig() const { return adConfig; }

    Engine::Ref<Engine::Button> videoButton;

    // Fields: "videoButton" (path).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void ShowButton(bool show);

    std::optional<Config::ADConfig> adConfig;
    bool isShowing = false;
    bool isReview = false;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
};
