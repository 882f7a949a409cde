#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/BaseCell.h"
#include "board/BaseKeyBoard.h"
#include "board/KeyboardOneKey.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleQuestionDisplay.h"
#include "board/ThemedPuzzleScene.h"
#include "board/ThemedPuzzleWordPicBox.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/screen/Screen.h"
#include "engine/sdl/Backend.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/runtime/Time.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/Main.h"
#include "framework/PrefUtil.h"
#include "framework/SceneMgr.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/ThemedpuzzleWinDialog.h"
#include "support/FrameStepper.h"
#include "support/PlatformFakes.h"

using namespace Engine;
using Framework::SceneMgr;
using Framework::UIMgr;

namespace {

// A new player's first launch in a phone-shaped SDL window on the dummy video driver: level 1 is
// played to its won window with mouse clicks on its cells and keys, pushed into SDL's own queue.
class LevelClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Install(PrefStore::InMemory());
        // Past the typing tutorial, whose cover would take the clicks.
        Framework::PrefUtil::SetBool("LocalData.GuideFirstEnter", true);
        PlatformFakes::Install();
        Sdl::BackendOptions o;
        o.offscreenWindow = true;
        o.silentAudio = true;
        std::string error;
        backend = Sdl::Backend::Start(o, &error);
        ASSERT_TRUE(backend) << error;
        Game::BootGame();
    }
    void TearDown() override {
        Scene::DestroyAll();
        backend.reset();
    }

    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            frames.Step();
            if (done()) return true;
        }
        return false;
    }
    static ThemedPuzzleGameManager* Controller() {
        auto ui = UIMgr::Get<ThemedPuzzleGameUI>();
        return ui ? ui->themedPuzzleGameManager() : nullptr;
    }
    static ThemedPuzzleCellManager* Board() {
        auto* c = Controller();
        return c ? dynamic_cast<ThemedPuzzleCellManager*>(c->CellManager()) : nullptr;
    }
    bool Free() {
        return RunUntil([] { return Controller() && !Controller()->IsClickBanned(); }, 5);
    }
    void Click(GameObject* element) {
        ASSERT_TRUE(element);
        Rect r = element->GetRectTransform()->WorldRect();
        ClickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // A screen point (origin lower-left).
    void ClickAt(float px, float py) {
        int x = int(px), y = int(Screen::Height() - py);
        Uint32 window = SDL_GetWindowID(backend->GetVideo().Window());
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = window;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x, e.button.y = y;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        frames.Step(2);
    }
    // A picture clue's box covers the board: a click on the board below it closes it.
    void CloseThePictureBox() {
        auto* clues = Controller()->GetEntity<ThemedPuzzleQuestionDisplay>();
        if (!clues || !clues->PicBox() || !clues->PicBox()->IsShown()) return;
        Rect r = Board()->mask->GetRectTransform()->WorldRect();
        ClickAt(r.x + r.width / 2, r.y + 15);
    }
    void ClickCell(int row, int col) { Click(Board()->GetCellByPos(row, col)->OffsetTrans->GetGameObject()); }
    void ClickKeys(const std::string& letters) {
        auto* keys = Controller()->GetEntity<BaseKeyBoard>();
        ASSERT_TRUE(keys);
        for (char c : letters) {
            auto* key = keys->GetOneKey(std::string(1, c));
            ASSERT_TRUE(key) << c;
            Click(key->GetGameObject());
        }
    }

    FrameStepper frames;
    std::unique_ptr<Sdl::Backend> backend;
};

}  // namespace

TEST_F(LevelClickTest, LevelOneIsPlayedWithClicksToTheWonWindow) {
    ASSERT_TRUE(RunUntil([] { return Controller() != nullptr; }, 30)) << "level 1 never opened";
    // Before the start checks run: no start bee fills a letter and no bee offer opens.
    Framework::ItemMgr::SetItemCount(EItemType::Bee, 0);
    Framework::DataMgr::localData->GetCBBDisableTime = Engine::Time::Now();
    ASSERT_TRUE(RunUntil([] {
        return std::dynamic_pointer_cast<ThemedPuzzleScene>(SceneMgr::curScene()) && !SceneMgr::IsSceneChanging() &&
               Controller() && Controller()->IsStartAddGameCostTotalTime;
    }, 30)) << "level 1 never opened";
    // The clicks spell whole words: no letter flies into a word half typed.
    ThemedPuzzleSystem::SetClassicFlyLetterConfigs({});
    struct Step {
        std::vector<std::pair<int, int>> cells;  // clicked in turn: the word, then its first open cell
        const char* keys;
        const char* answer;
    };
    // MANGO, PLUM and MELON across rows 0, 2 and 4; APPLE down column 1 then needs its P and L.
    const Step steps[] = {{{{0, 0}}, "MANGO", "MANGO"},
                          {{{2, 2}, {2, 1}}, "PLUM", "PLUM"},
                          {{{4, 0}}, "MELON", "MELON"},
                          {{{1, 1}}, "PPL", "APPLE"}};
    for (const Step& s : steps) {
        ASSERT_TRUE(Free()) << s.answer;
        CloseThePictureBox();
        for (auto [row, col] : s.cells) ClickCell(row, col);
        ClickKeys(s.keys);
        bool done = false;
        for (auto* w : Board()->Words())
            if (w->Answer() == s.answer) done = w->IsComplete();
        EXPECT_TRUE(done) << s.answer;
    }
    EXPECT_TRUE(RunUntil([] {
        auto win = UIMgr::Get<ThemedpuzzleWinDialog>();
        return win && win->transform();
    }, 5)) << "the won window did not open";
}
