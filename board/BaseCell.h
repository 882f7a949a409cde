#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "board/CellState.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Animator;
class BoxCollider2D;
class CanvasGroup;
class Image;
class RectTransform;
class ViewTemplate;
}  // namespace Engine

class BaseCellManager;
class BaseWord;
class BaseNormalWord;
class CellLetter;

// One square of the board: its answer letter, the letter the player typed, its state and look
// flags, and the words that pass through it. Cells are pooled views; Init starts a reused one clean.
class BaseCell : public Engine::Component, public Engine::IPointerClickHandler {
public:
    using Callback = std::function<void()>;
    using Engine::Component::Clone;

    static constexpr uint16_t Flag_Disable = CellFlags::Flag_Disable;
    static constexpr uint16_t Flag_Normal = CellFlags::Flag_Normal;
    static constexpr uint16_t Flag_Focus = CellFlags::Flag_Focus;
    static constexpr uint16_t Flag_HintSel = CellFlags::Flag_HintSel;
    static constexpr uint16_t Flag_Wrong = CellFlags::Flag_Wrong;
    static constexpr uint16_t Flag_WordSel = CellFlags::Flag_WordSel;
    static constexpr uint16_t Flag_WordCompleted = CellFlags::Flag_WordCompleted;

    // ---- virtual operations, in slot order
    virtual void Init(BaseCellManager* cellManager, std::string answerLetter, int row, int col, float cellSize);
    virtual void SetParentWord(BaseWord* word);
    virtual void Refresh();
    virtual void UpdateContent();
    // A letter types it; the empty string deletes.
    virtual void InputLetter(const std::string& letter);
    virtual void CheckAnswer();
    virtual void FocusToNextCell(bool ignoreSwitch);
    virtual void ResetToNormalState();
    virtual void SetFilled();
    virtual void AutoHintFill();
    virtual void AutoHintFillCheckAnswer();
    virtual Engine::Vector3 Hint2Pos() const;
    virtual void Hint2Filed() {}
    virtual void SetWordSelected(bool sel, BaseWord* word);
    virtual void SetWordCompleted(BaseWord* word);
    virtual void OnClick();
    virtual void SetFocus(bool focus);
    virtual BaseWord* ParentWord() const;
    virtual bool IsInSameWord(const BaseCell* cell) const;
    // A fixed copy of the cell for a flying letter, pooled under `type`.
    virtual BaseCell* Clone(std::type_index type);
    virtual void Disappear(float delay);
    virtual float PlayCorrectAni(Callback callback);
    virtual bool HasHorizontalAndVerticalWord() const { return false; }

    // ---- state
    CellState State() const { return m_State; }
    void SetState(CellState state) { m_State = state; }
    int ColIndex() const { return m_ColIndex; }
    int RowIndex() const { return m_RowIndex; }
    BaseCellManager* CellManager() const { return cellManager; }
    float CellSize() const { return cellSize; }
    bool BeeCoin() const { return beeCoin; }
    uint16_t BgFlag() const { return bgFlag; }
    // The typed letter while typed, the answer letter once fixed, else "".
    std::string Letter() const;
    const std::string& Answer() const { return answerLetter; }
    char AnswerLetter() const { return answerLetter.empty() ? '\0' : answerLetter.front(); }
    const std::string& InputLetterText() const { return inputLetter; }
    bool IsWordSelected() const { return (bgFlag & Flag_WordSel) != 0; }
    bool IsFocused() const { return (bgFlag & Flag_Focus) != 0; }
    BaseNormalWord* NormalWord() const { return normalWord; }
    CheckAnswerResult LastCheckResult() const { return _checkAnswerResult; }
    // The square's touch box (set up by Init), which hint aiming tests points against.
    Engine::BoxCollider2D* TouchBox() const;

    void SetInput(const std::string& letter);
    void SetBeeCoin(bool has);
    void HintSel(bool sel);
    void SetWrongState(bool isWrong);
    // The per-cell effect of a nearly right word (its own letter decides) and of a partly right one.
    void WordNearRight();
    void SplitWordRight(bool right);
    void SetFlyState();
    bool CellInputRight() const;
    bool IsRight() const;
    void InitLetter(const std::string& answer);
    // Used by the board's grid building: the square becomes a letter cell.
    void SetAnswerLetter(std::string letter) { answerLetter = std::move(letter); }
    void SetBgFlag(uint16_t flags) { bgFlag = flags; }
    void SetBackgroundColor(Engine::Color color);

    // ---- effects
    Engine::GameObject* PlayAni(const std::shared_ptr<Engine::ViewTemplate>& effect, float length, Callback callback);
    float PlayCompletedAni(Callback callback);
    float PlayHint1Ani(Callback callback);
    float PlayHint3Ani(Engine::Vector3 startPos, Callback onMoveOver, Callback callback);
    float PlayHint4CorrectAni(Callback callback);
    float PlayHint4EndAni(Callback callback);
    // The trail lasts kTrailSeconds. Self-timed, it parks itself; otherwise the pooled trail is
    // returned, and the caller, whose timeline already runs that long, hands it to
    // BackTrailEffect when its time is up (no timer of its own is made).
    static constexpr float kTrailSeconds = 3;
    Engine::GameObject* ShowTrailEffect(bool selfTimed = true);
    static void BackTrailEffect(Engine::GameObject* trail);
    void ShowFlyMarkEffect(Engine::Transform* parent);
    Engine::GameObject* GetHint4EffectObj();

    void OnPointerClick(Engine::PointerEventData& data) override;
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    // Given back to the pool: forgets the board, its words and every pending reset.
    void OnParked();

    // ---- set in the view template
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<CellLetter> letterText;
    Engine::Color FilledTextColor{0.1f, 0.1f, 0.2f, 1};
    Engine::Color InputTextColor{0.15f, 0.35f, 0.8f, 1};
    Engine::Color WrongTextColor{0.85f, 0.15f, 0.15f, 1};
    Engine::Color HintSelTextColor{1, 1, 1, 1};
    Engine::Color CompleteTextColor{0.1f, 0.5f, 0.2f, 1};
    Engine::SpritePtr bg_sprite_disable, bg_sprite_normal, bg_sprite_verticall, bg_sprite_vertical2,
        bg_sprite_vertical3, bg_sprite_vertical4, bg_sprite_vertical5, bg_sprite_vertical6, bg_sprite_filled,
        bg_sprite_focus, bg_sprite_error, bg_sprite_hint_select, bg_sprite_flyCell;
    std::shared_ptr<Engine::ViewTemplate> EffectTemplate_Correct, EffectTemplate_Trail, EffectTemplate_Hint1,
        EffectTemplate_Hint3, EffectTemplate_Hint4, EffectTemplate_Hint4Correct, EffectTemplate_Hint4End,
        EffectTemplate_FlyMark;
    Engine::Ref<Engine::CanvasGroup> _CanvasGroup;
    Engine::Ref<Engine::Animator> cellAnimator;
    Engine::Ref<Engine::GameObject> beeCoinImg;

    // On a flying copy: the board cell it flies to.
    Engine::Ref<BaseCell> FlyToCell;

protected:
    Engine::Ref<Engine::BoxCollider2D> m_TouchBox;

public:

protected:
    void SetTrigger(const char* trigger);
    // Fixes or clears the cell as one cell of a nearly or partly right word.
    void ApplyPartResult(bool right);
    // Types a letter (the empty string deletes); a delete with nothing typed goes to deleteTarget.
    void TypeLetter(const std::string& letter, BaseWord* deleteTarget);
    // A cell's own timers die with its current use: a parked or reused cell ignores them.
    void AddCellTimer(float seconds, const void* purpose, std::function<void()> action);
    void PayBeeCoin();
    float EffectScale() const { return effectScale; }

    int m_ColIndex = 0, m_RowIndex = 0;
    CellState m_State = CellState::none;
    uint16_t bgFlag = 0;
    std::string answerLetter;
    std::string inputLetter;
    BaseNormalWord* normalWord = nullptr;
    BaseCellManager* cellManager = nullptr;
    float cellSize = 0;
    float effectScale = 1;
    bool beeCoin = false;
    CheckAnswerResult _checkAnswerResult = CheckAnswerResult::none;
    // The coin of this cell is on its way: a second fill must not pay it again.
    bool m_CoinPayout = false;
    bool m_ResetPending = false;
    uint64_t m_Use = 0;
};
