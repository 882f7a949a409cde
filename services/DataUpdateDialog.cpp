/*
 * Lets the player choose between the local and the cloud record and carries the choice out.
 * Opening stores both records and fills the table; pressing a side only marks it and raises the
 * panel, and Confirm does the work. The cloud side replaces the online data and loads the home
 * scene again, while the local side is uploaded, with a failure notice if that does not succeed.
 */
#include "services/DataUpdateDialog.h"

#include "engine/runtime/Log.h"
#include "features/HomeScene.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LoadingUI.h"
#include "framework/Logger.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/AccountLinkRules.h"
#include "services/BQReport.h"
#include "services/DataUpdateFailDialog.h"

using Framework::DataMgr;
using Framework::ItemMgr;

namespace {
void Click() { Framework::SoundMgr::PlaySFX("Home/btn_normal.wav"); }
void Show(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void DataUpdateDialog::OnCreatedAsync(const Framework::Args& args) {
    if (args.size() != 2) return;
    auto* record = Arg<std::shared_ptr<Framework::OnlineData>>(args, 0, "cloud record");
    auto* type = Arg<DataUpdateType>(args, 1, "type");
    if (!record || !*record || !type) {
        Engine::Log::Warning("DataUpdateDialog: opened without a cloud record; it does nothing");
        return;
    }
    cloudData = *record;
    updateType = *type;
    // A copy rather than the live record, so the sync report can still give the local values after
    // Confirm has replaced the online data. It stays null when there is no online data, and Fill
    // then counts the local level as 0.
    if (DataMgr::GetOnlineData()) localData = std::make_shared<Framework::OnlineData>(*DataMgr::GetOnlineData());
    OnClick<&DataUpdateDialog::OnLocalClick>(kLocalBtn);
    OnClick<&DataUpdateDialog::OnCloudClick>(kCloudBtn);
    OnClick<&DataUpdateDialog::OnConfirmClick>(kConfirmBtn);
    OnClick<&DataUpdateDialog::OnLaterClick>(kLaterBtn);
    Show(Child(kCloudGray), false);
    Show(Child(kLocalGray), false);
    Fill();
}

void DataUpdateDialog::Fill() {
    using namespace AccountLinkRules;
    auto& cloud = *cloudData;
    int localLevel = localData ? HighestLevel(*localData) : 0;
    int cloudLevel = HighestLevel(cloud);
    Show(Child(kLocalStar), cloudLevel < localLevel);
    // A tie goes to the cloud: with 12 on both sides the first test is false and only the cloud
    // star shows, while local 13 against cloud 12 moves it to the local side.
    Show(Child(kCloudStar), !(cloudLevel < localLevel));
    // The order must match kLocalTexts, because the loop below pairs values and texts by index.
    // These values are the live ones from DataMgr and ItemMgr, except the level, which comes from
    // the copied record.
    const std::array<std::string, 9> local{CountryName(DataMgr::GameCountryId()),
                                           CityName(DataMgr::GameCityId()),
                                           std::to_string(localLevel),
                                           std::to_string(ItemMgr::GetItemCountByType(EItemType::BrainPower)),
                                           std::to_string(ItemMgr::GetItemCountByType(EItemType::Coin)),
                                           std::to_string(ItemMgr::GetItemCountByType(EItemType::Finger)),
                                           std::to_string(ItemMgr::GetItemCountByType(EItemType::Bulb)),
                                           std::to_string(ItemMgr::GetItemCountByType(EItemType::Lightning)),
                                           std::to_string(ItemMgr::GetItemCountByType(EItemType::Bee))};
    const std::array<std::string, 9> remote{CountryName(cloud.GameCountryId), CityName(cloud.GameCityId),
                                            std::to_string(cloudLevel),       std::to_string(cloud.BrainPower),
                                            std::to_string(cloud.Coin),       std::to_string(cloud.Finger),
                                            std::to_string(cloud.Bulb),       std::to_string(cloud.Lightning),
                                            std::to_string(cloud.Bee)};
    for (size_t i = 0; i < 9; ++i) {
        if (auto* t = Child(kLocalTexts[i])) t->SetText(local[i]);
        if (auto* t = Child(kCloudTexts[i])) t->SetText(remote[i]);
    }
}

void DataUpdateDialog::PopUp(DataLocation side) {
    // Counting up cancels a HideReconfirm that is still waiting; it would otherwise switch off the
    // panel raised here.
    ++m_PopUps;
    if (auto* panel = Child(kReconfirm)) {
        panel->GetGameObject()->SetActive(true);
        panel->SetTrigger("pop_up");
    }
    if (auto* text = Child(kReconfirmText)) text->SetText(AccountLinkRules::ConfirmText(side));
    choice = side;
    // The side that was not picked is greyed, so picking the other one later swaps the two covers.
    Show(Child(kCloudGray), side == DataLocation::LOCAL);
    Show(Child(kLocalGray), side == DataLocation::CLOUD);
}

void DataUpdateDialog::OnLocalClick() {
    Click();
    PopUp(DataLocation::LOCAL);
}

void DataUpdateDialog::OnCloudClick() {
    Click();
    PopUp(DataLocation::CLOUD);
}

void DataUpdateDialog::OnLaterClick() {
    Click();
    if (auto* panel = Child(kReconfirm)) panel->SetTrigger("disappear");
    Show(Child(kCloudGray), false);
    Show(Child(kLocalGray), false);
    HideReconfirm().Forget();
}

// The panel stays tappable while it is active: it goes once its disappearing has played, unless
// a side was pressed again meanwhile.
Engine::Task<void> DataUpdateDialog::HideReconfirm() {
    // If the count is 1 when Later is pressed and a side is pressed within the 300 of the delay,
    // it becomes 2, the comparison fails and the panel stays up.
    const int popUps = m_PopUps;
    co_await Engine::Delay(300);
    if (popUps != m_PopUps) co_return;
    if (auto* panel = Child(kReconfirm)) panel->GetGameObject()->SetActive(false);
}

void DataUpdateDialog::OnConfirmClick() {
    Click();
    if (!cloudData) return;
    Confirm(choice, updateType, cloudData, localData).Forget();
}

// The common end of a successful login for either choice. Both records are passed in because the
// sync row reports the two sides as they stood before the choice, next to the side that won.
void DataUpdateDialog::LoginSuccess(DataLocation choice, Framework::OnlineData& local, Framework::OnlineData& cloud) {
    if (auto* world = Game::SystemManager::ThemedPuzzleSystem()) world->loginState = 2;
    BQReport::SyncInfo(local, cloud, "LOGIN", AccountLinkRules::LocationName(choice));
    BQReport::LoginInfo("in");
    Framework::SceneMgr::ChangeScene<HomeScene>(LoadingType::Normal).Forget();
}

// Static, with the shared pointers taken by value: the coroutine owns its records across the
// upload, even if the dialog that started it is closed meanwhile.
Engine::Task<void> DataUpdateDialog::Confirm(DataLocation choice, DataUpdateType type,
                                             std::shared_ptr<Framework::OnlineData> cloud,
                                             std::shared_ptr<Framework::OnlineData> local) {
    if (!cloud) co_return;
    // The reports below take references, so a missing local record is replaced by a default one.
    if (!local) local = std::make_shared<Framework::OnlineData>();
    if (choice == DataLocation::CLOUD) {
        // Hands over a new copy, so the online data does not share an object with the cloud record
        // that is reported next.
        DataMgr::SetOnlineData(std::make_shared<Framework::OnlineData>(*cloud));
        if (type == DataUpdateType::LOGIN) {
            LoginSuccess(choice, *local, *cloud);
        } else {
            BQReport::SyncInfo(*local, *cloud, "OPENAPP", "CLOUD");
            Framework::UIMgr::Close<DataUpdateDialog>();
            Framework::SceneMgr::ChangeScene<HomeScene>(LoadingType::Normal).Forget();
        }
        co_return;
    }
    Game::LoadingUI::Block(true, 0, false, 0);
    bool uploaded = false;
    // An exception counts as a failed upload. Since the callers use Forget and await nothing,
    // catching it here lets the failure branches below still run.
    try {
        uploaded = co_await DataMgr::SaveAsync();
    } catch (const std::exception& e) {
        Framework::Logger::LogException(e);
        uploaded = false;
    }
    if (type == DataUpdateType::LOGIN) {
        if (uploaded) {
            LoginSuccess(choice, *local, *cloud);
            co_return;
        }
        // After a failed login the chooser goes away too; the way back is the notice's OK, which
        // opens SyncDataDialogUI.
        Framework::UIMgr::Close<DataUpdateDialog>();
        Framework::UIMgr::Open<DataUpdateFailDialog>(DataUpdateType::LOGIN, DataMgr::PlatformType());
        Game::LoadingUI::UnBlock();
        co_return;
    }
    if (uploaded) {
        // The local data stays in use, so this branch closes the chooser without changing the
        // scene, unlike the cloud choice.
        BQReport::SyncInfo(*local, *cloud, "OPENAPP", "LOCAL");
        Framework::UIMgr::Close<DataUpdateDialog>();
        Game::LoadingUI::UnBlock();
        co_return;
    }
    // The chooser is left open under the notice, so the player can confirm again or pick the other
    // side.
    Framework::UIMgr::Open<DataUpdateFailDialog>(DataUpdateType::OPENAPP, DataMgr::PlatformType());
    Game::LoadingUI::UnBlock();
}
