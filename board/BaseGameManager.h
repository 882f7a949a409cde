#pragma once

#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "board/GameCollectData.h"
#include "framework/GameTypes.h"
#include "framework/events/Subscriptions.h"

class BaseWord;
class BaseCellManager;
class BaseQuestionDisplay;
class BaseSkillManager;
class BaseTittleBar;
class BaseVideo;
class ThemedpuzzleReviewPanel;
class TryOtherWord;
struct ThemedPuzzleLevel;
struct ThemedPuzzleLevelProgressData;

// The level controller: it holds the parts of the level screen and the level record, blocks clicks
// while board sequences run, runs the play clock and the start checks, and hears what the board
// reports. The level scene's controller derives from it.
class BaseGameManager : public Engine::Component {
public:
    const std::shared_ptr<ThemedPuzzleLevel>& Level() const { return level; }
    void SetLevel(std::shared_ptr<ThemedPuzzleLevel> record) { level = std::move(record); }
    // The progress record of the level being played: the very object the world caches, so every
    // change is visible there at once. Null when the screen plays without one.
    ThemedPuzzleLevelProgressData* LevelProgress() const { return levelProgress.get(); }
    void SetLevelProgress(std::shared_ptr<ThemedPuzzleLevelProgressData> record) { levelProgress = std::move(record); }

    // The parts in the order below, then the start checks; the board's entry starts the clock.
    virtual void Init();
    BaseCellManager* CellManager() const;
    // The first part of type T on the level screen, or null.
    template <class T>
    T* GetEntity() const {
        return GetComponentInChildren<T>(true);
    }

    // Clicks are blocked while any owner holds a block; each owner lifts only its own, so the end
    // of one sequence cannot open the screen under another that still runs.
    void BanClick(bool ban, const void* owner);
    bool IsClickBanned() const { return !m_BanOwners.empty(); }

    // The game mode the board is built for.
    virtual GameMode CurGameMode() const;

    // A key text from the keyboard: a letter's name, or the empty text for delete.
    virtual void PlayerInput(const std::string& key);

    // ---- start checks
    virtual void InitCheckList();
    // Walks the checks from the last entry to the first; the first that passes runs.
    virtual void BeginCheckGameAllState();
    bool CheckOneStage(EGameStage state);
    EGameStage CurGameStage() const { return curGameStage; }
    const std::vector<EGameStage>& CheckStateList() const { return checkStateList; }
    virtual bool CheckFirstEnterGuide() { return false; }
    virtual void PlayFirstEnterGuide() {}
    virtual bool CheckPreVideo() { return false; }
    virtual void PopupPreVideo() {}
    virtual bool CheckPreSkill() { return false; }
    virtual void UsePreSkill() {}
    virtual bool CheckGuideFinger() { return false; }
    virtual void PopupGuideFinger() {}
    virtual bool CheckGuideLightning() { return false; }
    virtual void PopupGuideLightning() {}
    virtual bool CheckGuideBulb() { return false; }
    virtual void PopupGuideBulb() {}
    virtual void PlayingGame();
    // A closed window resumes the start checks (see the stage table).
    void OnCloseUI(std::type_index uiType);
    // The developer autoplay: types the current word's answer, word after word.
    void AutoInputRightAnswer();

    // ---- slots the board calls
    virtual void OnWordChangeFocus(BaseWord* word);
    virtual void WinGame();
    virtual void QuitGame() { SaveLocal(); }
    virtual void SaveLocal() {}
    virtual void CacheLevelProgress();
    // The try-another-word tip counts a wrong full entry.
    virtual void AddTryOtherWordWrongCount() {}
    // Where a bee coin flies to (the title bar's coin).
    virtual Engine::Vector3 FlyCoinPos() const;
    virtual void ClearLevelProgress() {}
    // The board could not be built from the level record.
    virtual void OnBoardBuildFailed() {}
    virtual void SetPlayStarted() {}
    virtual int MaxBeeCount() const { return 1; }
    virtual int BeeUsedCount() const { return 0; }
    virtual void BeeUsed(int count);
    virtual void OnEnterReviewState() {}
    // Hooks the hint buttons call when a use is paid and when it has ended.
    virtual void HintUse() {}
    virtual void HintEnd() {}
    void OnGetExtraBee(int count) { ExtraBeeCount = count; }

    // Gives the board's cells back to their pool. The level screen calls it before its view is
    // destroyed: once destruction has begun the cells go with the view.
    void Teardown();

    bool IsStartAddGameCostTotalTime = false;
    // What this play collects; the review of a solved board reads isLevelFinish.
    ThemedPuzzleGameCollectData gameTempData;
    int ExtraBeeCount = 0;
    bool needInitFlyWordMatchup = false;
    bool bPlayCoinWordAni = false;
    BaseWord* curWord = nullptr;

    // The full-screen panel that refuses taps while clicks are blocked.
    static constexpr const char* kBanClickPath = "BanClickPanel";

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    virtual void Release() {}
    // True once WinGame has run: a second win does nothing.
    bool Won() const { return m_Won; }

    std::shared_ptr<ThemedPuzzleLevel> level;
    std::shared_ptr<ThemedPuzzleLevelProgressData> levelProgress;
    EGameStage curGameStage = EGameStage::None;
    std::vector<EGameStage> checkStateList;
    float time = 0;
    BaseVideo* baseVideo = nullptr;
    Engine::NotCloned<Framework::Subscriptions> m_Listeners;

    // The keyboard's share of Init and of a focus change.
    void InitKeyBoard();
    void KeyBoardWordChangeFocus(BaseWord* word);
    void HideKeyBoard();

private:
    void ShowBanPanel();
    Engine::Routine AutoInput();

    std::set<const void*> m_BanOwners;
    Engine::Ref<Engine::GameObject> m_BanPanel;
    bool m_Won = false;
};
