#pragma once

#include "board/BaseHint.h"
#include "board/GameEntity.h"
#include "engine/scene/Object.h"

class BaseCellManager;

// The skill bar: the three hint buttons, one hint in use at a time. While a hint is in use the
// bar's and the keyboard's covers are up; the button in use stays above the bar's cover.
class BaseSkillManager : public Engine::ComponentBase<BaseSkillManager, GameEntity> {
public:
    // Hands each hint its row of the item table; a hint without a row stays locked (logged).
    virtual void Init();
    // After a win the hint buttons are no longer offered.
    virtual void SetReviewState();
    virtual void OnHintStart(BaseHint* hint);
    virtual void OnHintUse(BaseHint* hint);
    virtual void OnHintEnd(BaseHint* hint);
    // Cancels the hint in use.
    virtual void OnGameCompleted();
    void Appear() {}
    void DisAppear() {}

    BaseCellManager* CellManager() const;
    bool IsDuringUse() const { return usingHint.Get() != nullptr; }
    bool IsUsingHint(const BaseHint* hint) const { return hint && usingHint.Get() == hint; }
    BaseHint* UsingHint() const { return usingHint.Get(); }

    // Fields: "specificCellHint", "specificWordHint", "multiCellsHint", "reviewRoot" (paths) and
    // the cover, "mask".
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<BaseHint> specificCellHint;
    Engine::Ref<BaseHint> specificWordHint;
    Engine::Ref<BaseHint> multiCellsHint;
    Engine::Ref<Engine::GameObject> reviewRoot;

protected:
    Engine::Ref<BaseHint> usingHint;

private:
    void CoverParts(bool cover, bool withBoard);
    int m_LiftedFrom = -1;  // the sibling place of the button in use before it was lifted
};

// The board's skill bar: the picture clue box makes way while a hint is in use.
class ThemedPuzzleSkillManager : public Engine::ComponentBase<ThemedPuzzleSkillManager, BaseSkillManager> {
public:
    void OnHintStart(BaseHint* hint) override;
    void OnHintEnd(BaseHint* hint) override;
};
