/*
 * Builds small trees of rects, runs the layout groups over them and checks where each child lands.
 * RectIn turns a child's place into coordinates from the parent's lower-left corner, so the
 * expected numbers can be added up by hand. Most tests rebuild the layout at once; the fitter
 * tests also change content and step a frame, to show that changes mark the layout by themselves.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "UIFixture.h"

using namespace Engine;

namespace {

Rect RectIn(GameObject* parent, GameObject* child) {
    // The child's rect in the parent's space, lower-left origin of the parent's rect.
    auto* p = parent->GetRectTransform();
    auto* c = child->GetRectTransform();
    auto corners = c->GetWorldCorners();
    // Corner 0 is the lower left. In the parent's space it is measured from the parent's pivot, so
    // the rect's own x and y are taken off to count from its corner. With a top pivot and height
    // 320, a child resting on the bottom has a.y = -320 and pr.y = -320, giving 0.
    const Vector3 a = p->InverseTransformPoint(corners[0]);
    const Rect pr = p->GetRect();
    return {a.x - pr.x, a.y - pr.y, c->GetRect().width, c->GetRect().height};
}

}  // namespace

TEST_F(UITest, HorizontalGroupSizesChildrenByPreferenceAndFlexibility) {
    auto* row = Box("Row", nullptr, 0, 0, 500, 100, false);
    auto* hg = row->AddComponent<HorizontalLayoutGroup>();
    hg->SetPadding({10, 10, 5, 5});
    hg->SetSpacing(20);
    // Without forced expansion, spare width goes only to children that ask for it, here the third
    // with its flexible width.
    hg->SetChildForceExpand(false, false);
    GameObject* kids[3];
    for (int i = 0; i < 3; ++i) {
        kids[i] = Box("K", row, 0, 0, 10, 10, false);
        auto* le = kids[i]->AddComponent<LayoutElement>();
        le->SetPreferredWidth(100);
        le->SetPreferredHeight(40);
    }
    kids[2]->GetComponent<LayoutElement>()->SetFlexibleWidth(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row->GetRectTransform());
    // 10 + 100 + 20 + 100 + 20 + flexible rest (500 - 10 - 10 - 340 = 140 more) ...
    EXPECT_FLOAT_EQ(RectIn(row, kids[0]).x, 10);
    EXPECT_FLOAT_EQ(RectIn(row, kids[1]).x, 130);
    EXPECT_FLOAT_EQ(RectIn(row, kids[2]).x, 250);
    EXPECT_FLOAT_EQ(RectIn(row, kids[2]).width, 240);
    // Heights: preferred 40 (no forced expansion), aligned to the top below the padding.
    EXPECT_FLOAT_EQ(RectIn(row, kids[0]).height, 40);
    EXPECT_FLOAT_EQ(RectIn(row, kids[0]).y, 100 - 5 - 40);
    // The preferred width sums the preferences, 10 + 300 + 40 + 10 = 360, and leaves out the
    // flexible share, so it stays below the actual 500.
    EXPECT_FLOAT_EQ(hg->PreferredWidth(), 10 + 100 * 3 + 20 * 2 + 10);

    // An ignored or inactive child takes no place.
    kids[0]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    kids[1]->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row->GetRectTransform());
    // The remaining child moves to the left padding and takes all that the padding leaves, 500 -
    // 20 = 480. The spacing of the absent children goes too.
    EXPECT_FLOAT_EQ(RectIn(row, kids[2]).x, 10);
    EXPECT_FLOAT_EQ(RectIn(row, kids[2]).width, 480);
}

TEST_F(UITest, VerticalGroupWithForcedExpansionAndCentredAlignment) {
    auto* col = Box("Col", nullptr, 0, 0, 200, 300, false);
    auto* vg = col->AddComponent<VerticalLayoutGroup>();
    // With size control off the group only positions its children, so each keeps the size given to
    // Box.
    vg->SetChildControlSize(false, false);
    vg->SetChildForceExpand(false, false);
    vg->SetChildAlignment(TextAnchor::MiddleCenter);
    vg->SetSpacing(10);
    auto* a = Box("A", col, 0, 0, 100, 50, false);
    auto* b = Box("B", col, 0, 0, 60, 30, false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*col->GetRectTransform());
    // Total 90 high in 300: 105 above. Sizes are the children's own; x centred.
    EXPECT_FLOAT_EQ(RectIn(col, a).y, 300 - 105 - 50);
    EXPECT_FLOAT_EQ(RectIn(col, b).y, 300 - 105 - 50 - 10 - 30);
    // Each child is centred by its own width: (200 - 100) / 2 = 50 here and (200 - 60) / 2 = 70
    // for the narrower one.
    EXPECT_FLOAT_EQ(RectIn(col, a).x, 50);
    EXPECT_FLOAT_EQ(RectIn(col, b).x, 70);
    EXPECT_FLOAT_EQ(RectIn(col, b).width, 60);
}

TEST_F(UITest, GridPlacesCellsByConstraintCornerAndAxis) {
    auto* grid = Box("Grid", nullptr, 0, 0, 330, 500, false);
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(3);
    std::vector<GameObject*> cells;
    // Seven cells do not fill the grid evenly, so the row and column counts must round up. Their 1
    // by 1 size is replaced by the cell size.
    for (int i = 0; i < 7; ++i) cells.push_back(Box("Cell", grid, 0, 0, 1, 1, false));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid->GetRectTransform());
    // Rows from the top: cell 4 is row 1, column 1.
    EXPECT_FLOAT_EQ(RectIn(grid, cells[4]).x, 110);
    // One row step is 50 + 5 = 55. The y counts from the bottom to the cell's lower edge: 500 - 55
    // - 50 = 395.
    EXPECT_FLOAT_EQ(RectIn(grid, cells[4]).y, 500 - 55 - 50);
    EXPECT_FLOAT_EQ(RectIn(grid, cells[6]).x, 0);
    EXPECT_FLOAT_EQ(RectIn(grid, cells[6]).width, 100);
    // Seven cells in three columns need three rows, the last holding one cell.
    EXPECT_FLOAT_EQ(g->PreferredHeight(), 3 * 50 + 2 * 5);

    g->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    g->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    g->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    g->SetConstraintCount(2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid->GetRectTransform());
    // Columns filled top to bottom from the right: 4 columns of 2, cell 0 at the top right.
    // The grid needs 430 of 330 wide; aligned upper-left it overhangs on the right.
    EXPECT_FLOAT_EQ(RectIn(grid, cells[0]).x, 330);
    EXPECT_FLOAT_EQ(RectIn(grid, cells[1]).y, 500 - 55 - 50);
    EXPECT_FLOAT_EQ(RectIn(grid, cells[2]).x, 220);
}

TEST_F(UITest, ContentSizeFitterGrowsWithItsGroupAndTheFrameRebuildsWhenChildrenChange) {
    auto* list = Box("List", nullptr, 0, 1920, 300, 10, false);
    // A rect resizes around its pivot, so with the pivot on the top edge added height goes
    // downwards and the top stays at 1920.
    list->GetRectTransform()->SetPivotRaw({0, 1});  // grows downwards from the top
    auto* vg = list->AddComponent<VerticalLayoutGroup>();
    vg->SetChildForceExpand(true, false);
    vg->SetSpacing(10);
    auto* fit = list->AddComponent<ContentSizeFitter>();
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto add = [&] {
        auto* item = Box("Item", list, 0, 0, 10, 10, false);
        item->AddComponent<LayoutElement>()->SetPreferredHeight(100);
        return item;
    };
    add();
    add();
    LayoutRebuilder::ForceRebuildLayoutImmediate(*list->GetRectTransform());
    // Two items and one gap: 2 * 100 + 10 = 210. The fitter takes this from the group's preferred
    // height and replaces the initial 10.
    EXPECT_FLOAT_EQ(list->GetRectTransform()->GetRect().height, 210);
    EXPECT_FLOAT_EQ(list->GetRectTransform()->WorldRect().YMax(), 1920) << "the top edge stays";

    // No explicit rebuild: adding a child marks the layout, the next frame rebuilds it.
    auto* third = add();
    Frame();
    EXPECT_FLOAT_EQ(list->GetRectTransform()->GetRect().height, 320);
    // The third item fills the lowest 100 of the new height: 320 - 2 * 110 - 100 = 0.
    EXPECT_FLOAT_EQ(RectIn(list, third).y, 0);
    EXPECT_FLOAT_EQ(RectIn(list, third).width, 300) << "children take the full width";
    Object::Destroy(third);
    // Removing a child marks the layout as well, so the next frame shrinks the list again.
    Frame();
    EXPECT_FLOAT_EQ(list->GetRectTransform()->GetRect().height, 210);
}

TEST_F(UITest, ContentSizeFitterOnTextUsesItsMeasuredSize) {
    auto* label = Box("Label", nullptr, 0, 0, 1000, 10, false);
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Hello");  // 5 characters of 11 units with the default metrics
    auto* fit = label->AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*label->GetRectTransform());
    EXPECT_NEAR(label->GetRectTransform()->GetRect().width, 55, 1e-3);
    // One line is 1.2 times the font size: 20 * 1.2 = 24.
    EXPECT_NEAR(label->GetRectTransform()->GetRect().height, 24, 1e-3);
    text->SetText("Hello\nworld!");
    Frame();
    // The width follows the longest line, "world!" with 6 * 11 = 66, and the two lines double the
    // height to 48.
    EXPECT_NEAR(label->GetRectTransform()->GetRect().width, 66, 1e-3);
    EXPECT_NEAR(label->GetRectTransform()->GetRect().height, 48, 1e-3);
}
