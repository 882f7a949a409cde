/*
 * Runs the daily calendar: cells that show and open single days, and a body that maps one month
 * onto them and plays the star, box and medal animations. Init on the body fills the cells,
 * rebuilds the map from level id to cell, then starts StarSequence. That routine either draws the
 * stored progress or, right after a finished daily level, animates its star into the bar. A full
 * bar leads to OpenBox, and closing the reward dialog brings OnUIClosed, which loads the next box.
 * Day states and star count live in DailySystem, so the cells and the bar are only a view of them.
 */
#include "modes/DailyChallengeItem.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/scene/LoadContext.h"
#include "features/CommonRewardDialog.h"
#include "framework/DateMgr.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/ResMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/fly/CommonFlyTools.h"
#include "framework/sound/SoundMgr.h"
#include "modes/DailyCompleteDialog.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"

using State = DailySystem::DayItemState;

namespace {

constexpr const char* kButtonSound = "Home/btn_normal.wav";

// Today on the daily clock, in device local time, at midnight.
Engine::DateTime Today() { return DailyRules::ToLocal(Framework::DateMgr::UtcNow()).Date(); }

// Enters the day's level; the failure notice when there is none. The world outlives the press.
Engine::Task<void> EnterDay(Engine::DateTime time) {
    // Without a puzzle system the level stays null, so the failure dialog opens in that case as
    // well.
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    std::shared_ptr<ThemedPuzzleLevel> level;
    if (world) level = co_await world->EnterDailyGame(time);
    if (!level) Framework::UIMgr::Open<DailyFailedDialog>();
}

}  // namespace

// ---- day cell ---------------------------------------------------------------------------------

void DailyDayItem::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(dayText, *this, json, "dayText");
    context.Link(curDayText, *this, json, "curDayText");
    context.Link(canvas, *this, json, "canvas");
    context.Link(outObj, *this, json, "outObj");
    context.Link(startAnim, *this, json, "startAnim");
}

// Binds the three looks' buttons to two handlers: today's button and an unfinished day's button
// both enter the level. A missing button is logged and skipped, leaving the others working.
void DailyDayItem::Awake() {
    auto* root = GetGameObject()->GetTransform();
    auto wire = [&](const char* path, auto bound) {
        auto* t = root->Find(path);
        auto* b = t ? t->GetComponent<Engine::Button>() : nullptr;
        if (!b) {
            Engine::Log::Error(std::string("DailyDayItem: no button at ") + path);
            return;
        }
        b->onClick.Add(bound);
        m_Buttons.emplace_back(b);
    };
    wire(kCompleteBtn, Engine::Delegate<void()>::Bind<&DailyDayItem::CompleteBtnOnClick>(this));
    wire(kUncompleteBtn, Engine::Delegate<void()>::Bind<&DailyDayItem::UncompleteBtnOnClick>(this));
    wire(kCurrentBtn, Engine::Delegate<void()>::Bind<&DailyDayItem::UncompleteBtnOnClick>(this));
}

void DailyDayItem::OnDestroy() {
    // The delegates hold a raw pointer to this cell, so they are removed before it goes away. A
    // button may already be gone, hence the check.
    for (auto& b : m_Buttons)
        if (auto* button = b.Get()) button->onClick.RemoveObject(this);
    m_Buttons.clear();
}

void DailyDayItem::Trigger(const char* name) {
    if (auto* a = startAnim.Get()) a->SetTrigger(name);
}

// The object stays active and only turns transparent; canClick is what makes the click handlers
// return early.
void DailyDayItem::Hide() {
    if (auto* c = canvas.Get()) c->SetAlpha(0);
    canClick = false;
}

// Cells are reused for every month, so everything a former day left behind is reset here before
// the state is worked out. Stored states are brought in line with today's date first, then the
// look is chosen.
void DailyDayItem::Init(int y, int m, int day) {
    auto& daily = DailySystem::Instance();
    time = Engine::DateTime(y, m, day);
    levelId = DailySystem::LevelIdOf(y, m, day);
    canClick = true;
    isCurrent = false;
    if (auto* c = canvas.Get()) c->SetAlpha(1);
    if (auto* t = dayText.Get()) t->SetText(std::to_string(day));
    auto today = Today();
    // A day stored as Future becomes playable once its date arrives: on the 14th, the 14th and any
    // earlier day still marked Future turn to Uncomplete.
    if (today >= time && daily.GetLevelState(levelId) == int(State::Future)) daily.ChangeLevelState(levelId, State::Uncomplete);
    dailyState = daily.GetLevelState(levelId);
    // Current exists only in this cell's dailyState; the store keeps Uncomplete. A day already
    // finished today fails this test and is drawn as Complete.
    if (time == today && dailyState == int(State::Uncomplete)) {
        isCurrent = true;
        dailyState = int(State::Current);
        if (auto* t = curDayText.Get()) t->SetText(std::to_string(day));
        Trigger("new");
    } else if (auto* a = startAnim.Get(); a && a->GetCurrentAnimatorStateInfo().IsName(kNewState)) {
        Trigger("uncomplete");
    }
    // Compares days within the current month only; on the 14th, the 15th is later. The window's
    // arrows stop at this month, so no further one is reached from there.
    bool later = y == today.Year() && m == today.Month() && day > today.Day();
    // A later day stored as playable, as after the clock has moved back, is put back to Future. A
    // Complete one keeps its stored state, yet is still drawn as Future below.
    if (later && dailyState != int(State::Future) && dailyState != int(State::Complete)) {
        daily.ChangeLevelState(levelId, State::Future);
        dailyState = daily.GetLevelState(levelId);
    }
    SetState(later ? State::Future : State(dailyState));
}

void DailyDayItem::SetState(State state) {
    auto setOut = [&](bool on) {
        if (auto* o = outObj.Get()) o->SetActive(on);
    };
    // Cells serve every month: a cell that was a later day shows its playable look again elsewhere.
    if (auto* look = GetGameObject()->GetTransform()->Find(kUncompleteLook))
        look->GetGameObject()->SetActive(state != State::Future);
    switch (state) {
        case State::Uncomplete:
            canClick = true;
            Trigger("uncomplete");
            setOut(false);
            break;
        case State::Complete:
            canClick = true;
            Trigger("complete");
            setOut(false);
            break;
        // Fires no trigger, because Init has already sent "new" for today's cell.
        case State::Current:
            canClick = true;
            setOut(false);
            break;
        case State::Future:
            canClick = false;
            setOut(true);
            Trigger("future");
            break;
        default: break;
    }
}

// isCurrent is set only if Init found today's level unfinished; a cell whose stored state was
// already Complete at Init takes "to_complete".
void DailyDayItem::PlayAnim() {
    Trigger("uncomplete");
    Trigger(isCurrent ? "new_to_complete" : "to_complete");
}

void DailyDayItem::CompleteBtnOnClick() {
    if (!canClick) return;
    Framework::SoundMgr::PlaySFX(kButtonSound);
    Framework::UIMgr::Open<DailyCompleteDialog>(levelId);
}

void DailyDayItem::UncompleteBtnOnClick() {
    if (!canClick) return;
    Framework::SoundMgr::PlaySFX(kButtonSound);
    BQReport::levelPass(0, BQLevelPassStatus::ClickLevelBtn, 0, levelId, GameMode::Daily);
    // The click handler returns at once while the level loads; the task takes its own copy of the
    // date, so a later Init of this cell does not change which day is entered.
    EnterDay(time).Forget();
}

// ---- calendar body ----------------------------------------------------------------------------

void DailyChallengeItem::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(dayItemParent, *this, json, "dayItemParent");
    context.Link(completeObj, *this, json, "completeObj");
    context.Link(completeAnim, *this, json, "completeAnim");
    context.Link(completeImgObj, *this, json, "completeImgObj");
    context.Link(processTxt, *this, json, "processTxt");
    context.Link(imageProcess, *this, json, "imageProcess");
    context.Link(_streakIcon, *this, json, "streakIcon");
    context.Link(blockObj, *this, json, "blockObj");
}

void DailyChallengeItem::Awake() {
    // The reward is cached here and renewed only in OnUIClosed, so it stays that of the box now
    // being filled while the player turns months.
    curReward = DailySystem::Instance().GetRewardConfig();
    itemDatas = SetReward(curReward);
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    // Taken over once; StarSequence clears it here and in the puzzle system when it plays the
    // star. 0 means no daily level was just finished.
    justEnterLevelId = world ? world->justCompleteDailyLevelID : 0;
    if (auto* medal = completeObj.Get()) medal->SetActive(false);
    if (auto* a = completeAnim.Get()) a->SetTrigger("unfinished");
    Framework::UIMgr::EventOnUIClosed.Add(
        Engine::Delegate<void(std::type_index)>::Bind<&DailyChallengeItem::OnUIClosed>(this));
    auto* box = GetGameObject()->GetTransform()->Find(kBox);
    m_Box = box ? box->GetComponent<Engine::Animator>() : nullptr;
    if (!m_Box.Get()) Engine::Log::Error(std::string("DailyChallengeItem: no box animator at ") + kBox);
}

// The event outlives this component and holds a raw pointer to it, so the binding must go with it.
void DailyChallengeItem::OnDestroy() { Framework::UIMgr::EventOnUIClosed.RemoveObject(this); }

// Null means there is no reward row, while an empty list means a row with nothing in it. Counts of
// zero are left out: 50 coins, 1 bee and zeros elsewhere give two items.
std::optional<std::vector<Framework::ItemData>> DailyChallengeItem::SetReward(const std::optional<Config::RewardConfig>& cur) {
    if (!cur) return std::nullopt;
    std::vector<Framework::ItemData> items;
    for (auto [type, count] : {std::pair{EItemType::Coin, cur->CoinCount}, std::pair{EItemType::Bulb, cur->BulbCount},
                               std::pair{EItemType::Finger, cur->FingerCount},
                               std::pair{EItemType::Lightning, cur->LightningCount}, std::pair{EItemType::Bee, cur->BeeCount}})
        if (count > 0) items.emplace_back(type, count, false);
    return items;
}

void DailyChallengeItem::SetProcess(Engine::Image* image, float cur, float target) {
    // A target of 0 would divide by zero, so the bar is left as it is. The cap keeps it at full: 3
    // of 5 fills 0.6, 7 of 5 fills 1.
    if (image && target > 0) image->SetFillAmount(std::min(cur, target) / target);
}

void DailyChallengeItem::SetProcessTxt(int curProcess, int targetProcess) {
    if (auto* t = processTxt.Get()) t->SetText(std::to_string(curProcess) + "/ " + std::to_string(targetProcess));
}

// Each path of StarSequence that turns the blocker on ends with it off, directly or inside
// OpenBox. A new early exit has to keep to this, or the window stays blocked.
void DailyChallengeItem::ShowBlock(bool on) {
    if (auto* b = blockObj.Get()) b->SetActive(on);
}

void DailyChallengeItem::Init(int y, int m, Engine::GameObject* block) {
    auto& daily = DailySystem::Instance();
    targetStar = daily.GetRewardStarCount();
    curStar = daily.LoadStarProcess();
    year = y;
    month = m;
    // The cells are looked up once and reused for every month; their order in the hierarchy is
    // taken as the calendar order.
    if (!m_CellsFound && dayItemParent.Get()) {
        static_cast<std::vector<DailyDayItem*>&>(dayItemList) = dayItemParent->GetComponentsInChildren<DailyDayItem>(true);
        m_CellsFound = true;
    }
    // Pointers of the former month must go first, since CheckAllComplete and the star look up days
    // in this map.
    rewards.clear();
    if (!blockObj.Get()) blockObj = block;

    int first = DailyRules::FirstWeekday(y, m);
    int n = DailyRules::DaysInMonth(y, m);
    for (size_t i = 0; i < dayItemList.size(); ++i) {
        auto* cell = dayItemList[i];
        // With first = 2, cells 0 and 1 are hidden, cell 2 is day 1, and in a month of 30 days
        // cell 31 is day 30; the cells after it are hidden too.
        int d = int(i) - first + 1;
        if (int(i) >= first && d <= n) {
            cell->Init(y, m, d);
            rewards[DailySystem::LevelIdOf(y, m, d)] = cell;
        } else {
            cell->Hide();
        }
    }
    if (n + first > int(dayItemList.size()))
        Engine::Log::Error("DailyChallengeItem: the calendar has " + std::to_string(dayItemList.size()) +
                           " day cells, too few for the month");
    if (auto* icon = _streakIcon.Get()) icon->Init();
    // A sequence still running belongs to the former month and would go on animating cells that
    // now stand for other days.
    m_Sequence.Stop();
    static_cast<Engine::RoutineHandle&>(m_Sequence) = StartRoutine(StarSequence());
}

// Looks only at the days of the month shown; one day in any other state, a later one included,
// makes it false.
bool DailyChallengeItem::CheckAllComplete() const {
    auto& daily = DailySystem::Instance();
    for (auto& [id, cell] : rewards)
        if (daily.GetLevelState(id) != int(State::Complete)) return false;
    return true;
}

// Sets the medal without its growing animation, for a month that is merely shown. Init must have
// filled the map for that month before.
void DailyChallengeItem::FlushMedal() {
    isAllComplete = CheckAllComplete();
    if (auto* medal = completeObj.Get()) medal->SetActive(isAllComplete);
    if (auto* a = completeAnim.Get()) a->SetTrigger(isAllComplete ? "finished" : "unfinished");
}

void DailyChallengeItem::ShowMedalGrown() {
    if (auto* medal = completeObj.Get()) medal->SetActive(true);
    if (auto* img = completeImgObj.Get()) img->SetActive(false);
    if (auto* a = completeAnim.Get()) a->SetTrigger("to_finished");
    Framework::SoundMgr::PlaySFX("Daily/NewPetAppear.wav");
}

Engine::Routine DailyChallengeItem::StarSequence() {
    auto& daily = DailySystem::Instance();
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    isBoxComplete = false;
    // The star plays only if the level just left is finished both by its progress and by its
    // stored daily state; an abandoned level falls through to the plain drawing.
    bool starDue = justEnterLevelId >= 1 && world && world->GetThemedPuzzleLevelProgress(justEnterLevelId) >= 100 &&
                   daily.GetLevelState(justEnterLevelId) == int(State::Complete);
    // A box the table cannot fill or open (no rows, no reward) shows an empty bar and never opens.
    bool box = daily.HasOpenableBox();
    if (!starDue) {
        if (auto* bar = imageProcess.Get()) bar->SetFillAmount(0);
        SetProcess(imageProcess.Get(), float(curStar), float(targetStar));
        SetProcessTxt(curStar, targetStar);
        // The bar was already full when the calendar opened with no star to play, so the box is
        // opened now.
        if (box && curStar == targetStar) {
            ShowBlock(true);
            co_await OpenBox();
        } else {
            FlushMedal();
        }
        co_return;
    }

    int finished = justEnterLevelId;
    // Cleared before the first wait, so that turning the month, which stops and restarts this
    // routine, does not play the same star twice.
    world->justCompleteDailyLevelID = 0;
    justEnterLevelId = 0;
    isAllComplete = CheckAllComplete();
    if (auto* bar = imageProcess.Get()) bar->SetFillAmount(0);
    // The stored count already includes the new star, so the bar starts one lower: with 3 of 5
    // stored it shows 2/ 5 and later grows to 3/ 5.
    SetProcess(imageProcess.Get(), float(curStar - 1), float(targetStar));
    SetProcessTxt(curStar - 1, targetStar);
    co_await Engine::WaitSeconds{0.2};

    if (box && daily.LoadStarProcess() == targetStar) {
        ShowBlock(true);
        isBoxComplete = true;
        // Stays set from here until OpenBox has shown the reward dialog, marking a full box whose
        // reward is still due.
        if (Framework::DataMgr::localData) Framework::DataMgr::localData->DailyReissue = true;
    }
    if (isAllComplete) ShowBlock(true);

    auto starTask = Framework::ResMgr::InstantiateAsync(kStarFly, GetGameObject()->GetTransform());
    auto star = co_await starTask;
    auto it = rewards.find(finished);
    if (it == rewards.end()) {
        // The finished day is not in the month shown: no star to fly, but nothing stays blocked.
        if (auto* s = star.Get()) Engine::Object::Destroy(s);
        if (isBoxComplete) co_await OpenBox();
        else ShowBlock(false);
        co_return;
    }
    auto* cell = it->second;
    cell->PlayAnim();
    Framework::SoundMgr::PlaySFX("Daily/window_pet_unlock.wav");
    co_await Engine::WaitSeconds{0.5};

    if (auto* s = star.Get()) {
        // Without a box animator the star flies to the calendar's own position instead.
        auto* boxT = m_Box.Get() ? m_Box->GetGameObject()->GetTransform() : GetGameObject()->GetTransform();
        CommonFlyTools::Instace().Fly(s, cell->GetGameObject()->GetTransform()->Position(), boxT->Position(), 1, nullptr);
    }
    Framework::SoundMgr::PlaySFX("Daily/Daily_star_appear.wav");
    co_await Engine::WaitSeconds{0.7};

    if (auto* bar = imageProcess.Get(); bar && targetStar > 0) {
        // One star's share is added to the present fill: from 0.4 with a target of 5 the goal is
        // 0.6, reached in about 20 frames at 0.01 each.
        float goal = bar->FillAmount() + 1.f / float(targetStar);
        // The image is looked up again after each frame because it may be gone by then. Rounding
        // can put the goal slightly above 1, so a full bar also ends the loop.
        while (imageProcess.Get() && imageProcess->FillAmount() < goal && imageProcess->FillAmount() < 1.f) {
            imageProcess->SetFillAmount(std::min(imageProcess->FillAmount() + 0.01f, goal));
            co_await Engine::NextFrame{};
        }
    }
    SetProcessTxt(curStar, targetStar);
    co_await Engine::WaitSeconds{0.3};

    // The box goes first. If the month was completed by the same star, its medal waits for
    // OnUIClosed, so the two animations do not overlap.
    if (isBoxComplete) {
        co_await OpenBox();
    } else if (isAllComplete) {
        co_await Engine::WaitSeconds{0.2};
        ShowMedalGrown();
        ShowBlock(false);
    } else {
        ShowBlock(false);
    }
}

// Plays the opening, moves the store on to the next box, then shows the reward. Callers turn the
// blocker on beforehand; it is released here after the animation.
Engine::Routine DailyChallengeItem::OpenBox() {
    if (auto* box = m_Box.Get()) box->SetTrigger("open");
    co_await Engine::WaitSeconds{1.3};
    ShowBlock(false);
    auto& daily = DailySystem::Instance();
    // The index and the star count move on before the dialog opens, while the dialog uses the
    // reward cached earlier, which is that of the box just opened.
    daily.AddLocalDailyRewardIndex();
    daily.SaveStarProcess(0);
    // A missing reward turns into an empty list and an empty title.
    Framework::CommonRewardDialog::Show(itemDatas.value_or(std::vector<Framework::ItemData>{}),
                                        curReward ? curReward->Title : std::string(), ItemSource::DailyReward,
                                        std::nullopt, ADLocation::None, std::nullopt);
    if (Framework::DataMgr::localData) Framework::DataMgr::localData->DailyReissue = false;
}

// Called for every window that closes, so anything but the reward dialog is ignored.
void DailyChallengeItem::OnUIClosed(std::type_index type) {
    if (type != std::type_index(typeid(Framework::CommonRewardDialog))) return;
    // The medal held back while the box opened appears now; one that is already visible is not
    // played again.
    if (isAllComplete && completeObj.Get() && !completeObj->ActiveSelf()) ShowMedalGrown();
    auto& daily = DailySystem::Instance();
    // The store has moved on in OpenBox, so reward and target are read anew for the next box, and
    // the bar, text and box return to their starting look.
    curReward = daily.GetRewardConfig();
    itemDatas = SetReward(curReward);
    curStar = daily.LoadStarProcess();
    targetStar = daily.GetRewardStarCount();
    if (auto* bar = imageProcess.Get()) bar->SetFillAmount(0);
    SetProcessTxt(0, targetStar);
    if (auto* box = m_Box.Get()) box->SetTrigger("locked");
}
