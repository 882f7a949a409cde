#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "board/BaseGameManager.h"
#include "config/IngameVideoRewardConfig.h"
#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"
#include "framework/GameTypes.h"

class BaseGameManager;

namespace Game {

// The in-level video offer: a prize drawn by weight from the in-level reward table, granted by the
// reward window once the video closes. The first three offers of a player's life (declined ones
// included) never draw rows 1 and 4.
// Args, each read when present: [0] ADLocation, [1] watch callback, [2] no-watch callback (both
// std::function<void()>), [3] the level controller (BaseGameManager*).
class RandomFreeRewardDialog : public Framework::BaseWindow {
public:
    using Action = std::function<void()>;
    using Row = Config::IngameVideoRewardConfig;

    static constexpr Framework::ChildPath<Engine::Button> kClickBtn{"Content/OKBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kCloseBtn{"Content/CloseBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::GameObject> kCoin0{"Content/Coin_0/Coin"}, kCoin1{"Content/Coin_1/Coin"},
        kCoin2{"Content/Coin_2/Coin"}, kCoin3{"Content/Coin_3/Coin"};
    static constexpr Framework::ChildPath<Engine::GameObject> kBee0{"Content/Coin_0/Bee"}, kBee1{"Content/Coin_1/Bee"},
        kBee2{"Content/Coin_2/Bee"}, kBee3{"Content/Coin_3/Bee"};
    static constexpr Framework::ChildPath<Engine::GameObject> kHint0{"Content/Coin_0/Hint"}, kHint1{"Content/Coin_1/Hint"},
        kHint2{"Content/Coin_2/Hint"}, kHint3{"Content/Coin_3/Hint"};
    static constexpr auto kPaths = std::tuple{kClickBtn, kCloseBtn, kCoin0, kCoin1, kCoin2, kCoin3, kBee0, kBee1,
                                              kBee2, kBee3, kHint0, kHint1, kHint2, kHint3};

    std::string ResPath() const override { return "Basic/RandomFreeRewardDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    // The row whose weight span holds r (0 <= r < the sum of the weights, negative weights
    // counting 0); none for an empty list or a zero sum.
    static std::optional<size_t> DrawIndex(const std::vector<Row>& rows, int64_t r);
    static int64_t WeightSum(const std::vector<Row>& rows);
    // The weighted draw with the game's random numbers.
    static std::optional<Row> MultipleAwards(const std::vector<Row>& rows);
    // The rows of the first three offers: all but rows 1 and 4.
    static std::vector<Row> InitialAwards(const std::vector<Row>& rows);
    // The table, kept from its first read with rows; null while it has none.
    static std::shared_ptr<std::vector<Row>> GetRewardConfigList();
    // Until the prize row is known to players it is shown only from the fourth offer on.
    static constexpr int kFirstOffers = 3;

    const std::optional<Row>& item() const { return m_item; }
    ADLocation location = ADLocation::None;

private:
    void FindComponent();
    void OnWatch();
    void OnDecline();

    Engine::Ref<Engine::Button> clickBtn;
    Engine::Ref<Engine::Button> closeBtn;
    std::shared_ptr<std::vector<Row>> config;
    std::optional<Row> tmpConfig;
    Action watchAdCallBack, noWatchAdCallBack;
    Engine::Ref<BaseGameManager> _gameManager;
    std::optional<Row> m_item;
    bool m_Answered = false;
    static inline std::shared_ptr<std::vector<Row>> rewardConfigList;
};

}  // namespace Game
