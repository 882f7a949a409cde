/*
 * Implements one letter cell of a crossword board: its state, its look, its part in judging a
 * word, and its effects. Input sets the state and asks the cell's word for a verdict, which
 * decides whether the focus moves on; drawing then follows from the state and a set of flag bits.
 * Cells are reused, so Init and OnParked raise a use counter, and delayed work compares it before
 * touching the cell. The view template supplies the pictures, colours and effects through Load.
 */
#include "board/BaseCell.h"

#include <algorithm>
#include <cmath>

#include "board/BaseCellManager.h"
#include "board/BaseGameManager.h"
#include "board/BaseWord.h"
#include "board/CellLetter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ItemMgr.h"
#include "framework/ObjPoolMgr.h"
#include "framework/ResMgr.h"
#include "framework/TimersManager.h"
#include "framework/fly/CommonFlyTools.h"

namespace {
// Its address serves as the timer key and its value is never read. Adding and removing the reset
// timer must both use this same address.
const char kResetPurpose = 0;
constexpr const char* kCoinFlyAddress = "Basic/UIcoinFly";

// The parameters are taken by value because the coroutine outlives the call that started it. It
// reports through arrived whether the view could be made, and does so before the flight starts;
// the coin itself is added by the callback passed to Fly.
Engine::Task<void> FlyBeeCoin(Engine::Vector3 from, Engine::Vector3 to, Engine::Transform* parent,
                              std::function<void(bool)> arrived) {
    auto view = co_await Framework::ResMgr::InstantiateAsync(kCoinFlyAddress, parent);
    if (!view.Get()) {
        arrived(false);
        co_return;
    }
    arrived(true);
    CommonFlyTools::Instace().Fly(view.Get(), from, to, 1, [] {
        Framework::ItemMgr::AddItem(EItemType::Coin, 1, ItemSource::BeeCoin, false, false, true);
    });
}
}  // namespace

// ---- life -----------------------------------------------------------------------------------------

void BaseCell::Init(BaseCellManager* manager, std::string answer, int row, int col, float size) {
    // Ends the previous use first, so a leftover reset timer or effect callback cannot act on the
    // new letter.
    OnParked();
    cellSize = size;
    m_RowIndex = row;
    m_ColIndex = col;
    cellManager = manager;
    answerLetter = std::move(answer);
    inputLetter.clear();
    // An empty answer marks a blank square: state none makes typing, filling and clicking do
    // nothing, and the disable flag wins when drawing.
    m_State = answerLetter.empty() ? CellState::none : CellState::normal;
    bgFlag = answerLetter.empty() ? Flag_Disable : Flag_Normal;
    normalWord = nullptr;
    if (auto* letter = letterText.Get()) {
        auto c = letter->color();
        // The letter starts transparent. In this class only the wrong and completed looks give it
        // a visible colour again.
        c.a = 0;
        letter->SetColor(c);
        int columns = manager ? manager->RowCellCount() : 0;
        // Text size depends on the column count: a cell of 100 gets 62 with up to 9 columns and 68
        // from 10 on. Without a manager the count is 0, which gives the smaller factor.
        letter->SetSize(cellSize * (columns <= 9 ? 0.62f : 0.68f));
    }
    // The collider is looked up once and kept for later uses. One already on the object keeps its
    // own size; only a collider added here takes cellSize.
    if (!m_TouchBox) m_TouchBox = GetComponent<Engine::BoxCollider2D>();
    if (!m_TouchBox) {
        m_TouchBox = GetGameObject()->AddComponent<Engine::BoxCollider2D>();
        m_TouchBox->SetSize({cellSize, cellSize});
    }
    effectScale = manager ? manager->EffectScale() : 1;
    SetBeeCoin(false);
    _checkAnswerResult = CheckAnswerResult::none;
    FlyToCell = nullptr;
}

void BaseCell::OnParked() {
    // Raising the counter makes every callback that captured the old value do nothing, without
    // having to find and cancel each one.
    ++m_Use;
    if (m_ResetPending)
        Framework::TimersManager::RemoveTimer(Framework::TimersManager::Callback::Keyed(this, &kResetPurpose, [] {}));
    m_ResetPending = false;
    cellManager = nullptr;
    normalWord = nullptr;
    m_CoinPayout = false;
}

// Runs an action later only if the cell still exists and is still in the same use. A timer set in
// use 4 is ignored once the cell was parked and set up again, because parking makes it 5 and Init
// 6. This check is what lets actions capture a plain this pointer.
void BaseCell::AddCellTimer(float seconds, const void* purpose, std::function<void()> action) {
    Engine::Ref<BaseCell> self(this);
    uint64_t use = m_Use;
    Framework::TimersManager::AddTimer(
        seconds, Framework::TimersManager::Callback::Keyed(this, purpose, [self, use, action = std::move(action)] {
            if (auto* cell = self.Get(); cell && cell->m_Use == use) action();
        }));
}

// ---- words and drawing -----------------------------------------------------------------------------

void BaseCell::SetParentWord(BaseWord* word) {
    // The first BaseNormalWord stays the cell's word; later ones do not replace it. For another
    // kind of word the cast gives null, so the place stays open.
    if (!normalWord) normalWord = dynamic_cast<BaseNormalWord*>(word);
    UpdateContent();
}

void BaseCell::Refresh() {
    UpdateContent();
    SetWordSelected(cellManager && cellManager->IsCurWord(normalWord), normalWord);
}

std::string BaseCell::Letter() const {
    // Typed text shows only while inputted and the answer only once filled. Every other state,
    // locked included, shows nothing.
    if (m_State == CellState::inputted) return inputLetter;
    if (m_State == CellState::filled) return answerLetter;
    return {};
}

void BaseCell::UpdateContent() {
    // The general board's look; the game's cell replaces it.
    auto* letter = letterText.Get();
    auto* bg = bgImage.Get();
    if (letter) letter->SetText(Letter());
    if (!bg) return;
    // Several flags can be set at once and the first match in this order wins. A cell with the
    // normal, focus and wrong bits shows the error picture, and falls back to the focus picture
    // when the wrong bit is cleared.
    if (bgFlag & Flag_Disable) bg->SetSprite(bg_sprite_disable);
    else if (bgFlag & Flag_Wrong) {
        bg->SetSprite(bg_sprite_error);
        if (letter) letter->SetColor(WrongTextColor);
    } else if (bgFlag & Flag_WordCompleted) {
        bg->SetSprite(bg_sprite_filled);
        if (letter) letter->SetColor(CompleteTextColor);
    } else if (bgFlag & Flag_HintSel) bg->SetSprite(bg_sprite_hint_select);
    else if (bgFlag & Flag_Focus) bg->SetSprite(bg_sprite_focus);
    else if (bgFlag & Flag_Normal) bg->SetSprite(bg_sprite_normal);
}

void BaseCell::InputLetter(const std::string& letter) { TypeLetter(letter, normalWord); }

// An empty letter means delete. The first delete clears the cell's own typed letter; the next one
// finds nothing typed here and is passed on to deleteTarget, if there is one.
void BaseCell::TypeLetter(const std::string& letter, BaseWord* deleteTarget) {
    if (m_State == CellState::none) return;
    if (!letter.empty()) {
        inputLetter = letter;
        // A filled cell stays filled, although the typed letter is still recorded.
        if (m_State != CellState::filled) m_State = CellState::inputted;
        // The check must come first, because FocusToNextCell reads the result it stores.
        CheckAnswer();
        FocusToNextCell(false);
    } else if (m_State == CellState::inputted) {
        m_State = CellState::normal;
        inputLetter.clear();
    } else if (deleteTarget) {
        deleteTarget->OnCellLetterDel(this);
    }
    UpdateContent();
}

void BaseCell::CheckAnswer() {
    // Reset first, so that an old miss cannot move the focus when there is no word or the word is
    // already complete.
    _checkAnswerResult = CheckAnswerResult::none;
    if (normalWord && !normalWord->IsComplete()) _checkAnswerResult = normalWord->CheckAnswer(this, true);
}

void BaseCell::FocusToNextCell(bool ignoreSwitch) {
    // Focus advances only inside a selected, unfinished word and only after a miss result.
    if (normalWord && !normalWord->IsComplete() && IsWordSelected() && _checkAnswerResult == CheckAnswerResult::miss)
        normalWord->FocusNextCell(this, ignoreSwitch);
}

void BaseCell::ResetToNormalState() {
    // Filled and blank cells are left alone; a locked cell becomes an open one.
    if (m_State != CellState::normal && m_State != CellState::inputted && m_State != CellState::locked) return;
    m_State = CellState::normal;
    inputLetter.clear();
    UpdateContent();
}

void BaseCell::SetFilled() {
    if (m_State == CellState::none) return;
    m_State = CellState::filled;
    if (cellManager && cellManager->CurCell() == this) {
        // Cleared before the focus moves on, because a cell gaining focus makes itself current and
        // clearing afterwards could undo that.
        cellManager->SetCurCell(nullptr);
        // No check ran here, so the miss is set by hand to pass the condition in FocusToNextCell.
        _checkAnswerResult = CheckAnswerResult::miss;
        FocusToNextCell(false);
    }
    UpdateContent();
    if (beeCoin && !m_CoinPayout) PayBeeCoin();
}

void BaseCell::PayBeeCoin() {
    // Latched at the first fill: filling the cell again before its coin flies pays nothing more.
    m_CoinPayout = true;
    // Without a manager or controller the coin flies to the zero position.
    BaseGameManager* controller = cellManager ? cellManager->GameManager() : nullptr;
    Engine::Vector3 to = controller ? controller->FlyCoinPos() : Engine::Vector3{};
    Engine::Ref<BaseCell> self(this);
    uint64_t use = m_Use;
    FlyBeeCoin(GetTransform()->Position(), to, nullptr, [self, use](bool made) {
        auto* cell = self.Get();
        // The view may arrive after the cell was parked or reused. The coin still flies then, but
        // the mark of the new use stays untouched.
        if (!cell || cell->m_Use != use) return;
        // Without the coin's view the mark stays, and a later fill tries again.
        if (made) cell->SetBeeCoin(false);
        else cell->m_CoinPayout = false;
    }).Forget();
}

void BaseCell::AutoHintFill() {
    // Fills and counts the hint without judging the word; AutoHintFillCheckAnswer is the separate
    // step for that.
    SetFilled();
    if (normalWord) ++normalWord->HintCount;
    PlayCorrectAni(nullptr);
}

void BaseCell::AutoHintFillCheckAnswer() {
    // Unlike CheckAnswer, this drops the verdict, so the stored result and the focus logic do not
    // see it.
    if (normalWord && !normalWord->IsComplete()) normalWord->CheckAnswer(this, true);
}

Engine::Vector3 BaseCell::Hint2Pos() const { return GetTransform()->Position(); }

void BaseCell::SetWordSelected(bool sel, BaseWord*) {
    if (sel) bgFlag |= Flag_WordSel;
    else bgFlag &= uint16_t(~Flag_WordSel);
}

void BaseCell::SetWordCompleted(BaseWord*) {
    bgFlag |= Flag_WordCompleted;
    UpdateContent();
}

void BaseCell::OnClick() {
    if (m_State == CellState::none || !cellManager) return;
    // Recorded before the word reacts. The first click selects the word, and a click in an already
    // selected word sends the focus to its first cell open for input.
    cellManager->SetLastClickCell(this);
    if (IsWordSelected() && normalWord) normalWord->FocusFirstCanInputCell();
    else if (normalWord) normalWord->SetSelect(true);
}

void BaseCell::OnPointerClick(Engine::PointerEventData&) { OnClick(); }

void BaseCell::SetFocus(bool focus) {
    if (focus) {
        bgFlag |= Flag_Focus;
        if (cellManager) cellManager->SetCurCell(this);
    } else {
        // Losing focus clears only the flag; the manager's current cell is not reset here.
        bgFlag &= uint16_t(~Flag_Focus);
    }
    UpdateContent();
}

BaseWord* BaseCell::ParentWord() const { return normalWord; }

Engine::BoxCollider2D* BaseCell::TouchBox() const { return m_TouchBox.Get(); }

// Two cells that both have no word also count as being in the same one.
bool BaseCell::IsInSameWord(const BaseCell* cell) const { return cell && cell->normalWord == normalWord; }

// The base cell makes no copy, so callers must be ready for null.
BaseCell* BaseCell::Clone(std::type_index) { return nullptr; }

void BaseCell::Disappear(float) {}

// ---- small state changes ---------------------------------------------------------------------------

void BaseCell::SetInput(const std::string& letter) {
    // Places a letter without judging it or moving the focus, and turns even a filled cell back to
    // inputted.
    if (m_State == CellState::none) return;
    m_State = CellState::inputted;
    inputLetter = letter;
    UpdateContent();
}

void BaseCell::SetBeeCoin(bool has) {
    beeCoin = has;
    if (auto* img = beeCoinImg.Get()) img->SetActive(has);
}

void BaseCell::HintSel(bool sel) {
    if (m_State == CellState::none) return;
    if (sel) bgFlag |= Flag_HintSel;
    else bgFlag &= uint16_t(~Flag_HintSel);
    UpdateContent();
}

void BaseCell::SetWrongState(bool isWrong) {
    if (m_State == CellState::none) return;
    if (isWrong) {
        bgFlag |= Flag_Wrong;
    } else {
        bgFlag &= uint16_t(~Flag_Wrong);
        // Taking the wrong mark away also removes the typed letter, unless the cell was filled in
        // the meantime.
        if (m_State != CellState::filled) m_State = CellState::normal, inputLetter.clear();
    }
    UpdateContent();
}

void BaseCell::SetTrigger(const char* trigger) {
    if (auto* animator = cellAnimator.Get()) animator->SetTrigger(trigger);
}

void BaseCell::ApplyPartResult(bool right) {
    // A filled cell counts as right whatever the verdict says, so a fixed letter is never taken
    // back.
    if (right || m_State == CellState::filled) {
        SetTrigger("correct");
        SetFilled();
        return;
    }
    SetTrigger("wrong");
    // Only a letter still waiting for its judgement goes: one fixed meanwhile (a fly letter, a
    // hint) stays fixed.
    m_ResetPending = true;
    AddCellTimer(0.5f, &kResetPurpose, [this] {
        m_ResetPending = false;
        if (m_State != CellState::inputted) return;
        m_State = CellState::normal;
        inputLetter.clear();
        UpdateContent();
    });
}

void BaseCell::WordNearRight() {
    if (m_State == CellState::none) return;
    // The cell judges itself here: with answer "E", a typed "E" is filled, while a typed "A" plays
    // the wrong trigger and is cleared after half a second. SplitWordRight takes the verdict from
    // its caller instead.
    bool right = m_State == CellState::inputted && !inputLetter.empty() && inputLetter == answerLetter;
    ApplyPartResult(right);
}

void BaseCell::SplitWordRight(bool right) {
    if (m_State == CellState::none) return;
    ApplyPartResult(right);
}

void BaseCell::SetFlyState() {
    // Changes only what is shown, not the state or the flags, so the next UpdateContent draws over
    // it.
    if (auto* bg = bgImage.Get()) bg->SetSprite(bg_sprite_flyCell);
    if (auto* letter = letterText.Get()) letter->SetText("");
}

bool BaseCell::CellInputRight() const { return m_State == CellState::inputted && inputLetter == answerLetter; }

bool BaseCell::IsRight() const {
    // A filled cell is right here but not in CellInputRight, which looks at typed letters only.
    return m_State == CellState::filled ||
           (m_State == CellState::inputted && !inputLetter.empty() && inputLetter == answerLetter);
}

void BaseCell::InitLetter(const std::string& answer) {
    // Drops all flags but the normal one and does not redraw; the caller has to refresh the cell.
    answerLetter = answer;
    m_State = CellState::normal;
    bgFlag = Flag_Normal;
}

void BaseCell::SetBackgroundColor(Engine::Color color) {
    if (auto* bg = bgImage.Get()) bg->SetColor(color);
}

// ---- effects ----------------------------------------------------------------------------------------

Engine::GameObject* BaseCell::PlayAni(const std::shared_ptr<Engine::ViewTemplate>& effect, float length,
                                      Callback callback) {
    // Without a template or a view the result is null and the callback never runs, while the Play
    // methods below still return their length. Callers must not rely on the callback alone.
    if (!effect) return nullptr;
    auto* parent = content.Get() ? static_cast<Engine::Transform*>(content.Get()) : GetTransform();
    auto* fx = effect->Instantiate(parent);
    if (!fx) return nullptr;
    fx->GetTransform()->SetLocalScale({effectScale, effectScale, 1});
    fx->GetTransform()->SetLocalPosition({0, 0, 0});
    Engine::Ref<Engine::GameObject> ref(fx);
    Engine::Ref<BaseCell> self(this);
    uint64_t use = m_Use;
    // The callback runs before the effect is destroyed, and only for the same use of the cell. The
    // effect itself is destroyed in either case, so a parked cell leaves none behind.
    Engine::Tweens::MakeSequence().InsertCallback(length, [ref, self, use, callback = std::move(callback)] {
        auto* cell = self.Get();
        if (callback && cell && cell->m_Use == use) callback();
        if (auto* obj = ref.Get()) Engine::Object::Destroy(obj);
    });
    return fx;
}

float BaseCell::PlayCorrectAni(Callback callback) {
    PlayAni(EffectTemplate_Correct, 0.667f, std::move(callback));
    return 0.667f;
}

float BaseCell::PlayCompletedAni(Callback callback) {
    // The word-completed look is set when the effect ends, ahead of the caller's callback. The
    // plain this capture relies on the use check in PlayAni.
    PlayAni(EffectTemplate_Correct, 0.667f, [this, callback = std::move(callback)] {
        SetWordCompleted(normalWord);
        if (callback) callback();
    });
    return 0.667f;
}

float BaseCell::PlayHint1Ani(Callback callback) {
    PlayAni(EffectTemplate_Hint1, 0.833f, std::move(callback));
    return 0.833f;
}

float BaseCell::PlayHint3Ani(Engine::Vector3 startPos, Callback onMoveOver, Callback callback) {
    if (auto* fx = PlayAni(EffectTemplate_Hint3, 1.25f, std::move(callback))) {
        // PlayAni has put the effect at the cell's centre, so the start position must be set
        // afterwards. The effect travels for 0.5 s, then stays until 1.25 s, when callback runs.
        fx->GetTransform()->SetPosition(startPos);
        Engine::Tweens::Move(fx->GetTransform(), GetTransform()->Position(), 0.5f).OnComplete(std::move(onMoveOver));
    }
    return 1.25f;
}

float BaseCell::PlayHint4CorrectAni(Callback callback) {
    PlayAni(EffectTemplate_Hint4Correct, 0.667f, std::move(callback));
    return 0.667f;
}

float BaseCell::PlayHint4EndAni(Callback callback) {
    PlayAni(EffectTemplate_Hint4End, 1.f, [this, callback = std::move(callback)] {
        SetWordCompleted(normalWord);
        if (callback) callback();
    });
    return 1.f;
}

namespace {
// A simpler form of PlayAni for any parent: no callback, no cell scale, just an effect that
// removes itself after the given time.
Engine::GameObject* TimedEffect(const std::shared_ptr<Engine::ViewTemplate>& effect, Engine::Transform* parent,
                                float seconds) {
    if (!effect || !parent) return nullptr;
    auto* fx = effect->Instantiate(parent);
    if (!fx) return nullptr;
    fx->GetTransform()->SetLocalScale({1, 1, 1});
    fx->GetTransform()->SetLocalPosition({0, 0, 0});
    Engine::Ref<Engine::GameObject> ref(fx);
    Engine::Tweens::MakeSequence().InsertCallback(seconds, [ref] {
        if (auto* obj = ref.Get()) Engine::Object::Destroy(obj);
    });
    return fx;
}
}  // namespace

namespace {
// Trails are taken from the view pool and parked again once their time is up: a letter's take-off
// makes no view. One template address is pooled, the first one asked for; another one is made and
// destroyed.
struct PooledTrailEffect {};
}  // namespace

Engine::GameObject* BaseCell::ShowTrailEffect(bool selfTimed) {
    // Shared by all cells, so the first trail address asked for is the pooled one for the rest of
    // the run.
    static std::string pooled;
    const auto& effect = EffectTemplate_Trail;
    auto* parent = GetTransform();
    if (!effect || !parent) return nullptr;
    if (pooled.empty()) pooled = effect->Address();
    if (effect->Address() != pooled) {
        TimedEffect(effect, parent, kTrailSeconds);
        // This trail destroys itself, so null tells the caller that there is nothing to hand back.
        return nullptr;
    }
    const Engine::GameObject& root = effect->Root();
    auto* fx = Framework::ObjPoolMgr::Alloc<PooledTrailEffect>(root, parent);
    if (!fx) return nullptr;
    auto* t = fx->GetTransform();
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    // A parked trail comes back as a new one would be: unturned, its particles from their start.
    t->SetLocalEulerAngles(root.GetTransform()->LocalEulerAngles());
    if (auto* particles = fx->GetComponentInChildren<Engine::ParticleSystem>(true))
        if (particles->PlayOnAwake() && particles->GetGameObject()->ActiveInHierarchy()) particles->Play();
    // Without selfTimed the caller holds the trail and must return it through BackTrailEffect.
    // Otherwise the timer returns it, and the pointer is good only until then.
    if (!selfTimed) return fx;
    Engine::Ref<Engine::GameObject> ref(fx);
    Engine::Tweens::MakeSequence().InsertCallback(kTrailSeconds, [ref] { BackTrailEffect(ref.Get()); });
    return fx;
}

void BaseCell::BackTrailEffect(Engine::GameObject* trail) {
    // Null is accepted because the trail may be destroyed before its timer fires.
    if (trail) Framework::ObjPoolMgr::Back<PooledTrailEffect>(trail);
}

void BaseCell::ShowFlyMarkEffect(Engine::Transform* parent) {
    if (auto* fx = TimedEffect(EffectTemplate_FlyMark, parent, 5))
        if (auto* particles = fx->GetComponentInChildren<Engine::ParticleSystem>(true)) {
            // Only the particles are enlarged, following the board's effect scale: 0.5 gives 4.5.
            float s = effectScale * 9;
            particles->GetTransform()->SetLocalScale({s, s, 1});
        }
}

Engine::GameObject* BaseCell::GetHint4EffectObj() {
    if (!EffectTemplate_Hint4) return nullptr;
    auto* parent = content.Get() ? static_cast<Engine::Transform*>(content.Get()) : GetTransform();
    // No timer is attached, so removing this effect is up to the caller.
    return EffectTemplate_Hint4->Instantiate(parent);
}

// ---- the view template -------------------------------------------------------------------------------

namespace {
void ReadSprite(const Engine::Json& json, const char* key, Engine::SpritePtr& out, Engine::LoadContext& context) {
    std::string name;
    // A missing or empty name leaves the field as it was and is no error; a name that is not found
    // is reported and leaves the field null.
    if (!Engine::JsonFields::Read(json, key, name) || name.empty()) return;
    out = Engine::SpriteLibrary::Find(name);
    if (!out) context.AddError(std::string("cell: no picture \"") + name + "\" for " + key);
}

void ReadEffect(const Engine::Json& json, const char* key, std::shared_ptr<Engine::ViewTemplate>& out,
                Engine::LoadContext& context) {
    std::string address;
    if (!Engine::JsonFields::Read(json, key, address) || address.empty()) return;
    std::string error;
    // Loaded at once rather than in the background, so the effect can be played as soon as Load
    // has returned.
    out = Engine::Assets::LoadNow<Engine::ViewTemplate>(address, &error);
    if (!out) context.AddError(std::string("cell: effect ") + key + ": " + error);
}
}  // namespace

void BaseCell::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(content, *this, json, "content");
    context.Link(bgImage, *this, json, "bgImage");
    context.Link(letterText, *this, json, "letterText");
    context.Link(_CanvasGroup, *this, json, "_CanvasGroup");
    context.Link(cellAnimator, *this, json, "cellAnimator");
    context.Link(beeCoinImg, *this, json, "beeCoinImg");
    Engine::JsonFields::Read(json, "FilledTextColor", FilledTextColor);
    Engine::JsonFields::Read(json, "InputTextColor", InputTextColor);
    Engine::JsonFields::Read(json, "WrongTextColor", WrongTextColor);
    Engine::JsonFields::Read(json, "HintSelTextColor", HintSelTextColor);
    Engine::JsonFields::Read(json, "CompleteTextColor", CompleteTextColor);
    // Pairs each JSON key with its field, so a new picture needs only one more row. The effect
    // table below works the same way.
    const std::pair<const char*, Engine::SpritePtr*> sprites[] = {
        {"bg_sprite_disable", &bg_sprite_disable},       {"bg_sprite_normal", &bg_sprite_normal},
        {"bg_sprite_verticall", &bg_sprite_verticall},   {"bg_sprite_vertical2", &bg_sprite_vertical2},
        {"bg_sprite_vertical3", &bg_sprite_vertical3},   {"bg_sprite_vertical4", &bg_sprite_vertical4},
        {"bg_sprite_vertical5", &bg_sprite_vertical5},   {"bg_sprite_vertical6", &bg_sprite_vertical6},
        {"bg_sprite_filled", &bg_sprite_filled},         {"bg_sprite_focus", &bg_sprite_focus},
        {"bg_sprite_error", &bg_sprite_error},           {"bg_sprite_hint_select", &bg_sprite_hint_select},
        {"bg_sprite_flyCell", &bg_sprite_flyCell},
    };
    for (auto& [key, field] : sprites) ReadSprite(json, key, *field, context);
    const std::pair<const char*, std::shared_ptr<Engine::ViewTemplate>*> effects[] = {
        {"EffectTemplate_Correct", &EffectTemplate_Correct},
        {"EffectTemplate_Trail", &EffectTemplate_Trail},
        {"EffectTemplate_Hint1", &EffectTemplate_Hint1},
        {"EffectTemplate_Hint3", &EffectTemplate_Hint3},
        {"EffectTemplate_Hint4", &EffectTemplate_Hint4},
        {"EffectTemplate_Hint4Correct", &EffectTemplate_Hint4Correct},
        {"EffectTemplate_Hint4End", &EffectTemplate_Hint4End},
        {"EffectTemplate_FlyMark", &EffectTemplate_FlyMark},
    };
    for (auto& [key, field] : effects) ReadEffect(json, key, *field, context);
}

void BaseCell::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(content);
    map.Remap(bgImage);
    map.Remap(letterText);
    map.Remap(_CanvasGroup);
    map.Remap(cellAnimator);
    map.Remap(beeCoinImg);
    // Not read from JSON, but a cell cloned after Init already has it set. Left alone, the copy
    // would keep using the original's collider, since Init looks for one only when the reference
    // is empty.
    map.Remap(m_TouchBox);
}
