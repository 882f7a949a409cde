#include <gtest/gtest.h>

#include "../ManualFrames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/InfiniteListControl.h"

using Engine::GameObject;

namespace {

// A scroll view of 600 x 350 at its parent's origin, pivot in the centre, with the list on its
// content; the owner makes cells named by their index, reusing pooled ones.
class InfiniteListTest : public ::testing::Test {
protected:
    void Build(bool horizontal, int perLine, float w = 100, float h = 100) {
        canvas = GameObject::Create("Canvas", nullptr, Engine::TransformKind::Rect);
        canvas->GetRectTransform()->SetSizeDelta({1080, 1920});
        scrollGo = GameObject::Create("Scroll", canvas->GetTransform());
        scrollGo->GetRectTransform()->SetSizeDelta({600, 350});
        scroll = scrollGo->AddComponent<Engine::ScrollRect>();
        auto* contentGo = GameObject::Create("Content", scrollGo->GetTransform());
        contentGo->AddComponent<Engine::VerticalLayoutGroup>();
        list = contentGo->AddComponent<InfiniteListControl>();
        list->m_bHorizon = horizontal;
        list->m_nCellHorizonCount = perLine;
        list->m_fCellWidth = w;
        list->m_fCellHeight = h;
        list->EventSetupObj = [this](int index) {
            GameObject* cell = nullptr;
            while (!cell && !list->CellQueue().empty()) {
                cell = list->CellQueue().front().Get();
                list->CellQueue().pop_front();
            }
            if (!cell) {
                cell = GameObject::Create("cell", canvas->GetTransform());
                ++created;
            }
            cell->SetName(std::to_string(index));
            return cell;
        };
        list->EventEnqueue = [this](GameObject*) { ++enqueued; };
        frames.Step();  // Start
    }
    std::vector<int> UsedIndexes() const {
        std::vector<int> out;
        for (auto& c : list->LtUsed())
            if (auto* go = c.Get()) out.push_back(std::stoi(go->Name()));
        return out;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i) v.push_back(i);
        return v;
    }
    Engine::Vector3 ContentPosition() const { return list->GetTransform()->LocalPosition(); }

    ManualFrames frames;
    GameObject* canvas = nullptr;
    GameObject* scrollGo = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    InfiniteListControl* list = nullptr;
    int created = 0, enqueued = 0;
};

}  // namespace

TEST_F(InfiniteListTest, StartPinsTheContentTopLeftAndDropsLayoutComponents) {
    Build(false, 3);
    auto* rect = list->GetRectTransform();
    EXPECT_EQ(rect->Pivot(), Engine::Vector2(0, 1));
    EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0, 1));
    EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2(0, 0));
    EXPECT_EQ(list->GetComponent<Engine::VerticalLayoutGroup>(), nullptr);
    EXPECT_EQ(list->ClipSize(), Engine::Vector2(600, 350));
    auto* holder = scrollGo->GetTransform()->Find("UnUseCell");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->LocalScale(), Engine::Vector3(0, 0, 0));
}

TEST_F(InfiniteListTest, ContentSizeFollowsTheLineCount) {
    Build(false, 3);
    list->RefreshCellCount(10, true, true);
    EXPECT_EQ(list->GetRectTransform()->SizeDelta(), Engine::Vector2(600, 400));
    EXPECT_FALSE(scroll->Horizontal());
    EXPECT_TRUE(scroll->Vertical());

    list->m_nCellHorizonCount = 0;
    list->RefreshCellCount(5, true, false);
    EXPECT_EQ(list->m_nCellHorizonCount, 1);
    EXPECT_EQ(list->GetRectTransform()->SizeDelta().y, 500);
}

TEST_F(InfiniteListTest, RefreshPlacesTheCellsOfTheVisibleLinesInLineOrder) {
    Build(false, 3);
    list->m_offset = {10, 0};
    list->RefreshCellCount(30, true, true);
    // 350 high view, 100 high lines: lines 1 to 4 intersect it.
    EXPECT_EQ(UsedIndexes(), Range(0, 11));
    auto* cell4 = list->LtUsed()[4].Get();
    EXPECT_EQ(cell4->Parent(), list->GetGameObject());
    EXPECT_EQ(cell4->GetTransform()->LocalPosition(), Engine::Vector3(1 * 100 + 50 + 10, -150, 0));

    list->m_disappearY = 100;  // a margin of one more line at the bottom
    list->Refresh();
    EXPECT_EQ(UsedIndexes(), Range(0, 14));
    EXPECT_EQ(created, 15);  // the twelve earlier cells came back from the pool
    EXPECT_EQ(enqueued, 12);
}

TEST_F(InfiniteListTest, GotoIndexScrollsToTheLineOfTheIndex) {
    Build(false, 3);
    list->RefreshCellCount(30, true, true);
    float half = 350.f / 2;
    for (int index : {3, 4, 5}) {
        list->GotoIndex(index, false, 0);
        EXPECT_FLOAT_EQ(ContentPosition().y, half + 100) << index;
    }
    // Line 3 at the top: line 1 has scrolled out and went back to the pool; line 2 touches the
    // top edge and stays, lines down to the one cut by the bottom edge are in use.
    list->GotoIndex(6, false, 0);
    EXPECT_EQ(UsedIndexes(), Range(3, 17));
    list->GotoIndex(29, false, 0);  // the end is clamped so the view stays filled
    EXPECT_FLOAT_EQ(ContentPosition().y, 1000 - half);
    EXPECT_EQ(UsedIndexes().back(), 29);
    list->GotoIndex(30, false, 0);
    list->GotoIndex(-1, false, 0);
    EXPECT_FLOAT_EQ(ContentPosition().y, 1000 - half);

    Build(false, 3);
    list->RefreshCellCount(4, true, true);  // 200 high: shorter than the view
    list->GotoIndex(3, false, 0);
    EXPECT_FLOAT_EQ(ContentPosition().y, half);
}

TEST_F(InfiniteListTest, AnimatedGotoEndsAtTheSamePlace) {
    Build(false, 1);
    list->RefreshCellCount(50, true, true);
    list->GotoIndex(20, true, 0.5f);
    EXPECT_FLOAT_EQ(ContentPosition().y, 175 + 1900);  // first jumps to one line short
    frames.RunFor(0.6);
    EXPECT_FLOAT_EQ(ContentPosition().y, 175 + 2000);
    EXPECT_EQ(UsedIndexes().front(), 19);  // the line above touches the top edge
}

TEST_F(InfiniteListTest, HorizontalListsUseColumns) {
    Build(true, 2, 150, 100);
    list->RefreshCellCount(20, true, true);
    EXPECT_EQ(list->GetRectTransform()->SizeDelta(), Engine::Vector2(1500, 350));
    EXPECT_TRUE(scroll->Horizontal());
    // 600 wide view, 150 wide columns: columns 1 to 4.
    EXPECT_EQ(UsedIndexes(), Range(0, 7));
    EXPECT_EQ(list->LtUsed()[3].Get()->GetTransform()->LocalPosition(), Engine::Vector3(150 + 75, -(100 + 50), 0));
    list->GotoIndex(9, false, 0);  // column 5
    EXPECT_FLOAT_EQ(ContentPosition().x, -(300 + 4 * 150));
    EXPECT_EQ(UsedIndexes(), Range(6, 15));  // columns 4 (touching the left edge) to 8
}

TEST_F(InfiniteListTest, CellsGoToPoolsByKindAndReleaseDestroysTheCommonOnes) {
    Build(false, 1);
    list->EventSetupObjType = [](GameObject* cell) { return std::stoi(cell->Name()) % 2 ? 7 : -1; };
    list->RefreshCellCount(4, true, true);
    std::vector<Engine::Ref<GameObject>> cells(list->LtUsed().begin(), list->LtUsed().end());
    list->Refresh();  // every cell goes back first; pooled ones are reused from the common pool
    list->Release();
    frames.Step();
    int alive = 0;
    for (auto& c : cells) alive += bool(c);
    EXPECT_GT(alive, 0);  // cells in the pool of kind 7 are dropped, not destroyed
    EXPECT_TRUE(list->LtUsed().empty());
    EXPECT_TRUE(list->CellQueue().empty());
    EXPECT_EQ(list->CellCount(), 0);
}

TEST_F(InfiniteListTest, NoCellsOrNoSetupLeavesPlacesEmpty) {
    Build(false, 1);
    list->EventSetupObj = nullptr;
    list->RefreshCellCount(5, true, true);
    EXPECT_TRUE(list->LtUsed().empty());
    list->RefreshCellCount(0, true, true);
    list->OnMoveUpdate();
    EXPECT_TRUE(list->LtUsed().empty());
}
