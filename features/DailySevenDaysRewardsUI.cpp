/*
 * Draws a week of seven sign-in slots and passes today's reward to the reward dialog on the first
 * tap. The SignIn functions turn the sign-in count into a slot, a table row and the reward places,
 * and the window turns those into sprites and texts. OnCreatedAsync caches child references and
 * prop sprites first, then copies the table and sets today, because DrawSlot and RewardOf read
 * these members. Drawing and claiming both find their reward through RewardOf, so they follow the
 * same row rule.
 */
#include "features/DailySevenDaysRewardsUI.h"

#include "engine/runtime/Log.h"
#include "features/CommonRewardDialog.h"
#include "features/ShopSystem.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/UIMgr.h"

namespace Game {

namespace SignIn {

// Day 7 gives (7 - 1) % 7 = 6, the last slot, and day 8 gives 0 again. Counts below 1 are caught
// first because -1 % 7 is -1 in C++, which would be no valid index.
int TodaySlot(int signDays) { return signDays < 1 ? 0 : (signDays - 1) % 7; }

// Day 10 is slot 2 and, with 14 rows, row 2 + 7 = 9. Day 15 is slot 0 and row 7, so every week
// after the first uses the second set. The result is not checked against rowCount here; RewardOf
// does that.
size_t RowOf(int slot, int signDays, size_t rowCount) {
    bool laterWeek = signDays > 7 && rowCount >= 14;
    return size_t(slot) + (laterWeek ? 7 : 0);
}

SlotState StateOf(int slot, int today) {
    return slot < today ? SlotState::Finish : slot == today ? SlotState::Avaliable : SlotState::Common;
}

bool HasSecondPlace(int slot) { return slot == 2 || slot == 5 || slot == 6; }

std::array<int, 5> Counts(const Config::RewardConfig& row) {
    return {row.CoinCount, row.FingerCount, row.BulbCount, row.LightningCount, row.BeeCount};
}

// Counts {50, 0, 2, 1, 0} with two places give (0, 50) and (2, 2): the loop stops once the places
// are full, so the 1 at index 3 is not shown, though Items still includes it in the claim.
std::vector<std::pair<int, int>> Places(const std::array<int, 5>& counts, bool secondPlace) {
    std::vector<std::pair<int, int>> out;
    size_t places = secondPlace ? 2 : 1;
    for (int kind = 0; kind < 5 && out.size() < places; ++kind)
        if (counts[size_t(kind)] != 0) out.emplace_back(kind, counts[size_t(kind)]);
    return out;
}

std::vector<Framework::ItemData> Items(const Config::RewardConfig& row) {
    // Must stay in the order of Counts, since both arrays are read with the same index.
    static constexpr EItemType kTypes[5] = {EItemType::Coin, EItemType::Finger, EItemType::Bulb, EItemType::Lightning,
                                            EItemType::Bee};
    auto counts = Counts(row);
    std::vector<Framework::ItemData> out;
    for (size_t i = 0; i < 5; ++i)
        if (counts[i] > 0) out.emplace_back(kTypes[i], counts[i]);
    return out;
}

}  // namespace SignIn

namespace {

template <class T>
T* Get(Engine::Transform* root, const char* path) {
    auto* t = root ? root->Find(path) : nullptr;
    if (!t) return nullptr;
    // A Transform is the found child itself, while other types are looked up as components on it.
    if constexpr (std::is_same_v<T, Engine::Transform>)
        return t;
    else
        return t->GetComponent<T>();
}

}  // namespace

void DailySevenDaysRewardsUI::OnCreatedAsync(const Framework::Args&) {
    // The sprites are stored by kind index, in the order of Counts, so that DrawSlot can use the
    // kind from Places directly.
    for (size_t i = 0; i < 5; ++i)
        if (auto* img = Child(kPropImages[i])) propImages[i] = img->GetSprite();
    for (size_t d = 0; d < 7; ++d) {
        auto& slot = rewardItems[d];
        slot.root = Child(kSlots[d]);
        slot.img = Get<Engine::Image>(slot.root.Get(), "Reward/Img");
        slot.text = Get<Engine::Text>(slot.root.Get(), "Reward/Text");
        if (SignIn::HasSecondPlace(int(d))) {
            slot.img2 = Get<Engine::Image>(slot.root.Get(), "Reward/Img2");
            slot.text2 = Get<Engine::Text>(slot.root.Get(), "Reward/Text2");
        }
    }
    // Connected before the early returns below, so the board can still be closed by a tap when
    // there is no sign-in day or table: the list is then empty and RewardOf returns nothing.
    OnClick<&DailySevenDaysRewardsUI::OnTap>(kTap);

    int signDays = Framework::DataMgr::SignDays();
    if (signDays < 1) return;
    auto table = Framework::ConfigMgr::GetAll<Config::PlayerSignConfig>();
    if (!table) return;
    playerSignList = *table;
    if (playerSignList.size() < 14)
        Engine::Log::Error("DailySevenDaysRewardsUI: the sign-in table has " + std::to_string(playerSignList.size()) +
                           " rows, not 14; later weeks use the first week's");
    today = SignIn::TodaySlot(signDays);
    for (int d = 0; d < 7; ++d) {
        if (auto* slot = rewardItems[size_t(d)].root.Get()) {
            auto state = SignIn::StateOf(d, today);
            // The names are those of the slot's child objects; exactly one state matches, so at
            // most one mark is visible.
            for (auto [name, s] : {std::pair{"Finish", SignIn::SlotState::Finish},
                                   std::pair{"Avaliable", SignIn::SlotState::Avaliable},
                                   std::pair{"Common", SignIn::SlotState::Common}})
                if (auto* mark = slot->Find(name)) mark->GetGameObject()->SetActive(state == s);
        }
        DrawSlot(d);
    }
}

std::optional<Config::RewardConfig> DailySevenDaysRewardsUI::RewardOf(int d) const {
    size_t row = SignIn::RowOf(d, Framework::DataMgr::SignDays(), playerSignList.size());
    // Covers an empty or short table: with 5 rows, slots 5 and 6 have no reward.
    if (row >= playerSignList.size()) return std::nullopt;
    return ShopSystem::GetRewardConfigByID(playerSignList[row].RewardId);
}

void DailySevenDaysRewardsUI::DrawSlot(int d) {
    auto& slot = rewardItems[size_t(d)];
    std::pair<Engine::Image*, Engine::Text*> places[2] = {{slot.img.Get(), slot.text.Get()},
                                                          {slot.img2.Get(), slot.text2.Get()}};
    bool second = SignIn::HasSecondPlace(d);
    // Clears the places first, so a slot without a reward, or with fewer counts than places, does
    // not keep the layout's sample picture and text.
    for (size_t i = 0; i < (second ? 2u : 1u); ++i) {
        if (places[i].first) places[i].first->SetSprite(nullptr);
        if (places[i].second) places[i].second->SetText("");
    }
    auto reward = RewardOf(d);
    if (!reward) return;
    auto shown = SignIn::Places(SignIn::Counts(*reward), second);
    // Places was given the same second flag, so it returns at most two entries and the index stays
    // inside the array.
    for (size_t i = 0; i < shown.size(); ++i) {
        auto [kind, count] = shown[i];
        if (places[i].first) places[i].first->SetSprite(propImages[size_t(kind)]);
        if (places[i].second) places[i].second->SetText("+" + std::to_string(count));
    }
}

void DailySevenDaysRewardsUI::OnTap() {
    // The flag is not reset, so one window hands out its reward at most once even if taps repeat.
    if (m_Tapped) return;
    m_Tapped = true;
    // The reward is copied into a local before the window is closed, and the dialog below is built
    // from that copy.
    auto reward = RewardOf(today);
    Framework::UIMgr::Close(*this);
    if (Framework::DataMgr::localData) Framework::DataMgr::localData->DailySignRefreshed = false;
    if (!reward) {
        // A board that cannot give today's reward must still let the player on.
        Engine::Log::Error("DailySevenDaysRewardsUI: no reward for sign-in slot " + std::to_string(today) +
                           "; the board closes without one");
        return;
    }
    std::optional<Framework::ItemData> bonus =
        Framework::ItemData(EItemType(reward->ADItem), reward->ADItemCount, true);
    Framework::CommonRewardDialog::Show(SignIn::Items(*reward), reward->Title, ItemSource::SignReward, bonus,
                                        ADLocation::SignVideo, std::nullopt);
}

}  // namespace Game
