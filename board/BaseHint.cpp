/*
 * Runs one hint button from set-up to payment. Init stores the configuration, the owned count and
 * the unlock state, and an inventory event keeps the last two current. A press passes the lock,
 * enable and payment checks in OnPointerDown before OnHintStart tells the skill manager; a release
 * elsewhere cancels it, and a click reaches OnClick, which derived hints override. UseHint reads
 * the inventory again, plans the payment, starts the work and then takes the payment. Free uses
 * live in freeCount on the button, while owned items and coins are looked up in ItemMgr.
 */
#include "board/BaseHint.h"

#include "board/BaseCellManager.h"
#include "board/BaseGameManager.h"
#include "board/BaseSkillManager.h"
#include "board/HintCommNotice.h"
#include "board/HintRules.h"
#include "engine/runtime/Log.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/ShopDialog.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/TimersManager.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"
#include "services/ReportMgr.h"

namespace {
// Both ends are included, so this relies on the hint items having consecutive values from Finger
// to Lightning.
bool IsHintItem(int id) { return id >= int(EItemType::Finger) && id <= int(EItemType::Lightning); }

// Points into the saved data, so RefreshUnlock can write through the result as well as read it.
// Null while there is no local data and for items that are not hints, so check before use.
Framework::BoolPrefData* UnlockMark(EItemType item) {
    auto& local = Framework::DataMgr::localData;
    if (!local) return nullptr;
    switch (item) {
        case EItemType::Finger: return &local->FingerUnlock;
        case EItemType::Bulb: return &local->BulbUnlock;
        case EItemType::Lightning: return &local->LightningUnlock;
        default: return nullptr;
    }
}

// An unset reference is skipped, which lets a template leave out parts such as freeTag.
void Show(const Engine::Ref<Engine::GameObject>& view, bool show) {
    if (auto* go = view.Get()) go->SetActive(show);
}
}  // namespace

EItemType BaseHint::ItemType() const { return BoardRules::HintItemType(int(Hint())); }

BaseCellManager* BaseHint::Board() const {
    auto* skills = skillManager.Get();
    return skills ? skills->CellManager() : nullptr;
}

BaseGameManager* BaseHint::Controller() const {
    auto* skills = skillManager.Get();
    return skills ? skills->GameManager() : nullptr;
}

// ---- set-up and displays ---------------------------------------------------------------------

void BaseHint::Init(BaseSkillManager* manager, const Config::ItemsResourceConfig& config) {
    skillManager = manager;
    configData = config;
    m_HasConfig = true;
    // Cleared before adding, so a second Init does not leave this button subscribed twice.
    m_Listeners.Clear();
    m_Listeners.Add<&BaseHint::OnItemNumChanged>(GlobalEvents::OnItemNumChanged, this);
    if (auto* price = priceText.Get()) price->SetText(std::to_string(config.Cost));
    freeCount = 0;
    // The configured id just decides whether to count; the number itself is that of ItemType(),
    // which follows Hint().
    count = IsHintItem(config.ID) ? LiveCount() : 0;
    // Comes after the count is set, because the unlock rule takes the count as an input.
    RefreshUnlock();
    UpdateCountText();
    UpdateLockDisplay();
}

// With m_HasConfig false, RefreshUnlock keeps the button locked and OnItemNumChanged ignores
// events, so no later inventory change can unlock it.
void BaseHint::InitWithoutConfig(BaseSkillManager* manager) {
    skillManager = manager;
    configData = {};
    m_HasConfig = false;
    m_Listeners.Clear();
    freeCount = 0;
    count = 0;
    unlocked = false;
    UpdateLockDisplay();
}

void BaseHint::Release() { m_Listeners.Clear(); }

void BaseHint::OnDestroy() { Release(); }

void BaseHint::SetFreeCount(int value) {
    freeCount = value;
    UpdateCountText();
}

int BaseHint::LiveCount() const { return Framework::ItemMgr::GetItemCountByType(ItemType()); }

// Works out the lock from completed levels, the cached count and the saved mark. The rule may also
// ask for the mark to be set; it is saved and fed back in on later calls. Update count before
// calling this.
void BaseHint::RefreshUnlock() {
    if (!m_HasConfig) {
        unlocked = false;
        return;
    }
    auto item = ItemType();
    auto* mark = UnlockMark(item);
    auto rule = BoardRules::HintUnlockRule(item, ThemedPuzzleSystem::GetCompleteLevelsCount(), count,
                                           mark && mark->Value());
    unlocked = rule.unlocked;
    if (rule.setMark && mark) *mark = true;
}

void BaseHint::UpdateLockDisplay() {
    Show(normalContent, unlocked);
    Show(lockContent, !unlocked);
}

void BaseHint::UpdateCountText() {
    if (!GetGameObject() || !GetGameObject()->IsAlive()) return;
    auto d = BoardRules::CountDisplay(freeCount, count, configData.Cost);
    Show(freeTag, d.freeTag);
    Show(redpointContent, d.redpoint);
    if (auto* text = countText.Get()) {
        text->GetGameObject()->SetActive(d.redpoint);
        if (d.redpoint) text->SetText(d.countText);
    }
    if (auto* price = priceText.Get()) {
        // The price tag is the parent of the price text, so hiding it hides the whole tag and not
        // just the number.
        if (auto* tag = price->GetTransform()->Parent()) tag->GetGameObject()->SetActive(d.priceTag);
        if (d.priceTag) price->SetText(d.priceText);
    }
}

void BaseHint::OnItemNumChanged(EItemType type, int) {
    if (type != ItemType() || !m_HasConfig) return;
    // The amount in the event is ignored and the total is read afresh, so a missed or repeated
    // event cannot make the count drift.
    count = LiveCount();
    RefreshUnlock();
    UpdateCountText();
    UpdateLockDisplay();
}

// ---- press, release and click ----------------------------------------------------------------

bool BaseHint::CanPay() const {
    return BoardRules::ChoosePayment(freeCount, LiveCount(), Framework::ItemMgr::GetItemCountByType(EItemType::Coin),
                                     configData.Cost) != BoardRules::HintPay::Short;
}

void BaseHint::OnPointerDown(Engine::PointerEventData&) {
    if (!canPointDown) return;
    isDuringPointerEvent = true;
    // OnPointerUp leaves this set, so OnPointerClick still finds it after the release.
    isPointerDown = true;
    auto* skills = skillManager.Get();
    // A press refused here starts nothing, but both flags stay set, so its release still goes
    // through the whole of OnPointerUp.
    if (!unlocked || !hintEnable || (skills && skills->IsDuringUse())) return;
    if (!CanPay()) {
        // Further presses are ignored until the timer calls ResumePresses. The callback holds a
        // reference rather than a bare this, because the button may be destroyed before the timer
        // fires.
        canPointDown = false;
        Engine::Ref<BaseHint> self(this);
        Framework::TimersManager::AddTimer(
            kShortCoinsPause, Framework::TimersManager::Callback::Keyed(this, &kShortCoinsPause, [self] {
                if (auto* hint = self.Get()) hint->ResumePresses();
            }));
        OnHintSelected(false);
        MoneyNotEnough();
        // Makes the rest of this press harmless: OnPointerUp returns early and OnPointerClick does
        // not reach OnClick.
        isPointerDown = false;
        return;
    }
    OnHintSelected(true);
    OnHintStart();
}

void BaseHint::OnPointerUp(Engine::PointerEventData& data) {
    isDuringPointerEvent = false;
    if (!isPointerDown) return;
    OnHintSelected(false);
    // A release off the button: the click handler under the pointer is someone else.
    auto* under = Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(data.pointerCurrentRaycast.Get());
    // When the release is over the pressed object nothing is cancelled, and the use stays open for
    // the click.
    if (data.pointerPress.Get() != under) OnCancelHint();
}

void BaseHint::OnPointerClick(Engine::PointerEventData&) {
    if (!unlocked) {
        Framework::SoundMgr::PlaySFX(kLockSound);
        // A locked button without a configuration row still plays the sound but gives no tip.
        if (!m_HasConfig) return;
        Framework::UIMgr::Close<HintCommNotice>();
        HintCommNotice::Show(ItemType(), EHintNoticeType::HintLockTip);
        return;
    }
    if (isPointerDown) OnClick();
}

void BaseHint::OnApplicationFocus(bool focused) {
    if (!focused) OnLostFocus();
}

void BaseHint::OnLostFocus() {
    // Without this check, losing focus after an ordinary release would run OnPointerUp again,
    // since isPointerDown is still set.
    if (!isDuringPointerEvent) return;
    Engine::PointerEventData empty;
    OnPointerUp(empty);
}

void BaseHint::MoneyNotEnough() {
    auto* controller = Controller();
    // Modes other than Daily are reported as ClassicItem, and so is a button with no controller,
    // through the Main fallback. The entry is set before the shop opens.
    GameMode mode = controller ? controller->CurGameMode() : GameMode::Main;
    BQReport::SetUserBuyEntry(mode == GameMode::Daily ? BQUserBuyEntry::DailyThemeItem : BQUserBuyEntry::ClassicItem);
    Framework::UIMgr::Open<Game::ShopDialog>();
}

void BaseHint::RaiseGuideClose() const {
    // Call this before UseHint lowers freeCount: on the last free use it goes from 1 to 0, and a
    // later call would raise nothing.
    if (freeCount >= 1) EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::Event_GuideClose_ByType, GuideType());
}

// ---- a use -------------------------------------------------------------------------------------

bool BaseHint::UseHint(HintEnum hintEnum, bool useAsPreSkill) {
    const EItemType item = BoardRules::HintItemType(int(hintEnum));
    // Both are taken before the work starts; the cell index also goes into the consumption call
    // below.
    hintWord = GetHintWord();
    hintCellIndex = GetHintCellIndex();
    // The live count, not the cached one: an item spent elsewhere since must not pay this use.
    if (int live = Framework::ItemMgr::GetItemCountByType(item); live != count) {
        count = live;
        UpdateCountText();
    }
    auto plan = BoardRules::PlanPayment(item, freeCount, count, Framework::ItemMgr::GetItemCountByType(EItemType::Coin),
                                        configData.Cost, useAsPreSkill);
    // Nothing has been started or taken yet, so a short balance just cancels the press and opens
    // the shop.
    if (plan.pay == BoardRules::HintPay::Short) {
        OnCancelHint();
        MoneyNotEnough();
        return false;
    }
    auto* board = Board();
    // Wrong tries and level id are read before OnHintWork, so they describe the level as it was
    // when the use began.
    const int wrongTimes = plan.withWrongTimes && board ? board->WrongTimes() : 0;
    const int levelId = Framework::DataMgr::localData ? Framework::DataMgr::localData->LastEnterLevelID.Value() : 0;
    // The work starts before the payment is taken, in the same call.
    OnHintWork();
    // The base version ends the work at once. An override that finishes later has to call
    // OnHintWorkEnd itself, or the click ban set by OnHintWork stays in place.
    OnUseHint();
    if (plan.pay == BoardRules::HintPay::Free) {
        freeCount -= 1;
        UpdateCountText();
    }
    // Type and amount come from the plan and need not be the hint item, while the two reports
    // below name the hint item with an amount of 1.
    if (plan.consume)
        Framework::ItemMgr::ConsumeItem(plan.consumeType, plan.consumeCount, levelId, hintCellIndex, wrongTimes,
                                        plan.exchange);
    if (plan.reportSpend) ReportMgr::SpendItem(item, 1);
    if (plan.recordUsedHint) BQReport::RecordUsedHint(item, 1);
    return true;
}

void BaseHint::OnHintStart() {
    Show(lightFlag, true);
    if (auto* skills = skillManager.Get()) skills->OnHintStart(this);
}

void BaseHint::OnHintWork() {
    if (auto* controller = Controller()) controller->BanClick(true, this);
    if (auto* skills = skillManager.Get()) skills->OnHintUse(this);
}

// Lifts the ban that OnHintWork placed, passing the same button, after the skill manager has been
// told of the end.
void BaseHint::OnHintWorkEnd() {
    OnHintEnd();
    if (auto* controller = Controller()) controller->BanClick(false, this);
}

void BaseHint::OnHintEnd() {
    Show(lightFlag, false);
    // Only the hint in use ends the use: a refused press let go off the button ends nothing.
    if (auto* skills = skillManager.Get(); skills && skills->IsUsingHint(this)) skills->OnHintEnd(this);
}

// ---- template ---------------------------------------------------------------------------------

void BaseHint::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(normalContent, *this, json, "normalContent");
    context.Link(lockContent, *this, json, "lockContent");
    context.Link(redpointContent, *this, json, "redpointContent");
    context.Link(iconImage, *this, json, "iconImage");
    context.Link(countText, *this, json, "countText");
    context.Link(priceText, *this, json, "priceText");
    context.Link(freeTag, *this, json, "freeTag");
    context.Link(lightFlag, *this, json, "lightFlag");
}

// A field linked in Load needs its line here too, or a cloned button would keep pointing at the
// source's objects.
void BaseHint::RemapReferences(const Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(normalContent);
    map.Remap(lockContent);
    map.Remap(redpointContent);
    map.Remap(iconImage);
    map.Remap(countText);
    map.Remap(priceText);
    map.Remap(freeTag);
    map.Remap(lightFlag);
    // Set by Init and not by Load, so it has no matching Link above.
    map.Remap(skillManager);
}
