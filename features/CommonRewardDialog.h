#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/CommonRewardItem.h"
#include "framework/BaseWindow.h"
#include "framework/PendingReward.h"

namespace Framework {

// The one window through which gifts outside a level are granted. Its reward is stored as a
// pending reward from the moment it is shown until its claim, so a dialog closed unclaimed or a
// game ended under it shows the reward again later. Any number may be open at once; each closes
// itself once its own claimed icons have flown and counted up.
class CommonRewardDialog : public BaseWindow {
public:
    static constexpr ChildPath<Engine::Button> kClaimBtn{"Content/UI/Btn/CommonBtn/BtnPress"};
    static constexpr ChildPath<Engine::GameObject> kClaimHolder{"Content/UI/Btn/CommonBtn"};
    static constexpr ChildPath<Engine::Button> kVideoBtn{"Content/UI/Btn/VideoBtn/BtnPress"};
    static constexpr ChildPath<Engine::GameObject> kVideoHolder{"Content/UI/Btn/VideoBtn"};
    static constexpr ChildPath<Engine::Text> kVideoLabel{"Content/UI/Btn/VideoBtn/BtnPress/Img_Bg/Icon/Text"};
    static constexpr ChildPath<Engine::Text> kTitle{"Content/UI/Text_Title"};
    static constexpr ChildPath<Engine::Transform> kTopRow{"Content/UI/Reward_root/Layout_Top"};
    static constexpr ChildPath<Engine::Transform> kBottomRow{"Content/UI/Reward_root/Layout_Bottom"};
    static constexpr ChildPath<Engine::GameObject> kProGroup{"Content/UI/ProGroup"};
    static constexpr ChildPath<Engine::GameObject> kLimitMark{"Content/UI/ProGroup/Bee/BtnBee/BtnPress/Img_limit"};
    static constexpr ChildPath<Engine::Transform> kFlyParent{"Content/UI"};
    static constexpr ChildPath<Engine::Transform> kFinger{"Content/UI/ProGroup/Finger"};
    static constexpr ChildPath<Engine::Text> kFingerText{"Content/UI/ProGroup/Finger/BtnFinger/BtnPress/Text_Num"};
    static constexpr ChildPath<Engine::Transform> kBulb{"Content/UI/ProGroup/Damp"};
    static constexpr ChildPath<Engine::Text> kBulbText{"Content/UI/ProGroup/Damp/BtnDamp/BtnPress/Text_Num"};
    static constexpr ChildPath<Engine::Transform> kLight{"Content/UI/ProGroup/Light"};
    static constexpr ChildPath<Engine::Text> kLightText{"Content/UI/ProGroup/Light/BtnLight/BtnPress/Text_Num"};
    static constexpr ChildPath<Engine::Transform> kBee{"Content/UI/ProGroup/Bee"};
    static constexpr ChildPath<Engine::Text> kBeeText{"Content/UI/ProGroup/Bee/BtnBee/BtnPress/Text_Num"};
    static constexpr ChildPath<Engine::Transform> kCoin{"Content/UI/ProGroup/Shop/RubyBalanceSlider"};
    static constexpr ChildPath<Engine::Text> kCoinText{
        "Content/UI/ProGroup/Shop/RubyBalanceSlider/BtnPress/AniPack/Image/Text_coin"};
    static constexpr auto kPaths =
        std::tuple{kClaimBtn, kClaimHolder, kVideoBtn, kVideoHolder, kVideoLabel, kTitle, kTopRow, kBottomRow, kProGroup,
                   kLimitMark, kFlyParent, kFinger, kFingerText, kBulb, kBulbText, kLight, kLightText, kBee, kBeeText,
                   kCoin, kCoinText};

    std::string ResPath() const override { return "Reward/CommonRewardDialog"; }
    bool isSingle() const override { return false; }
    // Args: [0] items (vector<ItemData>), [1] title (string), [2] ItemSource, [3] the video bonus
    // offered (ItemData or optional<ItemData>), [4] its ADLocation, [5] the pending reward shown
    // again (PendingReward or optional<PendingReward>). Three, five or six are given.
    void OnCreatedAsync(const Args& args) override;
    void OnDestroy() override;

    // The entry point of every opener. A new reward (no pendingReward) is stored at once, before
    // the view exists, so no ending of the game loses it; the dialog then shows that stored entry.
    static void Show(std::vector<ItemData> itemDatas, std::string title, ItemSource itemSource,
                     std::optional<ItemData> adItem, ADLocation location,
                     std::optional<PendingReward> pendingReward);

    // Set by the purchase flow before it opens a dialog; the next claim clears it and uploads.
    static inline bool needSync = false;
    // The bonus video's placement -> the source its bonus is granted with.
    static const std::map<ADLocation, ItemSource>& sourceDic();

    // The fly template of an item type; null for types that do not fly.
    static const char* FlyTemplate(EItemType type, bool bonus);

    // ---- read by tests ---------------------------------------------------------------------------
    const std::optional<PendingReward>& pendingReward() const { return m_Pending; }
    int sortingOrder() const { return m_SortingOrder; }
    bool claimed() const { return m_Claimed; }

private:
    struct Counter {
        Engine::Ref<Engine::Transform> target;
        Engine::Ref<Engine::Text> text;
        int openCount = 0;
    };
    using IconList = std::vector<std::pair<ItemData, std::shared_ptr<CommonRewardItem>>>;

    static std::vector<CommonRewardDialog*> OpenDialogs();
    void BindView();
    void GrantClaim(const PendingReward& reward);
    void SetData();
    void ClearIcons();
    void MakeIcon(ItemData data, size_t index);
    void OnClaim();
    void OnVideo();
    void OnVideoReward();
    void CollectAnimation();
    Engine::Routine Fly(ItemData data, bool bonus);
    Engine::Routine CountUp(EItemType type);
    void FlightDone();
    Counter* CounterOf(EItemType type);
    void CloseSelf();

    // What the dialog shows (items sorted) and the entry as it is stored.
    std::optional<PendingReward> m_Pending;
    std::optional<PendingReward> m_Stored;
    std::optional<ItemData> m_AdItem;
    ADLocation m_AdLocation = ADLocation::None;
    IconList m_ItemPos;
    IconList m_ItemAdPos;
    std::vector<std::shared_ptr<CommonRewardItem>> m_Icons;
    std::map<EItemType, Counter> m_Counters;
    std::vector<Engine::RoutineHandle> m_CountUps;

    Engine::Ref<Engine::Button> m_ClaimBtn;
    Engine::Ref<Engine::Button> m_VideoBtn;
    Engine::Ref<Engine::GameObject> m_ClaimHolder;
    Engine::Ref<Engine::GameObject> m_VideoHolder;
    Engine::Ref<Engine::Text> m_VideoLabel;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Transform> m_TopRow;
    Engine::Ref<Engine::Transform> m_BottomRow;
    Engine::Ref<Engine::GameObject> m_ProGroup;
    Engine::Ref<Engine::GameObject> m_LimitMark;
    Engine::Ref<Engine::Transform> m_FlyParent;

    int m_SortingOrder = 0;
    bool m_Claimed = false;
    bool m_Closing = false;
    int m_FlightsRunning = 0;
    int m_IconGeneration = 0;
    bool isAppearStartSound = false;
    bool isAppearEndSound = false;
    bool isCoinSound = false;
    bool isFlyHintSound = false;
    // Outlives the dialog in the async icon and flight steps, which check it before touching this.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Framework
