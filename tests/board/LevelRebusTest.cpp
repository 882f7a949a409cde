/*
 * Drives two picture windows on a built board: one marks each group's picture and flies them to a
 * target, the other hands its pictures to a receiver. The fixture gives two questions a sprite,
 * starts the board and gets past its entry before a window opens. The tests then open a window
 * through UIMgr, wait for its dialog, press its button and step time to see the pictures and
 * callbacks change. The window's first argument must be the controller as a BaseGameManager
 * pointer; with another type it has no pictures to show.
 */
#include "tests/board/BoardTestEnv.h"

#include "board/ThemedPuzzleQuestion.h"
#include "features/LevelRebusDialog.h"
#include "framework/UIMgr.h"

using Framework::UIMgr;

namespace {

// The level's picture windows over a built board whose two vertical groups carry pictures.
class LevelRebus : public BoardTestEnv {
protected:
    void SetUp() override {
        BoardTestEnv::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failed base setup has to
        // be noticed here before the board is used.
        if (HasFatalFailure()) return;
        UIMgr::ReSize(0, 0);
        auto record = LevelFrom(Fixture("teacup.json"));
        for (auto& q : record->Questions) {
            if (q.ID == 6) q.SpriteName = "level1_1.png";
            if (q.ID == 8) q.SpriteName = "level2_1.png";
            // The sprites are loaded before Start, so the board is built from questions that
            // already hold them. Questions without a name are skipped.
            if (!q.SpriteName.empty()) q.LoadLocalImage(record->ID, record->version);
        }
        Start(record);
        PastEntry();
    }
    void TearDown() override {
        // Windows go first, while the board they were opened on still exists; the two frames then
        // run what the cleanup left for later.
        UIMgr::Clean();
        h.Step(2);
    }
    template <class T>
    std::shared_ptr<T> WaitOpen() {
        // A window can be registered before its view exists, so both are awaited. On a timeout the
        // result may be null, which is why callers assert it.
        h.RunUntil([] { return UIMgr::Get<T>() && UIMgr::Get<T>()->transform(); }, 3);
        return UIMgr::Get<T>();
    }
    static bool RightShown(const Engine::Ref<Engine::GameObject>& picture) {
        return picture->GetTransform()->Find("Right")->GetGameObject()->ActiveSelf();
    }
    // The order matters: the first test compares these by index with the dialog's pictures, TEA's
    // group first and SUN's second.
    std::vector<std::shared_ptr<const Engine::Sprite>> GroupPictures() const {
        return {Word("TEA")->Question()->ImageSprite, Word("SUN")->Question()->ImageSprite};
    }
};

TEST_F(LevelRebus, ThePicturesOfEachGroupAreMarkedThenFlyTogetherAndTheWindowCloses) {
    int closed = 0;
    UIMgr::Open<Game::LevelRebusDialogWindow>(static_cast<BaseGameManager*>(controller), std::function<void()>([&] { ++closed; }));
    auto window = WaitOpen<Game::LevelRebusDialogWindow>();
    ASSERT_TRUE(window && window->dialog());
    auto* dialog = window->dialog();
    // This is a copy, so the references can still be tested after the window is gone; a reference
    // to a destroyed object reads as false.
    const auto pictures = dialog->RebusObjects();
    ASSERT_EQ(pictures.size(), 2u);
    auto expected = GroupPictures();
    ASSERT_TRUE(expected[0] && expected[1]);
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i]->GetTransform()->Find("Image")->GetComponent<Engine::Image>()->GetSprite(), expected[i]);
        EXPECT_FALSE(RightShown(pictures[i]));
    }
    // The marks must appear between 0.4 s and 0.55 s after the window was found open, on both
    // pictures.
    h.RunFor(0.4);
    EXPECT_FALSE(RightShown(pictures[0]));
    h.RunFor(0.15);
    EXPECT_TRUE(RightShown(pictures[0]) && RightShown(pictures[1]));

    const auto target = dialog->m_rebusCollectionEntranceTransform->Position();
    std::vector<float> before;
    for (auto& p : pictures) before.push_back((p->GetTransform()->Position() - target).Magnitude());
    dialog->m_button->onClick.Invoke();
    dialog->m_button->onClick.Invoke();  // a second press starts nothing more
    h.RunFor(0.15);
    for (size_t i = 0; i < pictures.size(); ++i) {
        ASSERT_TRUE(pictures[i]) << "still flying";
        // Each picture must have covered over a fifth of its way: one that began 500 units off
        // must now be closer than 400. If they flew one after another, the second would still be
        // near its start.
        EXPECT_LT((pictures[i]->GetTransform()->Position() - target).Magnitude(), before[i] * 0.8f) << "all fly at once";
    }
    EXPECT_EQ(closed, 0);
    // Brings the time since the press to 0.4 s, by which both flights have ended. The close
    // callback is expected only after that, and once despite two presses.
    h.RunFor(0.25);
    for (auto& p : pictures) EXPECT_FALSE(p) << "a picture is destroyed at the end of its flight";
    ASSERT_TRUE(h.RunUntil([] { return UIMgr::Count<Game::LevelRebusDialogWindow>() == 0; }, 1));
    EXPECT_EQ(closed, 1);
}

TEST_F(LevelRebus, ThePreviewHandsItsUnmarkedPicturesToWhoOpenedIt) {
    std::vector<Engine::Ref<Engine::GameObject>> received;
    int calls = 0;
    UIMgr::Open<Game::RebusPreviewDialogWindow>(static_cast<BaseGameManager*>(controller),
                                                Game::RebusPreviewDialogWindow::Receiver([&](auto objects) {
                                                    ++calls;
                                                    received = objects;
                                                }));
    auto window = WaitOpen<Game::RebusPreviewDialogWindow>();
    ASSERT_TRUE(window && window->dialog());
    ASSERT_EQ(window->dialog()->RebusObjects.size(), 2u);
    h.RunFor(1);
    // A missing "Right" child and an inactive one both count as unmarked. One second is well past
    // the 0.55 s by which the other window shows its marks.
    for (auto& p : window->dialog()->RebusObjects) EXPECT_FALSE(p->GetTransform()->Find("Right") && p->GetTransform()->Find("Right")->GetGameObject()->ActiveSelf());
    window->dialog()->m_button->onClick.Invoke();
    // No frame is stepped after the press, so the receiver has to run inside the click itself.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(LevelRebus, AnArgumentThatIsNoControllerShowsNoPicturesAndStillCloses) {
    UIMgr::Open<Game::LevelRebusDialogWindow>(std::string("board"));
    auto window = WaitOpen<Game::LevelRebusDialogWindow>();
    ASSERT_TRUE(window && window->dialog());
    EXPECT_TRUE(window->dialog()->RebusObjects().empty());
    window->dialog()->m_button->onClick.Invoke();
    EXPECT_TRUE(h.RunUntil([] { return UIMgr::Count<Game::LevelRebusDialogWindow>() == 0; }, 1));
}

}  // namespace
