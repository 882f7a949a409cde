#pragma once

#include <string>
#include <tuple>

#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"

namespace Game {

class WorldUnlock;

// Announces the country the player has just reached. Args: (country id). Its content is the
// WorldUnlock panel of its view; the panel closes it.
class ThemedPuzzleWorldUnlock : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kContinue{"Content/CommonBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kContinue};

    std::string ResPath() const override { return "Map/EpisodeUnlockDialog"; }
    // The panel sets "hide" itself before it closes the window.
    std::string closeAnim() const override { return {}; }
    void OnCreatedAsync(const Framework::Args& args) override;

    int countryId = 0;
    WorldUnlock* _worldUnlock = nullptr;
};

}  // namespace Game
