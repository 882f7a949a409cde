/*
 * Drives the settings window and the privacy notice through their buttons and checks what reaches
 * the stored data, the sound manager, the clipboard, opened links, the store and the reported game
 * position. Most tests use Press, which invokes a button's click directly; the last one taps
 * through the screen instead, to prove that the controls can be hit where they are drawn. Stored
 * values and the game position are set before the action under test, so that the change seen
 * afterwards can only come from it.
 */
#include <gtest/gtest.h>

#include "board/HowToPlayDialogUI.h"
#include "engine/anim/Animator.h"
#include "features/EmailDialog.h"
#include "features/PurchaseMgr.h"
#include "features/SettingUI.h"
#include "framework/UITips.h"
#include "platform/Clipboard.h"
#include "platform/StoreService.h"
#include "services/AccountDeleteDialog.h"
#include "services/BQReport.h"
#include "tests/features/MailTestEnv.h"

using Framework::DataMgr;
using Framework::UIMgr;
using Game::PrivacyPolicyDialogUI;
using Game::SettingUI;

namespace {

constexpr const char* kClick = "Home/btn_normal.wav";
// These name the nodes that carry a switch's animator. The button to press is their BG child.
constexpr const char* kMusicSwitch = "Content/BaseSetting/ToggleButtons/Music/Music";
constexpr const char* kSoundSwitch = "Content/BaseSetting/ToggleButtons/Sound/Sound";

class SettingsTest : public MailTestEnv {
protected:
    // This hook runs before the player's data is read, so the id is in place when the data loads.
    // Its 16 characters are long enough to be shortened on screen.
    void InstallStore() override { Framework::PrefUtil::SetString("PlatformUtil.userID", "0123456789abcdef"); }
    std::shared_ptr<SettingUI> Open() {
        UIMgr::Open<SettingUI>();
        auto ui = WaitOpen<SettingUI>();
        Frames(2);
        return ui;
    }
    // Gives an empty string when the node or its animator is not found, so a wrong path fails the
    // comparison with "On" or "Off" instead of crashing.
    static std::string State(const std::shared_ptr<SettingUI>& ui, const char* path) {
        auto* t = Find(ui, path);
        auto* a = t ? t->GetComponent<Engine::Animator>() : nullptr;
        return a ? a->GetCurrentAnimatorStateInfo().name : "";
    }
};

TEST_F(SettingsTest, TheSwitchesShowTheStoredValuesAndFlipThem) {
    // Set before the window opens, because the switch has to show the stored value from the start.
    DataMgr::localData->SkipFilledCell = true;
    auto ui = Open();
    ASSERT_TRUE(ui);
    EXPECT_EQ(State(ui, kMusicSwitch), "On");
    EXPECT_EQ(State(ui, "Content/BaseSetting/ToggleButtons/SkipCell/SkipCell"), "On");

    // Sound effects: the click is heard switching them off, not switching them on.
    int clicks = Played(kClick);
    ASSERT_TRUE(Press(ui, "Content/BaseSetting/ToggleButtons/Sound/Sound/BG"));
    EXPECT_FALSE(DataMgr::localData->SFX.Value());
    Frames(3);
    EXPECT_EQ(Played(kClick), clicks + 1);
    // The stored value flips at once, but the animator needs this time to arrive in its new state.
    RunFor(0.5);
    EXPECT_EQ(State(ui, kSoundSwitch), "Off");
    ASSERT_TRUE(Press(ui, "Content/BaseSetting/ToggleButtons/Sound/Sound/BG"));
    EXPECT_TRUE(DataMgr::localData->SFX.Value());
    Frames(3);
    EXPECT_EQ(Played(kClick), clicks + 1);
    RunFor(0.5);
    EXPECT_EQ(State(ui, kSoundSwitch), "On");

    // Music off pauses it; on starts the home music whatever played before.
    Framework::SoundMgr::PlayMusic("Bgm/other.wav");
    ASSERT_TRUE(Press(ui, "Content/BaseSetting/ToggleButtons/Music/Music/BG"));
    EXPECT_FALSE(DataMgr::localData->Music.Value());
    EXPECT_FALSE(Framework::SoundMgr::MusicSource()->IsPlaying());
    int homeMusic = Played("Bgm/common_hm.wav");
    ASSERT_TRUE(Press(ui, "Content/BaseSetting/ToggleButtons/Music/Music/BG"));
    EXPECT_TRUE(DataMgr::localData->Music.Value());
    Frames(3);
    EXPECT_EQ(Played("Bgm/common_hm.wav"), homeMusic + 1);

    ASSERT_TRUE(Press(ui, "Content/BaseSetting/ToggleButtons/SkipCell/SkipCell/BG"));
    EXPECT_FALSE(DataMgr::localData->SkipFilledCell.Value());
    // The default passed here is true, so a value that had not been written would read as true and
    // fail.
    EXPECT_EQ(Framework::PrefUtil::GetBool("LocalData.SkipFilledCell", true), false) << "stored at once";
}

TEST_F(SettingsTest, TheIdTheVersionAndTheHiddenRows) {
    auto ui = Open();
    ASSERT_TRUE(ui);
    // Only the first 12 of the 16 characters are shown, followed by three dots.
    EXPECT_EQ(TextAt(ui, "Content/PlayerLoginID/BtnPress/Text_LoginID"), "USER ID: 0123456789ab...");
    EXPECT_EQ(TextAt(ui, "Content/Version"), "Version 1.1.9");
    for (auto* row : {"Content/ButtonList/SaveButton", "Content/ButtonList/fbBtn", "Content/ButtonList/appleBtn",
                      "Content/ButtonList/googleBtn"})
        EXPECT_FALSE(Active(ui, row)) << row;

    ASSERT_TRUE(Press(ui, "Content/PlayerLoginID/BtnPress"));
    EXPECT_EQ(Platform::Clipboard::Get().GetText(), "0123456789abcdef") << "the whole id";
    EXPECT_EQ(UIMgr::Count<Framework::UITips>(), 1);

    ASSERT_TRUE(Press(ui, "Content/ButtonList/EmailButton/BtnPress"));
    ASSERT_FALSE(fakes.urls->Opened().empty());
    const std::string link = fakes.urls->Opened().back();
    // A search that starts at position 0 and cannot go further makes this a prefix test.
    EXPECT_EQ(link.rfind("mailto:support@example.invalid?subject=&body=", 0), 0u) << link;
    EXPECT_EQ(link.find(' '), std::string::npos) << "percent-encoded: " << link;

    // The rows that open other windows leave the settings open beneath them.
    ASSERT_TRUE(Press(ui, "Content/ButtonList/HowToPlayButton/BtnPress"));
    ASSERT_TRUE(Press(ui, "Content/ButtonList/GameEmailButton/BtnPress"));
    ASSERT_TRUE(Press(ui, "Content/ButtonList/DeleteAccont/BtnPress"));
    Frames(3);
    EXPECT_EQ(UIMgr::Count<HowToPlayDialogUI>(), 1);
    EXPECT_EQ(UIMgr::Count<Game::EmailDialog>(), 1);
    EXPECT_EQ(UIMgr::Count<AccountDeleteDialog>(), 1);
    EXPECT_EQ(UIMgr::Count<SettingUI>(), 1);

    // Starting from another position makes the Home seen after the close button proof that closing
    // sets it.
    BQReport::SetGamePosition(GamePosition::Reward);
    ASSERT_TRUE(Press(ui, "Content/Close/CloseBtn/BtnPress"));
    EXPECT_EQ(BQReport::gamePosition(), GamePosition::Home);
    EXPECT_TRUE(RunUntil([] { return UIMgr::Count<SettingUI>() == 0; }));
}

TEST_F(SettingsTest, ThePrivacyNoticeAndTheSettingsReplaceEachOther) {
    auto ui = Open();
    ASSERT_TRUE(ui);
    BQReport::SetGamePosition(GamePosition::Reward);
    ASSERT_TRUE(Press(ui, "Content/Text_Private"));
    auto notice = WaitOpen<PrivacyPolicyDialogUI>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(UIMgr::Count<SettingUI>(), 0);
    EXPECT_EQ(BQReport::gamePosition(), GamePosition::Reward) << "leaving for the notice is no close";

    ASSERT_TRUE(Press(notice, "Content/TapHere/BtnPress"));
    EXPECT_EQ(fakes.urls->Opened().back(), "https://www.example.invalid/privacy");
    EXPECT_EQ(UIMgr::Count<PrivacyPolicyDialogUI>(), 1) << "the notice stays open";

    // Both buttons lead back to the settings. Each pass reopens the notice for the next one, so
    // the variable has to be renewed; the old notice must be gone by then, since WaitOpen would
    // return the older of two.
    for (auto* leave : {"Content/CloseBtn/BtnPress", "Content/OKBtn/BtnPress"}) {
        SCOPED_TRACE(leave);
        ASSERT_TRUE(Press(notice, leave));
        auto again = WaitOpen<SettingUI>();
        ASSERT_TRUE(again);
        EXPECT_TRUE(RunUntil([] { return UIMgr::Count<PrivacyPolicyDialogUI>() == 0; }));
        ASSERT_TRUE(Press(again, "Content/Text_Private"));
        notice = WaitOpen<PrivacyPolicyDialogUI>();
        ASSERT_TRUE(notice);
    }
}

TEST_F(SettingsTest, RestoreReachesTheStore) {
    auto fake = std::make_unique<Platform::StoreFake>();
    // The pointer is taken before the move, since Install takes over the owner and the test still
    // has to fill in what can be restored.
    auto* store = fake.get();
    Platform::StoreService::Install(std::move(fake));
    store->restorable = {"clueway.noads"};
    // Runs after the fake store is installed and filled, so the purchase manager starts up against
    // it.
    Framework::PurchaseMgr::Init();
    Frames(60);
    auto ui = Open();
    ASSERT_TRUE(ui);
    int clicks = Played(kClick);
    ASSERT_TRUE(Press(ui, "Content/ButtonList/RestoreBtn/BtnPress"));
    Frames(3);
    // A restored purchase arrives as a pending reward with one RemoveAD item.
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].items, (std::vector<ItemData>{{EItemType::RemoveAD, 1}}));
    EXPECT_EQ(Played(kClick), clicks) << "no click for the restore";
    // Takes the fake out again, so later tests do not find it installed.
    Platform::StoreService::Install(nullptr);
}

TEST_F(SettingsTest, EveryShownControlCanBeTappedWhereItIsDrawn) {
    auto ui = Open();
    ASSERT_TRUE(ui);
    RunFor(0.5);  // the open animation
    // These paths begin with the window's own name, unlike those given to Press, which start below
    // its root. The privacy text comes last because it replaces the settings, and the loop ends
    // once the notice is open.
    for (auto* path : {"SettingUI/Content/BaseSetting/ToggleButtons/Music/Music/BG",
                       "SettingUI/Content/BaseSetting/ToggleButtons/Sound/Sound/BG",
                       "SettingUI/Content/BaseSetting/ToggleButtons/SkipCell/SkipCell/BG",
                       "SettingUI/Content/PlayerLoginID/BtnPress", "SettingUI/Content/ButtonList/EmailButton/BtnPress",
                       "SettingUI/Content/ButtonList/RestoreBtn/BtnPress", "SettingUI/Content/Text_Private"}) {
        auto tap = screen.Tap(path);
        EXPECT_TRUE(tap) << path << ": " << tap.reason;
        Frames(2);
        if (UIMgr::Count<PrivacyPolicyDialogUI>()) break;
    }
    EXPECT_EQ(UIMgr::Count<PrivacyPolicyDialogUI>(), 1);
    // Music starts switched on and is tapped once, so false means that the tap arrived.
    EXPECT_FALSE(DataMgr::localData->Music.Value()) << "the taps reached the switches";
}

}  // namespace
