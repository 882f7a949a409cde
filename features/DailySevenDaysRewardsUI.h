#pragma once

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "config/PlayerSignConfig.h"
#include "config/RewardConfig.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "framework/ItemData.h"

namespace Game {

// The rules of the sign-in board, free of its view.
namespace SignIn {
enum class SlotState { Finish, Avaliable, Common };
// Today's slot (0 to 6) for a sign-in count of 1 or more.
int TodaySlot(int signDays);
// The table row of slot d: the first week's rows 0-6 up to sign day 7, then rows 7-13; the first
// week's again when the table has fewer than 14 rows.
size_t RowOf(int slot, int signDays, size_t rowCount);
SlotState StateOf(int slot, int today);
// Slots 2, 5 and 6 (days 3, 6 and 7) have a second reward place.
bool HasSecondPlace(int slot);
// The five counts in drawing order: coins, fingers, bulbs, lightning, bees.
std::array<int, 5> Counts(const Config::RewardConfig& row);
// What each place of a slot shows: (kind index 0-4, count) for the first place, then the second.
// Non-zero counts in order fill the free places; a count with no free place is not shown.
std::vector<std::pair<int, int>> Places(const std::array<int, 5>& counts, bool secondPlace);
// The claim's items: every non-zero count, in drawing order.
std::vector<Framework::ItemData> Items(const Config::RewardConfig& row);
}  // namespace SignIn

// The sign-in board: a week of seven slots; a tap anywhere takes today's reward into the reward
// dialog (with its video bonus) and closes the board.
class DailySevenDaysRewardsUI : public Framework::BaseWindow {
public:
    using Path = Framework::ChildPath<Engine::Transform>;
    static constexpr Path kSlots[7] = {{"Content/RewardUI/Top/One"},      {"Content/RewardUI/Top/Two"},
                                       {"Content/RewardUI/Top/Three"},    {"Content/RewardUI/Center/Four"},
                                       {"Content/RewardUI/Center/Five"},  {"Content/RewardUI/Center/Six"},
                                       {"Content/RewardUI/Bottom/Week"}};
    static constexpr Framework::ChildPath<Engine::Image> kPropImages[5] = {
        {"PropImages/CoinImage"}, {"PropImages/FingerImage"}, {"PropImages/BulbImage"}, {"PropImages/LightingImage"},
        {"PropImages/BeeImage"}};
    static constexpr Framework::ChildPath<Engine::Button> kTap{"Content/ClickArea"};
    static constexpr auto kPaths = std::tuple{kSlots[0], kSlots[1], kSlots[2], kSlots[3], kSlots[4], kSlots[5], kSlots[6],
                                              kPropImages[0], kPropImages[1], kPropImages[2], kPropImages[3],
                                              kPropImages[4], kTap};

    std::string ResPath() const override { return "SignReward/DailySevenDaysRewardsUI"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    int today = 0;

private:
    struct Slot {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Engine::Image> img, img2;
        Engine::Ref<Engine::Text> text, text2;
    };
    void DrawSlot(int d);
    std::optional<Config::RewardConfig> RewardOf(int d) const;
    void OnTap();

    std::vector<Config::PlayerSignConfig> playerSignList;
    std::array<Slot, 7> rewardItems;
    std::array<Engine::SpritePtr, 5> propImages;
    bool m_Tapped = false;
};

}  // namespace Game
