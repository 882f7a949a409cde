/*
 * Runs the window that offers the bee and lightning boosters before a level. OnCreatedAsync binds
 * the parts, fills `book` with the coin and item counts, works out from the game mode which
 * boosters are open and draws their switches. Switch clicks change only `book` and the pictures;
 * nothing is paid or granted until Play. Play then handles each chosen booster, by ad, coins, free
 * use or owned item, and each one reports its end through CanClose, which closes the window. Item
 * changes redraw the boosters until Play starts.
 */
#include "modes/ThemePuzzleBoostersDialog.h"

#include "board/HowToPlayDialogUI.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tweens.h"
#include "features/HoneyBeeDialogUI.h"
#include "features/ShopDialog.h"
#include "features/ShopSystem.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LoadingUI.h"
#include "framework/LocalData.h"
#include "framework/ResMgr.h"
#include "framework/RoutineManager.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/fly/CommonFlyTools.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/ADMgr.h"
#include "services/BQReport.h"

using Framework::ItemMgr;

namespace {

// Accepts null, so a part absent from the view is skipped. The compile-time branch is needed
// because a GameObject is switched directly while a component goes through its owner.
template <class T>
void Show(T* element, bool on) {
    if (!element) return;
    if constexpr (std::is_same_v<T, Engine::GameObject>) element->SetActive(on);
    else element->GetGameObject()->SetActive(on);
}
void Write(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
int Coins() { return ItemMgr::GetItemCountByType(EItemType::Coin); }
int LightningItems() { return ItemMgr::GetItemCountByType(EItemType::Lightning); }
// A missing animator counts as being in no state, so the callers go on and still switch the button
// objects.
bool IsIn(Engine::Animator* a, const char* state) { return a && a->GetCurrentAnimatorStateInfo().IsName(state); }

// The switch animations outlive the window on the process-wide runner, so they hold handles only.
Engine::Routine OffToOn(Engine::Ref<Engine::Animator> sw, Engine::Ref<Engine::GameObject> on, Engine::Ref<Engine::GameObject> off,
                        Engine::Ref<Engine::Animator> click, Engine::Ref<Engine::GameObject> adMark) {
    if (auto* a = sw.Get()) {
        a->SetBool("ON", false);
        a->SetBool("OFF", true);
    }
    if (auto* g = on.Get()) g->SetActive(true);
    if (auto* g = off.Get()) g->SetActive(false);
    // The button objects change at once, while the triggers wait 0.4 seconds. Each handle is
    // looked up again after the wait because the window may have closed meanwhile.
    co_await Engine::WaitSeconds{0.4};
    if (auto* a = sw.Get()) a->SetTrigger("OFFtoON");
    if (auto* a = click.Get()) a->SetTrigger("Click");
    // SwitchOn passes an empty handle when no ad is on offer, and then this does nothing.
    if (auto* g = adMark.Get()) g->SetActive(true);
}

Engine::Routine OnToOff(Engine::Ref<Engine::Animator> sw, Engine::Ref<Engine::GameObject> on, Engine::Ref<Engine::GameObject> off) {
    if (auto* a = sw.Get()) a->SetBool("ON", true);
    if (auto* g = on.Get()) g->SetActive(false);
    if (auto* g = off.Get()) g->SetActive(true);
    co_await Engine::WaitSeconds{0.4};
    if (auto* a = sw.Get()) a->SetTrigger("ONtoOFF");
}

Engine::GameObject* ObjOf(Engine::Button* b) { return b ? b->GetGameObject() : nullptr; }

// Flies the coins one after the other, then calls back.
Engine::Routine FlyManyTogether(std::vector<Engine::Ref<Engine::GameObject>> views, Engine::Vector3 from, Engine::Vector3 to,
                                std::function<void()> callback) {
    // Starts a coin every 0.06 seconds without waiting for the previous one to land. Ten views
    // take 0.6 seconds plus the closing 0.5, so the callback comes after about 1.1 seconds. It
    // also comes when the list is empty or a view is gone, so a caller waiting for it is not left
    // hanging.
    for (auto& view : views) {
        if (auto* v = view.Get()) CommonFlyTools::Instace().Fly(v, from, {to.x, to.y, 0}, 1, {});
        Framework::SoundMgr::PlaySFX("Home/fly_coin.wav", 1);
        co_await Engine::WaitSeconds{0.06};
    }
    co_await Engine::WaitSeconds{0.5};
    if (callback) callback();
}

Engine::Vector3 PositionOf(Engine::GameObject* go) { return go ? go->GetTransform()->Position() : Engine::Vector3{}; }

}  // namespace

void ThemePuzzleBoostersDialog::Block(float seconds) { Game::LoadingUI::Block(false, 0, true, seconds); }
// The window listens to this event itself, which is how a switch click refreshes the selection
// line through ChooseBoosterTxt.
void ThemePuzzleBoostersDialog::RaiseSelected() { EventUtil::EventDispatcher::TriggerEvent<>(GlobalEvents::SelectedBoosters); }

// Has to run before the first Show or Write, because those skip null parts silently and an unbound
// part would simply not change. The four switch buttons are kept since later code shows and hides
// them; help, bee and play need only their handlers.
void ThemePuzzleBoostersDialog::Bind() {
    topBeeNum = Child(kTopBeeNum), boosterBeeCount = Child(kBoosterBeeCount), coinPosObj = Child(kCoinPosObj);
    targetPosObj = Child(kTargetPosObj), lightTargetPosObj = Child(kLightTargetPosObj), allBoosters = Child(kAllBoosters);
    pictureQustion = Child(kPictureQustion), textQuestion = Child(kTextQuestion), img_Watch = Child(kImgWatch);
    img_Coin = Child(kImgCoin), img_CoinBackground = Child(kImgCoinBackground);
    img_BackGroundCommon = Child(kImgBackGroundCommon), img_BackGroundGold = Child(kImgBackGroundGold);
    playBtnAdObj = Child(kPlayBtnAdObj), lightCoinObj = Child(kLightCoinObj), beeClickAnim = Child(kBeeClickAnim);
    lightningClickAnim = Child(kLightningClickAnim), maskObj = Child(kMaskObj), beeObj = Child(kBeeObj);
    helpObj = Child(kHelpObj), shopObj = Child(kShopObj), textThemePic = Child(kTextThemePic), textTheme = Child(kTextTheme);
    boosterBeeText = Child(kBoosterBeeText), animGuide = Child(kAnimGuide), animBeeSwitch = Child(kAnimBeeSwitch);
    animAdBee = Child(kAnimAdBee), pic = Child(kPic), beeBoosterObj = Child(kBeeBoosterObj);
    lightningBoosterObj = Child(kLightningBoosterObj), lightningCountTxt = Child(kLightningCountTxt);
    lightningTxt = Child(kLightningTxt), lightningLetter = Child(kLightningLetter), chooseBoosterTxt = Child(kChooseBoosterTxt);
    animLightningSwitch = Child(kAnimLightningSwitch), shopTxt = Child(kShopTxt), redPointObj = Child(kRedPointObj);
    titleTxt = Child(kTitleTxt);
    beeOffBtn = OnClick<&ThemePuzzleBoostersDialog::BeeOffBtnClick>(kBeeOffBtn);
    beeOnBtn = OnClick<&ThemePuzzleBoostersDialog::BeeOnBtnClick>(kBeeOnBtn);
    lightningOffBtn = OnClick<&ThemePuzzleBoostersDialog::LightningOffBtnOnClick>(kLightningOffBtn);
    lightningOnBtn = OnClick<&ThemePuzzleBoostersDialog::LightningOnBtnOnClick>(kLightningOnBtn);
    OnClick<&ThemePuzzleBoostersDialog::HelpBtnClick>(kHelpBtn);
    OnClick<&ThemePuzzleBoostersDialog::BeeBtnClick>(kBeeBtn);
    OnClick<&ThemePuzzleBoostersDialog::PlayBtnClick>(kPlayBtn);
}

void ThemePuzzleBoostersDialog::OnCreatedAsync(const Framework::Args&) {
    Framework::SoundMgr::PlaySFX("Home/panel_show.wav", 1);
    Listen<&ThemePuzzleBoostersDialog::ChooseBoosterTxt>(GlobalEvents::SelectedBoosters);
    // Kept in a listener of its own so that Play can stop item updates early while the window's
    // other events go on.
    m_ItemListener.Add<&ThemePuzzleBoostersDialog::RefreshPreLightning>(GlobalEvents::OnItemNumChanged, this);
    Bind();

    // Everything optional starts hidden, and the steps below reveal what applies.
    for (auto* go : {allBoosters, playBtnAdObj, beeBoosterObj, lightningBoosterObj, maskObj, lightCoinObj}) Show(go, false);
    Show(chooseBoosterTxt, false);
    // The booster drawing works from these copies, so they must be filled before CanShowBooster
    // and CanShowLightning run. RefreshPreLightning renews them later.
    book.tmpCoin = Coins();
    book.lightningItems = LightningItems();
    auto& local = Framework::DataMgr::localData;
    book.noFreeLightning = local && local->NoFreeCBLightning.Value();

    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    m_Mode = world ? world->gameMode : GameMode::None;
    int placement = m_Mode == GameMode::Daily ? int(ADLocation::DailyThemeBeforeBeeVideo) : int(ADLocation::ClassicBeforeBeeVideo);
    // Takes the first row whose ID is the placement for this mode. Its BeginLevel feeds the bee
    // gate below; without a row the gate receives no level.
    if (auto rows = ShopSystem::GetADConfigList())
        for (auto& row : *rows)
            if (row.ID == placement) {
                curAD = row;
                break;
            }
    if (!curAD) Engine::Log::Error("ThemePuzzleBoostersDialog: no ad-placement row " + std::to_string(placement));

    if (m_Mode == GameMode::Main) {
        // Here levelId holds the number of completed levels, not the identifier of the level about
        // to start; LoadLevelData finds that one through currentLevelID.
        levelId = ThemedPuzzleSystem::GetCompleteLevelsCount();
        LoadLevelData();
        // Hides the bee entry for a beginner: the in-game bee guide is not done, at most one level
        // is completed and no bees are owned.
        if (local && !local->GuideBeeInGame.Value() && levelId <= 1 && ItemMgr::GetItemCountByType(EItemType::Bee) == 0)
            Show(beeObj, false);
    } else if (m_Mode == GameMode::Daily) {
        // The daily challenge's own count of completed levels is not kept yet: its gate sees none.
        levelId = 0;
        ShowDaily();
        Show(beeObj, true);
    }
    auto gates = CityRules::BoosterGates(levelId, curAD ? std::optional<int>(curAD->BeginLevel) : std::nullopt,
                                         Framework::ConfigMgr::GetConfig("CBLIsOpen").BooleanValue(),
                                         int(Framework::ConfigMgr::GetConfig("CBLBeginLevel").LongValue()));
    canShowBeeBooster = gates.bee;
    canShowLightningBooster = gates.lightning;
    // Must follow the mode branch, because it hides the bee entry that the daily branch has just
    // shown.
    CanShowGuide();
    CanShowRedPointObj();
    if (canShowBeeBooster || canShowLightningBooster) {
        Show(allBoosters, true);
        Show(chooseBoosterTxt, true);
        CanShowBooster();
        CanShowLightning();
    }
    // Called directly once, since drawing the boosters raises no SelectedBoosters event and the
    // line would otherwise keep its template text.
    ChooseBoosterTxt();
}

void ThemePuzzleBoostersDialog::LoadLevelData() {
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    _levelEntity = world ? world->GetPlayingPuzzleLevel(world->currentLevelID) : nullptr;
    if (!_levelEntity) {
        Engine::Log::Error("ThemePuzzleBoostersDialog: no playing copy of the current level");
        return;
    }
    // A theme is shown either as a picture with a caption or as text alone, depending on whether
    // the level names an image.
    if (_levelEntity->ThemeImage.empty()) {
        Show(pictureQustion, false);
        Show(textQuestion, true);
        Write(textTheme, _levelEntity->Theme);
    } else {
        Show(pictureQustion, true);
        Show(textQuestion, false);
        Write(textThemePic, _levelEntity->Theme);
        // The downloaded copy is keyed by level and version, the shipped one by image name alone.
        // Level 12, version 3 and image a.png give "12/3/a.png" and "CardImage/a.png".
        if (auto* view = transform())
            view->GetGameObject()->StartRoutine(LoadImage(std::to_string(_levelEntity->ID) + "/" + std::to_string(_levelEntity->version) +
                                                              "/" + _levelEntity->ThemeImage,
                                                          "CardImage/" + _levelEntity->ThemeImage));
    }
    // Counts the horizontal words, coloured ones included; CanShowLightning shows this number as
    // the letters revealed.
    for (auto& q : _levelEntity->Questions)
        if (q.Type == WordType::Horizontal || q.Type == WordType::HorizontalColored) ++wordCount;
}

Engine::Routine ThemePuzzleBoostersDialog::LoadImage(std::string key, std::string shipped) {
    // A sprite the fetcher already holds is preferred and set at once; the shipped asset is the
    // fallback. With neither, the picture keeps what the template gave it.
    if (auto sprite = Game::ThemePuzzleRemoteDataFetcher::GetSprite(key)) {
        if (pic) pic->SetSprite(sprite);
        co_return;
    }
    if (!Framework::ResMgr::AssetExists(shipped)) co_return;
    // The handle is a member, so it outlasts this routine instead of ending with it.
    spriteHandle = Framework::ResMgr::LoadAsync<Engine::Sprite>(shipped);
    while (!spriteHandle.IsDone()) co_await Engine::NextFrame{};
    // Several frames may have passed, and OnDestroy sets pic to null, so it is tested again before
    // use.
    if (pic && spriteHandle.Succeeded() && spriteHandle.Result()) pic->SetSprite(spriteHandle.Result());
}

void ThemePuzzleBoostersDialog::ShowDaily() {
    Show(pictureQustion, false);
    Show(textQuestion, true);
    Write(titleTxt, "CHALLENGE HIDDEN THEME");
    Write(textTheme, "Guess the hidden theme through the vertical words!");
}

void ThemePuzzleBoostersDialog::CanShowGuide() {
    auto& local = Framework::DataMgr::localData;
    // Until the first-enter guide is done, the bee, help and shop entries stay out of the way.
    if (local && !local->GuideFirstEnter.Value()) {
        Show(beeObj, false);
        Show(helpObj, false);
        Show(shopObj, false);
    }
}

void ThemePuzzleBoostersDialog::CanShowRedPointObj() { Show(redPointObj, LightningItems() > 0); }

// Runs at opening and again after each coin or lightning change, so it has to give the right
// picture from any earlier state. The gate comes first, which lets callers call it without
// checking.
void ThemePuzzleBoostersDialog::CanShowBooster() {
    if (!canShowBeeBooster) return;
    Block(0.6f);
    Show(beeBoosterObj, true);
    auto location = m_Mode == GameMode::Daily ? ADLocation::DailyThemeBeforeBeeVideo : ADLocation::ClassicBeforeBeeVideo;
    // Asked again on each draw because an ad can become available or run out while the window is
    // open. It is stored before DrawBee so that the draw and the later clicks work with the same
    // answer.
    book.canShowAD = ADMgr::CanShow(AdType::Reward, location, false);
    book.DrawBee();
    Write(boosterBeeCount, "Extra<size=60>" + std::to_string(book.beeNum) + "</size>");
    if (book.canShowAD) {
        if (animAdBee) animAdBee->Stop("BeeNoFly");
        Show(img_Watch, true), Show(img_BackGroundCommon, true);
        Show(img_Coin, false), Show(img_CoinBackground, false), Show(img_BackGroundGold, false);
        Write(boosterBeeText, "WATCH AD");
        if (boosterBeeText) boosterBeeText->SetColor(Engine::Color{1, 1, 1, 1});
    } else {
        // Without an ad the bee costs coins, and the label states the price; Play spends the same
        // coinNum.
        Write(boosterBeeText, "ONLY " + std::to_string(coinNum));
    }
    // The switch follows the book's state, so a redraw restores the position the book holds.
    if (book.beeIsOpened) SwitchOn(animBeeSwitch, beeOnBtn, beeOffBtn, beeClickAnim);
    else SwitchOff(animBeeSwitch, beeOnBtn, beeOffBtn);
}

void ThemePuzzleBoostersDialog::CanShowLightning() {
    if (!canShowLightningBooster) return;
    // Hidden first and shown again below only if the book asks for it, so a mark from an earlier
    // draw does not linger.
    Show(lightCoinObj, false);
    Block(0.6f);
    Show(lightningBoosterObj, true);
    Write(lightningLetter, "Show  <size=42>" + std::to_string(wordCount) + "</size>\nletters");
    Write(lightningCountTxt, std::to_string(book.lightningItems));
    Write(lightningTxt, book.LightningText());
    Show(lightCoinObj, book.LightningCoinShown());
    book.DrawLightning();
    if (book.lightningIsOpened) SwitchOn(animLightningSwitch, lightningOnBtn, lightningOffBtn, lightningClickAnim);
    else SwitchOff(animLightningSwitch, lightningOnBtn, lightningOffBtn);
}

void ThemePuzzleBoostersDialog::SwitchOn(Engine::Animator* sw, Engine::Button* on, Engine::Button* off, Engine::Animator* click) {
    // A redraw while the switch already rests in this state would replay the animation, so it
    // stops here.
    if (IsIn(sw, "ON")) return;
    // The ad mark on the Play button belongs to the bee alone; the lightning switch passes an
    // empty handle.
    Engine::Ref<Engine::GameObject> adMark = book.canShowAD && sw == animBeeSwitch ? playBtnAdObj : nullptr;
    RoutineManager::StartRoutineSingle(OffToOn(sw, ObjOf(on), ObjOf(off), click, adMark), {});
}

void ThemePuzzleBoostersDialog::SwitchOff(Engine::Animator* sw, Engine::Button* on, Engine::Button* off) {
    if (IsIn(sw, "OFF")) return;
    RoutineManager::StartRoutineSingle(OnToOff(sw, ObjOf(on), ObjOf(off)), {});
}

void ThemePuzzleBoostersDialog::ChooseBoosterTxt() {
    // The count of chosen boosters decides both the wording and the colour: green from one
    // upwards, white for none.
    int selected = CheckBooster();
    Write(chooseBoosterTxt, CityRules::SelectionLine(selected));
    if (chooseBoosterTxt) chooseBoosterTxt->SetColor(selected > 0 ? Engine::Color{0, 1, 0, 1} : Engine::Color{1, 1, 1, 1});
}

void ThemePuzzleBoostersDialog::RefreshPreLightning(EItemType type, int) {
    // Only these two counts are copied into the book, so a change of any other item needs no
    // redraw.
    if (type != EItemType::Lightning && type != EItemType::Coin) return;
    book.tmpCoin = Coins();
    book.lightningItems = LightningItems();
    CanShowBooster();
    CanShowLightning();
    CanShowRedPointObj();
}

// ---- the switch clicks ---------------------------------------------------------------------------

void ThemePuzzleBoostersDialog::BeeOnBtnClick() {
    Block(0.06f);
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav", 1);
    // The book is updated before RaiseSelected, because the listener counts the chosen boosters
    // from it.
    book.BeeOff();
    if (animBeeSwitch) animBeeSwitch->SetTrigger("ONtoOFF");
    Show(beeOnBtn, false), Show(beeOffBtn, true), Show(playBtnAdObj, false);
    RaiseSelected();
}

void ThemePuzzleBoostersDialog::BeeOffBtnClick() {
    Block(0.06f);
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav", 1);
    // A true result sends the player to the shop and leaves the switch pictures off. The buy entry
    // is set before the shop opens, so it is in place for whatever is bought there. A false result
    // flips the switch, with the ad mark if an ad pays for the bee.
    if (book.BeeOn()) {
        BQReport::SetUserBuyEntry(m_Mode == GameMode::Daily ? BQUserBuyEntry::DailyThemeBeforeBee : BQUserBuyEntry::ClassicBeforeBee);
        Framework::UIMgr::Open<Game::ShopDialog>();
    } else {
        if (book.canShowAD) Show(playBtnAdObj, true);
        if (beeClickAnim) beeClickAnim->SetTrigger("Click");
        if (animBeeSwitch) animBeeSwitch->SetTrigger("OFFtoON");
        Show(beeOffBtn, false), Show(beeOnBtn, true);
    }
    RaiseSelected();
}

void ThemePuzzleBoostersDialog::LightningOnBtnOnClick() {
    Block(0.06f);
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav", 1);
    book.LightningOff();
    if (animLightningSwitch) animLightningSwitch->SetTrigger("ONtoOFF");
    Show(lightningOnBtn, false), Show(lightningOffBtn, true);
    RaiseSelected();
}

void ThemePuzzleBoostersDialog::LightningOffBtnOnClick() {
    Block(0.06f);
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav", 1);
    // Works like the bee switch: true opens the shop and leaves the pictures alone, false turns
    // them on.
    if (book.LightningOn()) {
        Framework::UIMgr::Open<Game::ShopDialog>();
    } else {
        if (lightningClickAnim) lightningClickAnim->SetTrigger("Click");
        if (animLightningSwitch) animLightningSwitch->SetTrigger("OFFtoON");
        Show(lightningOffBtn, false), Show(lightningOnBtn, true);
    }
    RaiseSelected();
}

void ThemePuzzleBoostersDialog::HelpBtnClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav", 1);
    Framework::UIMgr::Open<HowToPlayDialogUI>();
}

void ThemePuzzleBoostersDialog::BeeBtnClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav", 1);
    Framework::UIMgr::Open<Game::HoneyBeeDialogUI>();
}

void ThemePuzzleBoostersDialog::ExitAnim() {
    if (animGuide) animGuide->SetTrigger("Guidehide");
    // The window is closed one frame later. The lambda captures nothing, so the routine stays
    // valid on the shared runner even if the window is gone by then.
    RoutineManager::StartRoutineSingle([]() -> Engine::Routine {
        co_await Engine::NextFrame{};
        Framework::UIMgr::Close<ThemePuzzleBoostersDialog>();
    }(), {});
}

// ---- Play ----------------------------------------------------------------------------------------

void ThemePuzzleBoostersDialog::PlayBtnClick() {
    // Blocks a second press, which would spend the coins or show the ad twice. The flag is not
    // cleared again, so one window plays once.
    if (m_Playing) return;
    m_Playing = true;
    Play().Forget();
}

// The address is taken by value because the coroutine keeps using it after suspending. Views load
// one after another, and the caller continues once the last is there.
Engine::Task<std::vector<Engine::Ref<Engine::GameObject>>> ThemePuzzleBoostersDialog::LoadViews(std::string address, int count) {
    std::vector<Engine::Ref<Engine::GameObject>> views;
    for (int i = 0; i < count; ++i) {
        auto view = co_await Framework::ResMgr::InstantiateAsync(address, nullptr);
        views.push_back(view);
    }
    co_return views;
}

Engine::Task<void> ThemePuzzleBoostersDialog::Play() {
    Show(maskObj, true);
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav", 1);
    // Must come before anything is spent or granted: those changes would otherwise call
    // RefreshPreLightning and redraw the switches in the middle of Play.
    m_ItemListener.Clear();
    bool daily = m_Mode == GameMode::Daily;
    // Copied out of the book so that the ad and flight callbacks can grant or announce the amount
    // without touching the window.
    int beeNum = book.beeNum;
    std::weak_ptr<const void> life = OwnerToken();
    // Marks one booster as finished and tries to close. The token is tested before `this` is used,
    // because a coin flight can end after the window has been destroyed.
    auto done = [this, life](bool bee) {
        if (life.expired()) return;
        (bee ? book.IsCanCloseBee : book.IsCanCloseLight) = true;
        CanClose();
    };

    // A booster counts only if its gate is open and its switch is on; the switch state alone could
    // be set for a booster that was not offered.
    bool beeOn = canShowBeeBooster && book.beeIsOpened;
    bool lightOn = canShowLightningBooster && book.lightningIsOpened;
    if (beeOn && book.canShowAD) {
        auto location = daily ? ADLocation::DailyThemeBeforeBeeVideo : ADLocation::ClassicBeforeBeeVideo;
        auto source = daily ? ItemSource::DailyThemeBeforeBeeVideo : ItemSource::ClassicBeforeBeeVideo;
        // The reward may come after the window has closed: it holds nothing of the window.
        ADMgr::Show(AdType::Reward, location, [beeNum, source] {
            ItemMgr::AddItem(EItemType::Bee, beeNum, source, true, true, true);
            EventUtil::EventDispatcher::TriggerEvent<int>(GlobalEvents::OnGetExtraBee, beeNum);
        }, {});
        // Does not wait for the ad to end. The window may close now, and the grant stays with the
        // callback above.
        done(true);
    } else if (beeOn) {
        auto& local = Framework::DataMgr::localData;
        int level = local ? local->LastEnterLevelID.Value() : 1;
        // The spend comes first and its result decides whether bees are granted, so a refusal
        // gives nothing away. The bee is marked done in that case too, or the window would stay
        // open under its mask.
        bool paid = ItemMgr::ConsumeItem(EItemType::Coin, coinNum, level, "", 0, daily ? "DailyBeforeBee" : "ClassicBeforeBee");
        if (!paid) {
            // A refused spend grants nothing.
            Engine::Log::Warning("ThemePuzzleBoostersDialog: the bee booster's coins could not be spent");
            done(true);
        } else {
            ItemMgr::AddItem(EItemType::Bee, beeNum, daily ? ItemSource::DailyThemeBeforeBeeCoin : ItemSource::ClassicBeforeBeeCoin,
                             true, true, true);
            // The grant is already booked here, while the counter should still show the old amount
            // as the coins fly. With 2 bees owned and 3 granted, bees is 5 and 2 is written;
            // OnGetExtraBee follows when the flight ends.
            int bees = ItemMgr::GetItemCountByType(EItemType::Bee);
            if (bees >= 2) Write(topBeeNum, std::to_string(bees - beeNum));
            auto views = co_await LoadViews("Basic/UIcoinFly", kFlyingCoins);
            RoutineManager::StartRoutineSingle(
                FlyManyTogether(views, PositionOf(coinPosObj), PositionOf(targetPosObj),
                                [beeNum, done] {
                                    EventUtil::EventDispatcher::TriggerEvent<int>(GlobalEvents::OnGetExtraBee, beeNum);
                                    done(true);
                                }),
                {});
        }
    }
    // With nothing chosen no branch calls done, so the window has to be closed here.
    if (!beeOn && !lightOn) {
        Framework::UIMgr::Close<ThemePuzzleBoostersDialog>();
        co_return;
    }
    if (!lightOn) co_return;
    auto& local = Framework::DataMgr::localData;
    // Uses the flag as it was when the window opened. The first use is free and sets the saved
    // flag, so the next window no longer offers it free.
    if (!book.noFreeLightning) {
        if (local) local->NoFreeCBLightning = true;
        done(false);
    } else if (LightningItems() > 0) {
        done(false);
    } else {
        int coins = Coins();
        // The countdown keeps a handle to the text, not the window, and checks it on each of its
        // steps over 2.3 seconds.
        Engine::Ref<Engine::Text> counter(shopTxt);
        m_CountDown = Engine::Tweens::Int(coins, coins - lightningNum, 2.3f, [counter](const int& v) {
            if (auto* t = counter.Get()) t->SetText(std::to_string(v));
        });
        auto views = co_await LoadViews("Basic/UIcoinFly", kFlyingCoins);
        RoutineManager::StartRoutineSingle(
            FlyManyTogether(views, PositionOf(coinPosObj), PositionOf(lightTargetPosObj), [done] { done(false); }), {});
    }
}

void ThemePuzzleBoostersDialog::CanClose() {
    // Called as each booster finishes. The visible panels are passed along with the two finished
    // marks, so the rule can tell a booster still running from one that was not offered.
    bool shown = allBoosters && allBoosters->ActiveSelf();
    bool bee = beeBoosterObj && beeBoosterObj->ActiveSelf();
    bool light = lightningBoosterObj && lightningBoosterObj->ActiveSelf();
    if (CityRules::CanClose(shown, bee, light, book.IsCanCloseBee, book.IsCanCloseLight))
        Framework::UIMgr::Close<ThemePuzzleBoostersDialog>();
}

void ThemePuzzleBoostersDialog::OnDestroy() {
    Framework::SoundMgr::PlaySFX("Home/panel_close.wav", 1);
    // Play has already cleared this when it ran; closing the window any other way still needs it.
    m_ItemListener.Clear();
    m_CountDown.Kill();
    // Tells an image load still in progress that there is no picture left to fill.
    pic = nullptr;
}
