/*
 * Declares a window that finds its widgets through compile-time child paths and keeps the player's
 * choice in one rules object. Each path constant pairs a place in the layout with the type
 * expected there, and kPaths gathers them into one list. The private pointers are the runtime side
 * of those paths and start out null. The click handlers are public, the steps behind them private,
 * and CheckBooster joins the two show flags with the state in book. Work that can wait, such as
 * Play and the image load, is declared as a coroutine.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "board/ThemedPuzzleLevel.h"
#include "config/ADConfig.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "framework/GameTypes.h"
#include "framework/events/Subscriptions.h"
#include "modes/CityRules.h"

// Shown before a level: the level's theme and up to two boosters, extra bees (for a video or for
// coins) and the lightning booster (free once, then an item or coins), switched on or off before
// Play. Play grants what was chosen and the window closes once every chosen booster is done.
class ThemePuzzleBoostersDialog : public Framework::BaseWindow {
public:
    // The type travels with the path, so a text path can't be mixed up with a button path. Two
    // paths of the same type can still be swapped without a compile error.
    template <class T>
    using P = Framework::ChildPath<T>;
    using GO = Engine::GameObject;
    static constexpr P<Engine::Text> kTopBeeNum{"Content/Top/ButtonBee/BtnPress/BeeConsume/Text_Num"};
    // Spaces and brackets belong to the object's name, so the string must match the layout
    // character for character.
    static constexpr P<Engine::Text> kBoosterBeeCount{"Content/Layout/BoostersBee/Bee/Text (TMP)"};
    static constexpr P<GO> kCoinPosObj{"Content/Top/RubyBalanceSlider/CoinPos"};
    static constexpr P<GO> kTargetPosObj{"Content/Layout/BoostersBee/Bee/BeeAni"};
    static constexpr P<GO> kLightTargetPosObj{"Content/Layout/BoostersLight/Light/LightAni"};
    // Parent of both kBeeBoosterObj and kLightningBoosterObj, so what is done to this object
    // reaches both rows.
    static constexpr P<GO> kAllBoosters{"Content/Layout"};
    // The spelling is part of the path string. kTextThemePic and kPic run through the same object,
    // so all three strings have to change together with the layout.
    static constexpr P<GO> kPictureQustion{"Content/PictureQustion"};
    static constexpr P<GO> kTextQuestion{"Content/TextQuestion"};
    static constexpr P<GO> kImgWatch{"Content/Layout/BoostersBee/Img_Watch"};
    static constexpr P<GO> kImgCoin{"Content/Layout/BoostersBee/Img_Coin"};
    static constexpr P<GO> kImgCoinBackground{"Content/Layout/BoostersBee/Image_1"};
    static constexpr P<GO> kImgBackGroundCommon{"Content/Layout/BoostersBee/Img_Common"};
    static constexpr P<GO> kImgBackGroundGold{"Content/Layout/BoostersBee/Img_Gold"};
    static constexpr P<GO> kPlayBtnAdObj{"Content/Play/BtnPlay/BtnPress/Img_Watch_1"};
    static constexpr P<GO> kLightCoinObj{"Content/Layout/BoostersLight/Coin"};
    static constexpr P<Engine::Animator> kBeeClickAnim{"Content/Layout/BoostersBee/BG"};
    static constexpr P<Engine::Animator> kLightningClickAnim{"Content/Layout/BoostersLight/BG"};
    static constexpr P<GO> kMaskObj{"Mask_Block"};
    // BG1 is the "on" button and BGOFF1 the "off" button in both rows. The bee pair is declared
    // off first and the lightning pair on first, so go by the name and not by the position when
    // copying one pair to the other.
    static constexpr P<Engine::Button> kBeeOffBtn{"Content/Layout/BoostersBee/Check/BGOFF1"};
    static constexpr P<Engine::Button> kBeeOnBtn{"Content/Layout/BoostersBee/Check/BG1"};
    static constexpr P<Engine::Button> kLightningOnBtn{"Content/Layout/BoostersLight/Check/BG1"};
    static constexpr P<Engine::Button> kLightningOffBtn{"Content/Layout/BoostersLight/Check/BGOFF1"};
    // kTopBeeNum and kBeeBtn lie below this object; renaming ButtonBee in the layout means editing
    // three strings.
    static constexpr P<GO> kBeeObj{"Content/Top/ButtonBee"};
    static constexpr P<GO> kHelpObj{"Content/Top/ButtonHelp"};
    static constexpr P<GO> kShopObj{"Content/Top/RubyBalanceSlider"};
    static constexpr P<Engine::Text> kTextThemePic{"Content/PictureQustion/Text (TMP)"};
    static constexpr P<Engine::Text> kTextTheme{"Content/TextQuestion/Text (TMP) (1)"};
    static constexpr P<Engine::Text> kBoosterBeeText{"Content/Layout/BoostersBee/Text (TMP) (1)"};
    static constexpr P<Engine::Animator> kAnimGuide{"Content"};
    // Sits on Check, the parent of the two bee switch buttons, while kBeeClickAnim sits on BG
    // beside it. They are two separate animators.
    static constexpr P<Engine::Animator> kAnimBeeSwitch{"Content/Layout/BoostersBee/Check"};
    static constexpr P<Engine::Animation> kAnimAdBee{"Content/Layout/BoostersBee/Bee/BeeAni/BeeFly"};
    static constexpr P<Engine::Button> kPlayBtn{"Content/Play/BtnPlay/BtnPress"};
    static constexpr P<Engine::Button> kHelpBtn{"Content/Top/ButtonHelp/BtnPress"};
    static constexpr P<Engine::Button> kBeeBtn{"Content/Top/ButtonBee/BtnPress"};
    static constexpr P<Engine::Image> kPic{"Content/PictureQustion/picture/Img_Mask/Img_Bitmap"};
    static constexpr P<GO> kBeeBoosterObj{"Content/Layout/BoostersBee"};
    static constexpr P<GO> kLightningBoosterObj{"Content/Layout/BoostersLight"};
    // Lies inside kRedPointObj, so the number belongs to the dot and has no place of its own
    // outside it.
    static constexpr P<Engine::Text> kLightningCountTxt{
        "Content/Layout/BoostersLight/Light/LightAni/Point/RedDotText/Img_Dot/Text"};
    static constexpr P<Engine::Text> kLightningTxt{"Content/Layout/BoostersLight/Img_Common/Text_Consume"};
    static constexpr P<Engine::Text> kLightningLetter{"Content/Layout/BoostersLight/Light/Text_Letter"};
    static constexpr P<Engine::Text> kChooseBoosterTxt{"Content/Text (TMP)"};
    static constexpr P<Engine::Animator> kAnimLightningSwitch{"Content/Layout/BoostersLight/Check"};
    static constexpr P<Engine::Text> kShopTxt{"Content/Top/RubyBalanceSlider/BtnPress/AniPack/Image/Text_coin"};
    static constexpr P<GO> kRedPointObj{"Content/Layout/BoostersLight/Light/LightAni/Point/RedDotText"};
    static constexpr P<Engine::Text> kTitleTxt{"Content/Text_Title"};
    // A tuple, because the entries differ in type and an array could not hold them. Each path
    // above appears here once; a new path has to be added by hand, as nothing in this class
    // notices when one is left out.
    static constexpr auto kPaths = std::tuple{
        kTopBeeNum,         kBoosterBeeCount,   kCoinPosObj,         kTargetPosObj,        kLightTargetPosObj,
        kAllBoosters,       kPictureQustion,    kTextQuestion,       kImgWatch,            kImgCoin,
        kImgCoinBackground, kImgBackGroundCommon, kImgBackGroundGold, kPlayBtnAdObj,       kLightCoinObj,
        kBeeClickAnim,      kLightningClickAnim, kMaskObj,           kBeeOffBtn,           kBeeOnBtn,
        kLightningOnBtn,    kLightningOffBtn,   kBeeObj,             kHelpObj,             kShopObj,
        kTextThemePic,      kTextTheme,         kBoosterBeeText,     kAnimGuide,           kAnimBeeSwitch,
        kAnimAdBee,         kPlayBtn,           kHelpBtn,            kBeeBtn,              kPic,
        kBeeBoosterObj,     kLightningBoosterObj, kLightningCountTxt, kLightningTxt,       kLightningLetter,
        kChooseBoosterTxt,  kAnimLightningSwitch, kShopTxt,          kRedPointObj,         kTitleTxt};

    std::string ResPath() const override { return "ThemedPuzzle/ThemePuzzleBoostersDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    // ---- the switches and Play
    void BeeOffBtnClick();
    void BeeOnBtnClick();
    void LightningOffBtnOnClick();
    void LightningOnBtnOnClick();
    void HelpBtnClick();
    void BeeBtnClick();
    void PlayBtnClick();
    // Worked out from book and the show flags on each call. No separate count is stored, so code
    // that changes a switch has no second value to keep in step.
    int CheckBooster() const { return book.Selected(canShowBeeBooster, canShowLightningBooster); }
    void ExitAnim();

    // ---- read by tests
    const CityRules::Boosters& Book() const { return book; }
    // Both flags start false, so until they are set CheckBooster asks book with neither booster on
    // show.
    bool canShowBeeBooster = false;
    bool canShowLightningBooster = false;
    int levelId = 0;
    int wordCount = 0;

    // Both prices are taken from CityRules, so a price is changed there and the dialog follows.
    static constexpr int coinNum = CityRules::kBeeCoins;
    static constexpr int lightningNum = CityRules::kLightningCoins;
    static constexpr int kFlyingCoins = 6;

private:
    void Bind();
    void CanShowBooster();
    void CanShowLightning();
    void CanShowGuide();
    void CanShowRedPointObj();
    void LoadLevelData();
    // The strings are taken by value because a coroutine copies such parameters into its own
    // frame. A reference could outlive the caller's string once the routine has been suspended.
    Engine::Routine LoadImage(std::string key, std::string shipped);
    void ShowDaily();
    void ChooseBoosterTxt();
    void RefreshPreLightning(EItemType type, int amount);
    void CanClose();
    Engine::Task<void> Play();
    // The flying coins, made one after the other through the asset system.
    static Engine::Task<std::vector<Engine::Ref<Engine::GameObject>>> LoadViews(std::string address, int count);
    // One pair of helpers serves both boosters, so the widgets come in as arguments. The "on"
    // button goes before the "off" button and both have the same type, so the compiler won't catch
    // a swap. For the bee the matching set is animBeeSwitch, beeOnBtn, beeOffBtn, beeClickAnim.
    void SwitchOn(Engine::Animator* sw, Engine::Button* on, Engine::Button* off, Engine::Animator* click);
    void SwitchOff(Engine::Animator* sw, Engine::Button* on, Engine::Button* off);
    // Static, so it has no dialog to work on and can't reach maskObj or any other member.
    static void Block(float seconds);
    static void RaiseSelected();

    CityRules::Boosters book;
    // Empty means there is no ad configuration; test it before reading, since dereferencing an
    // empty optional is undefined.
    std::optional<Config::ADConfig> curAD;
    // Shared ownership: a level from the fetcher's GetCachedLevel is the very object its cache
    // holds, so a change made through this pointer would show up for other users too.
    std::shared_ptr<ThemedPuzzleLevel> _levelEntity;
    GameMode m_Mode = GameMode::None;
    bool m_Playing = false;
    Engine::AssetHandle<Engine::Sprite> spriteHandle;
    Engine::Tween m_CountDown;
    Framework::Subscriptions m_ItemListener;

    // Plain pointers that start null and may be used only after the lookup has filled them.
    Engine::Text *topBeeNum = nullptr, *boosterBeeCount = nullptr, *textThemePic = nullptr, *textTheme = nullptr,
                 *boosterBeeText = nullptr, *lightningCountTxt = nullptr, *lightningTxt = nullptr,
                 *lightningLetter = nullptr, *chooseBoosterTxt = nullptr, *shopTxt = nullptr, *titleTxt = nullptr;
    GO *coinPosObj = nullptr, *targetPosObj = nullptr, *lightTargetPosObj = nullptr, *allBoosters = nullptr,
       *pictureQustion = nullptr, *textQuestion = nullptr, *img_Watch = nullptr, *img_Coin = nullptr,
       *img_CoinBackground = nullptr, *img_BackGroundCommon = nullptr, *img_BackGroundGold = nullptr,
       *playBtnAdObj = nullptr, *lightCoinObj = nullptr, *maskObj = nullptr, *beeObj = nullptr, *helpObj = nullptr,
       *shopObj = nullptr, *beeBoosterObj = nullptr, *lightningBoosterObj = nullptr, *redPointObj = nullptr;
    Engine::Animator *beeClickAnim = nullptr, *lightningClickAnim = nullptr, *animGuide = nullptr,
                     *animBeeSwitch = nullptr, *animLightningSwitch = nullptr;
    Engine::Animation* animAdBee = nullptr;
    // Only the four switch buttons are kept. kPlayBtn, kHelpBtn and kBeeBtn have a path but no
    // pointer here.
    Engine::Button *beeOffBtn = nullptr, *beeOnBtn = nullptr, *lightningOnBtn = nullptr, *lightningOffBtn = nullptr;
    Engine::Image* pic = nullptr;
};
