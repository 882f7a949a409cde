#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/BaseWindow.h"
#include "framework/GameTypes.h"

// Shown at the start of an unstarted level: two extra bees for a rewarded video or for coins. The
// bees granted join the level's start bees ("OnGetExtraBee"); once taken on a level the offer does
// not come back to it, and its toggle keeps it away from every level for 12 hours.
class ThemedPuzzleCBBeeDialog : public Framework::BaseWindow {
public:
    template <class T>
    using P = Framework::ChildPath<T>;
    using GO = Engine::GameObject;
    static constexpr P<Engine::Button> kAdBtn{"Content/PictureQustion/Layout/AD_Btn/BtnPlay/BtnPress"};
    static constexpr P<Engine::Button> kCoinBtn{"Content/PictureQustion/Layout/Coin_Btn/BtnPlay/BtnPress"};
    static constexpr P<Engine::Button> kCloseBtn{"Content/CloseBtn/BtnPress"};
    static constexpr P<Engine::Text> kBeeCountTxt{"Content/PictureQustion/Bee/Text (TMP)"};
    static constexpr P<Engine::Text> kCoinCountTxt{
        "Content/PictureQustion/Layout/Coin_Btn/BtnPlay/BtnPress/Text (TMP)"};
    static constexpr P<Engine::Text> kDisableCountTxt{"Content/PictureQustion/Toggle/Text (TMP)"};
    static constexpr P<Engine::Text> kBeeTxt{"Content/PictureQustion/Text (TMP)"};
    static constexpr P<Engine::Toggle> kToggle{"Content/PictureQustion/Toggle"};
    static constexpr P<Engine::Text> kTopBeeCount{"Content/Top/ButtonBee/BtnPress/BeeConsume/Text_Num"};
    static constexpr P<GO> kCoinPosObj{"Content/Top/RubyBalanceSlider/CoinPos"};
    static constexpr P<GO> kTargetPosObj{"Content/PictureQustion/Layout/Coin_Btn/BtnPlay/BtnPress/Img_Coin"};
    static constexpr P<GO> kAdBtnObj{"Content/PictureQustion/Layout/AD_Btn"};
    static constexpr P<GO> kCoinBtnObj{"Content/PictureQustion/Layout/Coin_Btn"};
    static constexpr P<GO> kBlockObj{"Mask_Block"};
    static constexpr auto kPaths = std::tuple{
        kAdBtn,  kCoinBtn,     kCloseBtn,   kBeeCountTxt,  kCoinCountTxt, kDisableCountTxt, kBeeTxt,
        kToggle, kTopBeeCount, kCoinPosObj, kTargetPosObj, kAdBtnObj,     kCoinBtnObj,      kBlockObj};

    static constexpr int kExtraBees = 2;
    static constexpr int kCoinPrice = 25;
    static constexpr int kFlyingCoins = 6;

    std::string ResPath() const override { return "ThemedPuzzle/ThemePuzzleCBBeeDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    // Completed levels reach the remote value "CBBeeADIsOpen" / "CBBeeCoinIsOpen".
    static bool AdOpenLevel();
    static bool CoinOpenLevel();
    // A rewarded video may show at the mode's placement now (with its show chance).
    bool IsReadyAD() const;
    bool IsCanShowAD() const { return AdOpenLevel() && IsReadyAD(); }

    void AdBtnOnClick();
    void CoinBtnOnClick();
    void CloseBtnOnClick();
    // Starts the disable period when the toggle is on, then closes.
    void OnClose();
    void CheckToggle();
    // The level's entry turns true when it is there and false; a level never asked stays unmarked.
    static void SetUseCBBee(int level);

    // Makes count views of one template, one after another.
    static Engine::Task<std::vector<Engine::Ref<GO>>> LoadViews(std::string name, int count);
    static Engine::Routine FlyManyTogether(std::vector<Engine::Ref<GO>> views, Engine::Vector3 from,
                                           Engine::Vector3 to, int flyCount,
                                           std::function<void()> flyCallBack);

    int beeExtraCount = 0;
    int coinSpentCount = 0;
    int currentLevel = 0;
    bool adTag = false;
    bool coinTag = false;

private:
    void FindComponent();
    void SetUIData();
    void ShowBtnObj();
    static Engine::Task<void> FlyCoins(Engine::Vector3 from, Engine::Vector3 to, int level,
                                       std::function<void()> closeWindow);
    static GameMode Mode();
    // Funnel steps of levels 3 to 5.
    static void ReportStep(GameEventFunnel l3, GameEventFunnel l4, GameEventFunnel l5);

    Engine::Button *adBtn = nullptr, *coinBtn = nullptr, *closeBtn = nullptr;
    Engine::Text *beeCountTxt = nullptr, *coinCountTxt = nullptr, *disableCountTxt = nullptr,
                 *beeTxt = nullptr, *topBeeCount = nullptr;
    Engine::Toggle* toggle = nullptr;
    GO *coinPosObj = nullptr, *targetPosObj = nullptr, *adBtnObj = nullptr, *coinBtnObj = nullptr,
       *blockObj = nullptr;
    // Set once bees were granted (by either option) or the window began to close.
    bool m_Done = false;
};
