#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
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
