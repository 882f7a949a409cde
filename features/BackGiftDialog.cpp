/*
 * Fills in the coin amount from a reward row when the window is created, and on the claim records
 * the gift as taken, saves, and passes the items to CommonRewardDialog, which does the granting.
 * The row is looked up once and kept in m_Row, so the amount shown is also the amount given.
 */
#include "features/BackGiftDialog.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "features/CommonRewardDialog.h"
#include "features/ShopSystem.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"

namespace Game {

void BackGiftDialog::OnCreatedAsync(const Framework::Args&) {
    OnClick<&BackGiftDialog::OnClaim>(kClaim);
    m_Row = ShopSystem::GetRewardConfigByID(8001);
    if (m_Row)
        if (auto* text = Child(kCoinText)) text->SetText("+" + std::to_string(m_Row->CoinCount));
}

void BackGiftDialog::OnClaim() {
    // A second press before the window is gone must not open a second reward.
    if (m_Claimed) return;
    m_Claimed = true;
    auto& local = *Framework::DataMgr::localData;
    local.GetBackGiftTime = Engine::Time::Now();
    local.BackGiftState = 2;
    Framework::DataMgr::Save();
    if (m_Row) {
        // No pending reward is passed, so Show stores this one as a new entry before its dialog
        // opens.
        Framework::CommonRewardDialog::Show({{EItemType::Timelimit8Bee, 1}, {EItemType::Coin, m_Row->CoinCount}},
                                            m_Row->Title, ItemSource::BackGift, std::nullopt, ADLocation::None,
                                            std::nullopt);
    } else {
        // Without its row there is no coin gift, but the free bees still start and the window goes.
        Engine::Log::Error("BackGiftDialog: no RewardConfig 8001; the free bees start without the coins");
    }
    Framework::UIMgr::Close(*this);
    EventUtil::EventDispatcher::TriggerEvent<>(GlobalEvents::RefreshBeeCountBar);
}

}  // namespace Game
