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
    auto* root = transform();
    if (auto* t = root->Find("Content/CommonBtn/BtnPress")) m_Claim = t->GetComponent<Engine::Button>();
    if (auto* b = m_Claim.Get()) b->onClick.Add(Engine::Delegate<void()>::Bind<&BackGiftDialog::OnClaim>(this));
    m_Row = ShopSystem::GetRewardConfigByID(8001);
    if (m_Row)
        if (auto* t = root->Find("Content/Coin/Text_Num"))
            if (auto* text = t->GetComponent<Engine::Text>()) text->SetText("+" + std::to_string(m_Row->CoinCount));
}

void BackGiftDialog::OnClaim() {
    if (m_Claimed) return;
    m_Claimed = true;
    auto& local = *Framework::DataMgr::localData;
    local.GetBackGiftTime = Engine::Time::Now();
    local.BackGiftState = 2;
    Framework::DataMgr::Save();
    if (m_Row) {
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

void BackGiftDialog::OnDestroy() {
    if (auto* b = m_Claim.Get()) b->onClick.RemoveObject(this);
}

}  // namespace Game
