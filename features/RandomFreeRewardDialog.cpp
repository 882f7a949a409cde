/*
 * Offers a weighted random prize in exchange for watching a video. OnCreatedAsync draws the prize
 * once, from a reduced table during the first offers, and the player then either watches or
 * declines. OnWatch shows the ad and leaves the grant to PromoteVideoRewardDialog; OnDecline runs
 * the no-watch callback. m_Answered lets only one of the two take effect. The draw itself sits in
 * static functions that need no window.
 */
#include "features/RandomFreeRewardDialog.h"

#include <algorithm>
#include <climits>

#include "board/ThemedPuzzleLevelProgressData.h"
#include "engine/runtime/Log.h"
#include "features/PromoteVideoRewardDialog.h"
#include "framework/ConfigMgr.h"
#include "framework/CusRandom.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/ADMgr.h"

namespace Game {

// ---- the draw ------------------------------------------------------------------------------------

int64_t RandomFreeRewardDialog::WeightSum(const std::vector<Row>& rows) {
    // The sum is 64 bits wide because several large int weights would overflow an int. Negative
    // weights count as 0 here and in DrawIndex; both must agree, or a draw below the sum could
    // match no row.
    int64_t sum = 0;
    for (auto& row : rows) sum += std::max(row.Weight, 0);
    return sum;
}

// Walks the weights as adjoining half-open spans. Weights 5, 0, 3 give row 0 for r 0 to 4 and row
// 2 for r 5 to 7; r 8 gives none, and a row of weight 0 is never hit.
std::optional<size_t> RandomFreeRewardDialog::DrawIndex(const std::vector<Row>& rows, int64_t r) {
    int64_t t = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int64_t w = std::max(rows[i].Weight, 0);
        if (t <= r && r < t + w) return i;
        t += w;
    }
    return std::nullopt;
}

// With a zero sum r stays 0, which lies in no span, so the result is empty.
std::optional<RandomFreeRewardDialog::Row> RandomFreeRewardDialog::MultipleAwards(const std::vector<Row>& rows) {
    const int64_t sum = WeightSum(rows);
    int64_t r = 0;
    if (sum > 0 && sum <= INT_MAX) {
        r = Framework::CusRandom::RandomInt(int(sum));
    } else if (sum > INT_MAX) {
        // Beyond one draw's range: scale a draw over the whole sum.
        r = int64_t(double(Framework::CusRandom::RandomInt(INT_MAX)) / double(INT_MAX) * double(sum));
        // The last valid value is sum - 1; rounding in the double arithmetic must not push r past
        // it.
        r = std::min(r, sum - 1);
    }
    auto index = DrawIndex(rows, r);
    if (!index) return std::nullopt;
    return rows[*index];
}

// Filtering before the draw shares the chances out anew. With weights 10, 20, 30, 40 for rows 1 to
// 4, row 2 is drawn 20 times in 50 instead of 20 in 100.
std::vector<RandomFreeRewardDialog::Row> RandomFreeRewardDialog::InitialAwards(const std::vector<Row>& rows) {
    std::vector<Row> out;
    for (auto& row : rows)
        if (row.ID != 1 && row.ID != 4) out.push_back(row);
    return out;
}

std::shared_ptr<std::vector<RandomFreeRewardDialog::Row>> RandomFreeRewardDialog::GetRewardConfigList() {
    // An empty table is not cached, so a later call reads it again.
    if (rewardConfigList) return rewardConfigList;
    auto table = Framework::ConfigMgr::GetAll<Row>();
    if (table && !table->empty()) rewardConfigList = table;
    return rewardConfigList;
}

// ---- the window ----------------------------------------------------------------------------------

void RandomFreeRewardDialog::OnCreatedAsync(const Framework::Args& args) {
    Framework::SoundMgr::PlaySFX("Home/panel_show.wav");
    if (auto* at = Arg<ADLocation>(args, 0, "location")) location = *at;
    if (auto* watch = Arg<Action>(args, 1, "watchAdCallBack")) watchAdCallBack = *watch;
    if (auto* noWatch = Arg<Action>(args, 2, "noWatchAdCallBack")) noWatchAdCallBack = *noWatch;
    if (auto* gm = Arg<BaseGameManager*>(args, 3, "level controller")) _gameManager = *gm;
    FindComponent();

    config = GetRewardConfigList();
    std::vector<Row> rows = config ? *config : std::vector<Row>{};
    auto* local = Framework::DataMgr::localData.get();
    // Saved counts 0, 1 and 2 take the reduced draw; the fourth offer finds 3 and draws from all
    // rows. Without local data the full table is used.
    if (local && local->IngameRewardVideo.Value() < kFirstOffers) {
        auto& offers = local->IngameRewardVideo;
        for (auto& row : rows)
            if (row.ID == 4) {
                tmpConfig = row;
                break;
            }
        // Counted as it opens: a declined offer counts too.
        offers = offers.Value() + 1;
        m_item = MultipleAwards(InitialAwards(rows));
    } else {
        m_item = MultipleAwards(rows);
    }
    if (!m_item) Engine::Log::Warning("in-level video offer: no row can be drawn; the offer cannot be watched");
}

void RandomFreeRewardDialog::FindComponent() {
    clickBtn = OnClick<&RandomFreeRewardDialog::OnWatch>(kClickBtn);
    closeBtn = OnClick<&RandomFreeRewardDialog::OnDecline>(kCloseBtn);
}

// With no prize drawn only the watch button is disabled; m_Answered stays false, so the window can
// still be declined.
void RandomFreeRewardDialog::OnWatch() {
    if (!m_item) {
        if (auto* b = clickBtn.Get()) b->SetInteractable(false);
        return;
    }
    if (m_Answered) return;
    m_Answered = true;
    if (auto* world = SystemManager::ThemedPuzzleSystem())
        if (auto progress = world->GetThemedPuzzleLevelProgressData(world->currentLevelID)) ++progress->watchADCount;
    // Only these two locations run the watch callback, and they run it before the ad is shown.
    if (location == ADLocation::ClassicIngameRewardVideo || location == ADLocation::DailyThemeIngameRewardVideo)
        if (auto watch = std::exchange(watchAdCallBack, nullptr)) watch();
    // The window closes without waiting for the video, so the ad callback captures copies of the
    // prize and the controller reference, not this window.
    const Framework::ItemData prize(EItemType(m_item->RewardType), m_item->RewardCount, true);
    Engine::Ref<BaseGameManager> gameManager = _gameManager;
    // The prize follows the video's close, watched to its end or not.
    ADMgr::Show(AdType::Reward, location, nullptr, [prize, gameManager] {
        // A level left meanwhile still gets what needs no board (the window then flies nothing).
        BaseGameManager* gm = gameManager.Get();
        Framework::UIMgr::Open<PromoteVideoRewardDialog>(std::vector<Framework::ItemData>{prize}, gm);
    });
    Framework::UIMgr::Close(*this);
}

void RandomFreeRewardDialog::OnDecline() {
    if (m_Answered) return;
    m_Answered = true;
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    // The callback is moved out first, since the window's members may be gone after Close.
    auto noWatch = std::exchange(noWatchAdCallBack, nullptr);
    Framework::UIMgr::Close(*this);
    if (noWatch) noWatch();
}

void RandomFreeRewardDialog::OnDestroy() { Framework::SoundMgr::PlaySFX("Home/panel_close.wav"); }

}  // namespace Game
