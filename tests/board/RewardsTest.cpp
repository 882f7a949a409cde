// Letters that fly out of solved words, reward letters, bees and coin words on shipped level 7
// (see BoardPlayTest for its grid): PEA runs across row 1 and crosses CASTLE at column 2.
#include "tests/board/BoardTestEnv.h"

#include <set>

#include "board/BeeCountBar.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/ObjPoolMgr.h"
#include "engine/anim/ParticleSystem.h"

namespace {

// The board with the world's fly-letter table replaced by a fixed count per word.
class CountedBoard : public Engine::ComponentBase<CountedBoard, ThemedPuzzleCellManager> {
public:
    // With the default of 0 no letters fly, so a test has to set a count before it starts a
    // flight.
    int perWord = 0;
    int FlyLetterCountOf(const BoardRules::RuleWord&) const override { return perWord; }
};

// The list and the flag are pointers because the routine outlives this call: the hint sorts the
// caller's own list, and the flag is set only when the awaited step ends. Both must stay alive
// until then.
Engine::Routine AwaitHint(BaseCellManager* board, BaseCellManager::WordList* words, bool* ended) {
    co_await board->HintByAnswer(*words);
    *ended = true;
}

class Rewards : public BoardTestEnv {
protected:
    // Builds a second view on top of the base environment, with CountedBoard in place of the usual
    // cell manager, and puts a fresh progress record on its controller.
    void SetUp() override {
        BoardTestEnv::SetUp();
        // The view's JSON refers to the component by this name, so it has to be registered before
        // the template is instantiated.
        Engine::ComponentRegistry::Register<CountedBoard>("CountedBoard");
        auto json = BoardView("CountedBoard");
        std::string error;
        auto tpl = Engine::ViewTemplate::FromJson("Test/CountedBoard", json, error);
        ASSERT_TRUE(tpl) << error;
        view = tpl->Instantiate(root->GetTransform()->Find("UIRoot/SafeArea"));
        controller = view->AddComponent<TestController>();
        level = LevelFrom(Shipped("7.txt"));
        // WAVES has five letters, so a ban of 5 keeps back every one of its cells; the first test
        // relies on it.
        for (auto& q : level->Questions)
            if (q.Answer == "WAVES") q.banLetter = 5;
        controller->SetLevel(level);
        record = std::make_shared<ThemedPuzzleLevelProgressData>();
        // Level and record are handed over before Init. The tests keep a pointer to the same
        // record and read what the board stores in it.
        controller->SetLevelProgress(record);
        grid = view->GetComponentInChildren<CountedBoard>();
        ASSERT_TRUE(grid);
        controller->Init();
        // A fixed seed makes the random choices repeat from run to run.
        grid->Random().seed(7);
        h.RunFor(2.1);
        // The entry must be over by now; while clicks are banned a test would act on a board that
        // is not ready.
        ASSERT_FALSE(controller->IsClickBanned());
    }
    ThemedPuzzleCell* At(int row, int col) const { return grid->GetCellByPos(row, col); }
    ThemedPuzzleNormalWord* W(const std::string& answer) const {
        // Returns the first word with this answer, or null if there is none, so a misspelt answer
        // shows up as a null pointer.
        for (auto* w : grid->Words())
            if (w->Answer() == answer) return static_cast<ThemedPuzzleNormalWord*>(w);
        return nullptr;
    }
    // A snapshot by cell pointer; taking one before and one after a step shows which cells it
    // filled.
    std::set<BaseCell*> Filled() const {
        std::set<BaseCell*> out;
        for (auto* c : grid->AllCells())
            if (c->State() == CellState::filled) out.insert(c);
        return out;
    }
    // Flying copies are pooled under the type BaseCell, not under the type of the board's own
    // cells, so this is the key to count.
    static size_t Parked() { return Framework::ObjPoolMgr::ParkedCount(std::type_index(typeid(BaseCell))); }

    std::shared_ptr<ThemedPuzzleLevelProgressData> record;
    CountedBoard* grid = nullptr;
};

TEST_F(Rewards, LettersLandOnSingleWordCellsOfWordsAboveTheirBanAndTheStepEndsAfterItsLastStep) {
    grid->perWord = 100;  // more than there are cells: every candidate gets one
    // Given in the wrong order on purpose. The list is checked before any time passes, so the sort
    // must happen before the routine first waits.
    BaseCellManager::WordList words{W("SUNBURN"), W("PEA")};
    auto before = Filled();
    bool ended = false;
    grid->StartRoutine(AwaitHint(grid, &words, &ended));
    EXPECT_EQ(words.front(), W("PEA")) << "the completed words come back sorted by question ID";
    h.RunFor(1.45);
    EXPECT_EQ(Filled(), before) << "nothing lands before 1.5 s";
    h.RunFor(0.1);
    auto after = Filled();
    // At least one letter must have landed, or the loop below could pass without having seen a
    // landing.
    ASSERT_GT(after.size(), before.size());
    for (auto* c : grid->AllCells()) {
        auto* cell = static_cast<ThemedPuzzleCell*>(c);
        // Looks only at cells that were unfilled before the flight and belong to a word.
        bool open = before.count(c) == 0 && c->State() != CellState::none;
        if (!open) continue;
        bool waves = cell->HorizontalWord() == W("WAVES");
        // Where two words cross no letter may land, and WAVES is wholly banned; each other open
        // cell must be filled, since 100 exceeds the number of candidates.
        bool expectFilled = !cell->HasHorizontalAndVerticalWord() && !waves;
        EXPECT_EQ(after.count(c) == 1, expectFilled) << c->RowIndex() << "," << c->ColIndex()
                                                     << (waves ? " WAVES keeps back all its cells" : "");
    }
    EXPECT_FALSE(ended);
    // Brings the total to 1.45 + 0.1 + 0.15 = 1.7 s; the extra frame lets the awaiting routine
    // resume and set its flag.
    h.RunFor(0.15);
    h.Step(1);
    EXPECT_TRUE(ended) << "after 1.7 s and a frame";
}

TEST_F(Rewards, ACountOfZeroEndsAtOnceAndARepeatedFlightReusesItsCopies) {
    BaseCellManager::WordList words{W("PEA")};
    bool ended = false;
    grid->StartRoutine(AwaitHint(grid, &words, &ended));
    h.Step(1);
    EXPECT_TRUE(ended);

    grid->perWord = 2;
    ended = false;
    grid->StartRoutine(AwaitHint(grid, &words, &ended));
    h.RunFor(1.9);
    ASSERT_TRUE(ended);
    // One word with a count of 2 makes two copies, and both are back in the pool by 1.9 s.
    ASSERT_EQ(Parked(), 2u) << "both copies went back to the pool under the key BaseCell";
    ended = false;
    grid->StartRoutine(AwaitHint(grid, &words, &ended));
    h.Step(1);
    // The count drops to 0 on take-off and is 2 again after landing. Had new copies been made,
    // more than two would be parked in the end.
    EXPECT_EQ(Parked(), 0u) << "the second flight takes the parked copies";
    h.RunFor(1.9);
    EXPECT_TRUE(ended);
    EXPECT_EQ(Parked(), 2u) << "and no new view was made";
}

// The trail effects parked in the view pool.
std::vector<Engine::GameObject*> ParkedTrails() {
    std::vector<Engine::GameObject*> out;
    auto* pool = Framework::ObjPoolMgr::root();
    // Looks at direct children of the pool's root; searching backwards from position 0 makes this
    // a test of the name's beginning.
    for (size_t i = 0; i < pool->ChildCount(); ++i)
        if (auto* go = pool->GetChild(i)->GetGameObject(); go->Name().rfind("FX_Trail", 0) == 0) out.push_back(go);
    return out;
}

TEST_F(Rewards, ARepeatedFlightTakesItsTrailsFromThePoolAndShowsThemAfresh) {
    BaseCellManager::WordList words{W("PEA")};
    grid->perWord = 2;
    bool ended = false;
    grid->StartRoutine(AwaitHint(grid, &words, &ended));
    // Trails outlast the letters: the step ends after about 1.7 s, but a trail is parked only when
    // its own 3 s are over.
    h.RunFor(3.2);
    ASSERT_TRUE(ended);
    auto parked = ParkedTrails();
    ASSERT_EQ(parked.size(), 2u) << "each trail is parked once its 3 s are up";
    // References are kept so the same two objects can be followed through the second flight and
    // checked for still being alive.
    std::vector<Engine::Ref<Engine::GameObject>> trails(parked.begin(), parked.end());
    // A parked trail is scaled to 0, so the next flight has to set its scale back to 1.
    for (auto* fx : parked) EXPECT_EQ(fx->GetTransform()->LocalScale().x, 0.f);

    ended = false;
    grid->StartRoutine(AwaitHint(grid, &words, &ended));
    h.RunFor(0.1);
    h.Step(1);
    EXPECT_TRUE(ParkedTrails().empty()) << "the take-off took both parked trails";
    // Reuse must undo what the last flight left behind: the trail hangs at the origin of its new
    // copy, at full scale, with its particles playing from the start. Without the restart a pooled
    // trail could go on from its old particle time.
    for (auto& ref : trails) {
        auto* fx = ref.Get();
        ASSERT_TRUE(fx);
        auto* t = fx->GetTransform();
        auto* copy = t->Parent() ? t->Parent()->GetGameObject()->GetComponent<BaseCell>() : nullptr;
        ASSERT_TRUE(copy) << "under a flying copy";
        EXPECT_TRUE(copy->FlyToCell.Get());
        EXPECT_EQ(t->LocalScale().x, 1.f);
        EXPECT_EQ(t->LocalPosition().x, 0.f);
        EXPECT_EQ(t->LocalPosition().y, 0.f);
        auto* particles = fx->GetComponentInChildren<Engine::ParticleSystem>(true);
        ASSERT_TRUE(particles);
        EXPECT_TRUE(particles->IsPlaying());
        EXPECT_LT(particles->Time(), 0.1f) << "its particles start again";
    }
    h.RunFor(3.2);
    EXPECT_EQ(ParkedTrails().size(), 2u) << "no new trail was made";
}

TEST_F(Rewards, RewardCellsAreReservedWithEveryWordStoredAndLandWhenFlown) {
    // P and E typed; the focus on PEA's crossing A.
    W("PEA")->SetSelect(true);
    W("PEA")->FocusOneCell(At(1, 0));
    grid->InputLetter("P");
    grid->InputLetter("E");
    h.Step(1);
    W("PEA")->FocusOneCell(At(1, 2));
    // The focused cell is reserved at once: its state is filled before any letter has flown, so a
    // later pick cannot choose it again.
    auto cells = grid->GetUnFilledCells(1);
    ASSERT_EQ(cells, std::vector<BaseCell*>{At(1, 2)}) << "only the unfilled focused cell";
    EXPECT_EQ(At(1, 2)->State(), CellState::filled);
    EXPECT_EQ(record->levelData.at("PEA"), W("PEA")->StateInfo());
    EXPECT_EQ(record->levelData.at("CASTLE"), W("CASTLE")->StateInfo())
        << "the crossing word is stored too, so a resume keeps the reserved cell";

    // The list may hold a null entry; it is passed over and the real cell still gets its letter.
    grid->RandomFlyCells({100, 100, 0}, {nullptr, At(1, 2)});
    h.RunFor(1.55);
    EXPECT_EQ(W("PEA")->Cells()[2]->Letter(), "A") << "landed and shown";
    EXPECT_FALSE(W("PEA")->IsComplete());
    h.RunFor(0.2);
    // Landing and judging are separate steps: the letter shows by 1.55 s, but the word is complete
    // only after 1.7 s, and this check is at 1.75 s.
    EXPECT_TRUE(W("PEA")->IsComplete()) << "the word is judged at 1.7 s";
}

TEST_F(Rewards, TheStartBeesFlyIntoWordsSpendTheOwnedBeesAndGiveInputBackAfterTheLast) {
    Framework::ItemMgr::SetItemCount(EItemType::Bee, 2);
    auto before = Filled();
    int called = 0;
    grid->UseBee([&] { ++called; });
    // Input is banned as soon as the bees start, and the callback is due only after the last one,
    // when the ban is lifted again.
    EXPECT_TRUE(controller->IsClickBanned());
    EXPECT_EQ(controller->gameTempData.hint5num, 2);
    h.RunFor(6);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(controller->IsClickBanned());
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Bee), 0);
    // Two owned bees fill two cells, and the owned count falls to 0.
    EXPECT_EQ(Filled().size(), before.size() + 2) << "each bee fills one cell";
    EXPECT_GT(record->preBeeCoinCount, 0);
    int coins = 0;
    for (auto* c : grid->AllCells()) coins += c->BeeCoin();
    EXPECT_GT(coins, 0) << "the bees drop coins on the cells they pass";
}

TEST_F(Rewards, FreeBeesFlyThreeAndSpendNone) {
    Framework::ItemMgr::SetItemCount(EItemType::Bee, 0);
    // The local data is shared and may already exist from an earlier test, so it is created only
    // when missing.
    if (!Framework::DataMgr::localData) Framework::DataMgr::Init();
    auto& local = Framework::DataMgr::localData;
    ASSERT_TRUE(local);
    // State 2 together with a gift time of now puts the free bees in force. Three fly although
    // none are owned, and the owned count stays 0.
    local->BackGiftState = 2;
    local->GetBackGiftTime = Engine::Time::Now();
    int called = 0;
    grid->UseBee([&] { ++called; });
    EXPECT_EQ(controller->gameTempData.hint5num, 3);
    h.RunFor(6);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Bee), 0);
}

TEST_F(Rewards, NoBeeWithoutAnOwnedBeeAndTheCallbackRunsAtOnce) {
    Framework::ItemMgr::SetItemCount(EItemType::Bee, 0);
    int called = 0;
    grid->UseBee([&] { ++called; });
    // Checked without stepping a frame: with no bee to fly the callback must run inside the call,
    // or a caller waiting for it would be held up.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(controller->IsClickBanned());
    EXPECT_EQ(controller->gameTempData.hint5num, 0);
}

TEST_F(Rewards, ARewardBeeOnAWordWhoseLastCellIsItsFirstOpenOneFillsItWithoutACoin) {
    // With P and E filled, the A at column 2 is both the first open cell and the last cell of PEA,
    // so the bee has no further cell to pass and drop a coin on.
    At(1, 0)->SetFilled();
    At(1, 1)->SetFilled();
    W("PEA")->SetSelect(true);
    grid->SetCurWord(W("PEA"));
    grid->UseOneBee({0, 0, 0});
    EXPECT_EQ(controller->gameTempData.hint5num, 1);
    // The bee arrives after 0.5 s and fills the cell 0.7 s later, at 1.2 s. The checks at 1.15 s
    // and 1.25 s sit on either side of that.
    h.RunFor(0.5 + 0.65);
    EXPECT_NE(At(1, 2)->State(), CellState::filled);
    h.RunFor(0.1);
    EXPECT_EQ(At(1, 2)->State(), CellState::filled) << "0.7 s after the bee arrives";
    for (auto* c : W("PEA")->Cells()) EXPECT_FALSE(c->BeeCoin());
    h.RunFor(2);
    EXPECT_TRUE(W("PEA")->IsComplete());

    // The word is now complete: a second reward bee has nowhere to go and flies nowhere.
    grid->SetCurWord(W("PEA"));
    grid->UseOneBee({0, 0, 0});
    // The count stays at 1 from the first bee: a complete word has no open cell, so the second
    // call must not count a bee.
    EXPECT_EQ(controller->gameTempData.hint5num, 1);
}

TEST_F(Rewards, CoinWordsGetACoinOnEveryOpenCellAfterHalfASecond) {
    // Sets the flag on every question, so a coin word marked in the shipped level cannot disturb
    // the check; PEA is the only one left.
    for (auto& q : level->Questions) q.IsCoineWord = q.Answer == "PEA";
    At(1, 0)->SetFilled();
    bool called = false;
    grid->PlayCoinWordAni([&] { called = true; });
    // The checks at 0.45 s and 0.55 s enclose the half second after which the coins appear and the
    // callback runs.
    h.RunFor(0.45);
    EXPECT_FALSE(At(1, 1)->BeeCoin());
    h.RunFor(0.1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(At(1, 0)->BeeCoin()) << "a filled cell gets none";
    EXPECT_TRUE(At(1, 1)->BeeCoin() && At(1, 2)->BeeCoin());
    EXPECT_FALSE(At(2, 3)->BeeCoin()) << "other words get none";
}

TEST_F(Rewards, ABeeHoversUpAndDownThreeTimesThenStays) {
    auto* bee = Engine::GameObject::Create("Bee", grid->GetTransform(), Engine::TransformKind::Rect);
    auto* t = bee->GetTransform();
    BaseCellManager::BeeUpDown(t, false);
    // Each move takes half a second, and the height is read at its end: up to 110, down to -80, up
    // to 110 again.
    for (float y : {110.f, -80.f, 110.f}) {
        h.RunFor(0.5);
        EXPECT_NEAR(t->LocalPosition().y, y, 0.5f);
    }
    // Another second would fit two more moves, so an endless hover would most likely be caught
    // away from its resting height.
    h.RunFor(1);
    EXPECT_NEAR(t->LocalPosition().y, 110.f, 0.5f) << "three moves, no more";
}

}  // namespace
