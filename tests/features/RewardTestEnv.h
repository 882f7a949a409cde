#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/CommonRewardDialog.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/UIMgr.h"
#include "platform/RemoteConfigFake.h"
#include "services/ADMgr.h"
#include "tests/support/ScriptedAds.h"
#include "tests/framework/ui/UITestEnv.h"

// The window manager's test setting plus the player's data and the shipped tables, for the reward
// dialog and the windows that open it.
class RewardTestEnv : public UITestEnv {
protected:
    void SetUp() override {
        UITestEnv::SetUp();
        if (HasFatalFailure()) return;
        InstallStore();
        Framework::DataMgr::Init();
        Platform::RemoteConfig::Install(std::make_unique<Platform::RemoteConfigFake>());
        auto init = Framework::ConfigMgr::Init();
        RunUntilDone(init);
        init.Result();
        Frames(5);
    }
    // The ad manager over the scripted service with these placements open (every one when none is
    // given) and a rewarded and an interstitial ad loaded; a shown ad is watched to the end.
    Platform::AdMediationFake& AdsReady(std::vector<ADLocation> open = {}) {
        if (open.empty())
            for (int id = 1; id <= 12; ++id) open.push_back(ADLocation(id));
        std::vector<Config::ADConfig> rows;
        for (auto location : open) rows.push_back(TestSupport::OpenAdRow(location));
        auto& ads = TestSupport::StartScriptedAds(&rows);
        Frames(2);
        TestSupport::MakeAdReady(ads, AdType::Reward);
        TestSupport::MakeAdReady(ads, AdType::Interstitial);
        return ads;
    }

    // Before the player's data is read: a test that restarts on kept data installs its file here.
    virtual void InstallStore() {}

    using Dialog = Framework::CommonRewardDialog;
    static std::vector<std::shared_ptr<Dialog>> Dialogs() {
        std::vector<std::shared_ptr<Dialog>> out;
        for (auto& ui : Framework::UIMgr::All(std::type_index(typeid(Dialog))))
            out.push_back(std::dynamic_pointer_cast<Dialog>(ui));
        return out;
    }
    static int OpenDialogs() { return Framework::UIMgr::Count<Dialog>(); }
    static const std::vector<Framework::PendingReward>& Stored() {
        return Framework::DataMgr::localData->PendingRewards.Value();
    }
    static Engine::Transform* Find(const std::shared_ptr<Framework::BaseObject>& ui, const char* path) {
        auto* root = ui ? ui->transform() : nullptr;
        return root ? root->Find(path) : nullptr;
    }
    static bool Active(const std::shared_ptr<Framework::BaseObject>& ui, const char* path) {
        auto* t = Find(ui, path);
        return t && t->GetGameObject()->ActiveInHierarchy();
    }
    static std::string TextAt(const std::shared_ptr<Framework::BaseObject>& ui, const char* path) {
        auto* t = Find(ui, path);
        auto* text = t ? t->GetComponent<Engine::Text>() : nullptr;
        return text ? text->PlainText() : std::string();
    }
    // Presses a button the way its click would (interactable or not is the button's business).
    static bool Press(const std::shared_ptr<Framework::BaseObject>& ui, const char* path) {
        auto* t = Find(ui, path);
        auto* button = t ? t->GetComponent<Engine::Button>() : nullptr;
        if (!button || !t->GetGameObject()->ActiveInHierarchy()) return false;
        button->onClick.Invoke();
        return true;
    }
    static void Claim(const std::shared_ptr<Framework::BaseObject>& ui) {
        ASSERT_TRUE(Press(ui, "Content/UI/Btn/CommonBtn/BtnPress")) << "no claim button to press";
    }
    // The oldest open UI of type T once its view exists (null when none comes within the limit).
    template <class T>
    std::shared_ptr<T> WaitOpen(double limitSeconds = 6) {
        RunUntil([] {
            auto ui = Framework::UIMgr::Get<T>();
            return ui && ui->transform();
        }, limitSeconds);
        auto ui = Framework::UIMgr::Get<T>();
        return ui && ui->transform() ? ui : nullptr;
    }
    static int Count(EItemType type) { return Framework::ItemMgr::GetItemCountByType(type); }
};
