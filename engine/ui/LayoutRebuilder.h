#pragma once

namespace Engine {

class RectTransform;

// Rebuilds layouts: the sizes each element asks for (children first), then the controllers that set
// rects (parents first), horizontally and then vertically. Changes mark the topmost layout root
// dirty; dirty roots are rebuilt once before drawing.
class LayoutRebuilder {
public:
    // Lays out rect's subtree now (rect is the root: its own controllers run, then its children's).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Marks the layout that rect belongs to for the next rebuild.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds every marked layout root (and any controller whose rect changed size).
    static void RebuildDirty();
    static bool HasDirty();
};

}  // namespace Engine
