#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/BaseGameManager.h"
#include "board/BoardComponents.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/json/Json.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/Main.h"
#include "framework/ResMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"
#include "platform/CrashReporter.h"
#include "services/BQReport.h"
#include "support/Harness.h"

// What the board told its controller and its completion slot, in order.
struct BoardSpy {
    int wins = 0;
    int beginChecks = 0;
    int tipWrongs = 0;
    int buildFailures = 0;
    std::vector<BaseWord*> completed;
    std::vector<bool> completedWithAni;
    struct Change {
        BQReport::ClickType type;
        ThemedPuzzleNormalWord* now;
        ThemedPuzzleNormalWord* before;
    };
    std::vector<Change> changes;
    static BoardSpy*& Current() {
        static BoardSpy* spy = nullptr;
        return spy;
    }
};

// The level controller as far as the board needs one.
class TestController : public Engine::ComponentBase<TestController, BaseGameManager> {
public:
    GameMode mode = GameMode::Main;
    GameMode CurGameMode() const override { return mode; }
    void WinGame() override { ++BoardSpy::Current()->wins; }
    void BeginCheckGameAllState() override { ++BoardSpy::Current()->beginChecks; }
    void AddTryOtherWordWrongCount() override { ++BoardSpy::Current()->tipWrongs; }
    void OnBoardBuildFailed() override { ++BoardSpy::Current()->buildFailures; }
    // Key texts go to the board, as the level screen's controller hands them on.
    void PlayerInput(const std::string& key) override {
        if (auto* cells = CellManager()) cells->InputLetter(key);
    }
};

// The shipped board whose completion slot (filled by the completion flow) only records.
class SpyCellManager : public Engine::ComponentBase<SpyCellManager, ThemedPuzzleCellManager> {
public:
    void OnCompleteOneWord(BaseWord* word, bool playAni, Callback) override {
        BoardSpy::Current()->completed.push_back(word);
        BoardSpy::Current()->completedWithAni.push_back(playAni);
    }
};

// A board on the shipped level view under the persistent root, on a manual clock, with the cell
// templates preloaded and sounds recorded. Taps go through hit-testing.
class BoardTestEnv : public ::testing::Test {
protected:
    void SetUp() override {
        BoardSpy::Current() = &spy;
        auto reporter = std::make_unique<Platform::RecordingCrashReporter>();
        crash = reporter.get();
        Platform::CrashReporter::Install(std::move(reporter));
        ASSERT_TRUE(h.Boot([] {
            Game::RegisterGameComponents();
            Engine::ComponentRegistry::Register<SpyCellManager>("SpyCellManager");
            Framework::SoundMgr::Init();
        }));
        auto preload = Framework::ResMgr::PreLoad();
        ASSERT_TRUE(h.RunUntil([&] { return preload.IsDone() && Framework::SoundMgr::SfxSource(); }, 5));
        root = Engine::Assets::InstantiateNow("Start/Root");
        ASSERT_TRUE(root);
        EventUtil::EventDispatcher::AddEventListener(
            GlobalEvents::WordChange, [this](BQReport::ClickType t, ThemedPuzzleNormalWord* now, ThemedPuzzleNormalWord* before) {
                spy.changes.push_back({t, now, before});
            });
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::shared_ptr<ThemedPuzzleLevel> LevelFrom(const std::string& path) {
        auto json = Engine::Json::parse(ReadFile(path));
        auto level = std::make_shared<ThemedPuzzleLevel>();
        *level = json.get<ThemedPuzzleLevel>();
        return level;
    }
    static std::string Fixture(const char* name) { return std::string(CLUEWAY_SOURCE_DIR "/tests/fixtures/board/") + name; }
    static std::string Shipped(const char* name) { return std::string(CLUEWAY_SOURCE_DIR "/assets/Levels/") + name; }

    // The shipped level view with only the board and the click blocker: the test's controller
    // stands in for the screen's. boardType, when given, replaces the board's component.
    static Engine::Json BoardView(const char* boardType = nullptr) {
        auto json = Engine::Json::parse(ReadFile(CLUEWAY_SOURCE_DIR "/assets/ThemedPuzzle/ThemedPuzzleGameManager.view.json"));
        json.erase("components");
        auto children = Engine::Json::array();
        for (auto& child : json["children"])
            if (child["name"] == "Board" || child["name"] == "BanClickPanel") children.push_back(child);
        json["children"] = children;
        if (boardType) json["children"][0]["components"][0]["type"] = boardType;
        return json;
    }

    // Builds the board of the level on the shipped level view, its board spied on.
    void Start(std::shared_ptr<ThemedPuzzleLevel> record, GameMode mode = GameMode::Main) {
        auto json = BoardView("SpyCellManager");
        std::string error;
        auto tpl = Engine::ViewTemplate::FromJson("Test/SpyBoard", json, error);
        ASSERT_TRUE(tpl) << error;
        view = tpl->Instantiate(root->GetTransform()->Find("UIRoot/SafeArea"));
        ASSERT_TRUE(view);
        controller = view->AddComponent<TestController>();
        controller->mode = mode;
        level = std::move(record);
        controller->SetLevel(level);
        board = view->GetComponentInChildren<SpyCellManager>();
        ASSERT_TRUE(board);
        controller->Init();
    }

    // Past the entry scroll of a board taller than its viewport (the only kind used below).
    void PastEntry() { h.RunFor(2.1); }

    ThemedPuzzleCell* Cell(int row, int col) const { return board->GetCellByPos(row, col); }
    ThemedPuzzleNormalWord* Word(const std::string& answer) const {
        for (auto* w : board->Words())
            if (w->Answer() == answer) return static_cast<ThemedPuzzleNormalWord*>(w);
        return nullptr;
    }
    // Taps the centre of a cell's square on the screen.
    Harness::TapResult TapCell(int row, int col) {
        auto* cell = Cell(row, col);
        auto p = cell->OffsetTrans->Position();
        return h.Tap(Engine::Vector2{p.x, p.y});
    }
    // Types the letters, then lets the sounds they start load and play.
    void Type(const std::string& letters) {
        for (char c : letters) board->InputLetter(std::string(1, c));
        h.Step(3);
    }
    int Played(const std::string& clip) const {
        int n = 0;
        for (auto& c : h.SoundsPlayed()) n += c == clip;
        return n;
    }
    std::string Sprite(ThemedPuzzleCell* cell) const {
        auto sprite = cell->bgImage->GetSprite();
        return sprite ? sprite->Name() : std::string();
    }

    Harness h;
    BoardSpy spy;
    Platform::RecordingCrashReporter* crash = nullptr;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* view = nullptr;
    TestController* controller = nullptr;
    SpyCellManager* board = nullptr;
    std::shared_ptr<ThemedPuzzleLevel> level;
};
