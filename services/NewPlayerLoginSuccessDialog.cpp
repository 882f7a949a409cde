/*
 * Shows the first-connection reward and grants it on the button. The label and the grant both read
 * AccountLinkRules::FirstConnectionReward, so the amount shown is the amount handed over.
 */
#include "services/NewPlayerLoginSuccessDialog.h"

#include "features/CommonRewardDialog.h"
#include "framework/UIMgr.h"
#include "services/AccountLinkRules.h"

void NewPlayerLoginSuccessDialog::OnCreatedAsync(const Framework::Args&) {
    // A layout without this label still opens, just without the amount.
    if (auto* coins = Child(kCoinCount))
        coins->SetText("+" + std::to_string(AccountLinkRules::FirstConnectionReward().CoinCount));
    OnClick<&NewPlayerLoginSuccessDialog::OnGetClick>(kGet);
}

void NewPlayerLoginSuccessDialog::OnGetClick() {
    auto reward = AccountLinkRules::FirstConnectionReward();
    Framework::CommonRewardDialog::Show({Framework::ItemData(EItemType::Coin, reward.CoinCount)}, reward.Title,
                                        ItemSource::Login, std::nullopt, ADLocation::None, std::nullopt);
    Framework::UIMgr::Close<NewPlayerLoginSuccessDialog>();
}
