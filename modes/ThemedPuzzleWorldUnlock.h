#pragma once

#include "engine/ui/Text.h"
#include "features/PlaceholderWindow.h"

namespace Game {

// Announces the country the player has just reached. Args: (country id).
// NOTE: minimal for now: the country's name and a continue button that closes it.
class ThemedPuzzleWorldUnlock : public PlaceholderWindow {
public:
    static constexpr Framework::ChildPath<Engine::Text> kName{"Content/Name"};
    static constexpr auto kPaths = std::tuple{kButton, kName};

    std::string ResPath() const override { return "Map/EpisodeUnlockDialog"; }
    std::string closeAnim() const override { return {}; }
    void OnCreatedAsync(const Framework::Args& args) override;

    int countryId = 0;

protected:
    void OnButton() override;
};

}  // namespace Game
