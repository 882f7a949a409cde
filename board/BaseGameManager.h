#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "board/GameCollectData.h"
#include "framework/GameTypes.h"

class BaseWord;
class BaseCellManager;
struct ThemedPuzzleLevel;
struct ThemedPuzzleLevelProgressData;

// The level controller: it holds the parts of the level screen and the level record, blocks clicks
// while board sequences run and hears what the board reports. The level scene's controller derives
// from it; the slots that only it fills do nothing here.
class BaseGameManager : public Engine::Component {
public:
    const std::shared_ptr<ThemedPuzzleLevel>& Level() const { return level; }
    void SetLevel(std::shared_ptr<ThemedPuzzleLevel> record) { level = std::move(record); }
    // The progress record of the level being played: the very object the world caches, so every
    // change is visible there at once. Null when the screen plays without one.
    ThemedPuzzleLevelProgressData* LevelProgress() const { return levelProgress.get(); }
    void SetLevelProgress(std::shared_ptr<ThemedPuzzleLevelProgressData> record) { levelProgress = std::move(record); }

    // Starts the board of this screen, once, when there is a level record.
    virtual void Init();
    BaseCellManager* CellManager() const;

    // Clicks are blocked while any owner holds a block; each owner lifts only its own, so the end
    // of one sequence cannot open the screen under another that still runs.
    void BanClick(bool ban, const void* owner);
    bool IsClickBanned() const { return !m_BanOwners.empty(); }

    // The game mode the board is built for.
    virtual GameMode CurGameMode() const;

    // A key text from the keyboard: a letter's name, or the empty text for delete.
    virtual void PlayerInput(const std::string& /*key*/) {}

    // ---- slots the board calls
    virtual void OnWordChangeFocus(BaseWord* /*word*/) {}
    virtual void WinGame() {}
    virtual void BeginCheckGameAllState() {}
    // The try-another-word tip counts a wrong full entry.
    virtual void AddTryOtherWordWrongCount() {}
    // Where a bee coin flies to (the title bar's coin).
    virtual Engine::Vector3 FlyCoinPos() const { return {}; }
    virtual void ClearLevelProgress() {}
    // The board could not be built from the level record.
    virtual void OnBoardBuildFailed() {}

    // Gives the board's cells back to their pool. The level screen calls it before its view is
    // destroyed: once destruction has begun the cells go with the view.
    void Teardown();

    bool IsStartAddGameCostTotalTime = false;
    // A replay of a level: the level-won window then reads the world's replay time instead of the
    // progress record's. False in normal play.
    bool IsReplay = false;
    // What this play collects; the review of a solved board reads isLevelFinish.
    ThemedPuzzleGameCollectData gameTempData;

    // The full-screen panel that refuses taps while clicks are blocked.
    static constexpr const char* kBanClickPath = "BanClickPanel";

protected:
    void Awake() override;

    std::shared_ptr<ThemedPuzzleLevel> level;
    std::shared_ptr<ThemedPuzzleLevelProgressData> levelProgress;

private:
    void ShowBanPanel();

    std::set<const void*> m_BanOwners;
    Engine::Ref<Engine::GameObject> m_BanPanel;
};
