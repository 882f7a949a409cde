#pragma once

#include <string>
#include <tuple>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseUI.h"
#include "framework/BaseObject.h"
#include "framework/events/Subscriptions.h"

namespace Game {

// The content of the challenge-again dialog: the line naming the level and its two buttons.
// Field set in the template: loadLevelText.
class ChallengeItAgainDialog final : public Engine::ComponentBase<ChallengeItAgainDialog> {
public:
    static constexpr const char* kYesPath = "Content/BtnSure/BtnPress";
    static constexpr const char* kThanksPath = "Content/BtnThanks/BtnPress";

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(loadLevelText); }

    // args: [0] country id, [1] city id. Ids naming no row leave the template's line (logged); the
    // buttons work all the same.
    void Init(const Framework::Args& args);
    void LocalLevelShow(const std::string& countryName, const std::string& cityName, int levelId);
    // Enters the level named at opening; the scene change closes the dialog.
    void Sure();

    int curLevelId = 0;
    Engine::Ref<Engine::Text> loadLevelText;
    Engine::Ref<Engine::Button> yes;
    Engine::Ref<Engine::Button> thanks;

private:
    void Thanks();
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
};

// Asks whether to play the current level again. Args: (country id: int, city id: int).
class ThemedPuzzleChallengeItAgainDialog : public Framework::BaseUI {
public:
    static constexpr Framework::ChildPath<Engine::Button> kYes{ChallengeItAgainDialog::kYesPath};
    static constexpr Framework::ChildPath<Engine::Button> kThanks{ChallengeItAgainDialog::kThanksPath};
    static constexpr auto kPaths = std::tuple{kYes, kThanks};

    std::string ResPath() const override { return "City/ChallengeItAgainDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    ChallengeItAgainDialog* _challengeItAgainDialog = nullptr;
};

}  // namespace Game
