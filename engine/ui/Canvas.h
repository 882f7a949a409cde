#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

// A surface UI is drawn on. A root canvas (no canvas above it) covers the screen: its rect is the
// screen size divided by its scale factor (from a CanvasScaler, else 1), and world units are
// screen pixels. A nested canvas with override sorting draws (and is hit) in its own sorting
// layer and order instead of its parent's; one without it is part of its parent.
class Canvas : public ComponentBase<Canvas> {
public:
    Canvas() { AddKind(KindCanvas); }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool on) { m_OverrideSorting = on; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // Layers sort before orders; 0 is the default layer.
    int SortingLayer() const { return m_SortingLayer; }
    void SetSortingLayer(int layer) { m_SortingLayer = layer; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The root canvas's scale: screen pixels per canvas unit.
    float ScaleFactor() const;
    // The scale used when no scaler is present (or the scaler's constant factor).
    void SetScaleFactor(float f);

    // Fits every root canvas to the screen again (the UI system does it each frame and on screen
    // changes; tests after changing a scaler by hand).
    static void UpdateRootCanvases();
    static const std::vector<Canvas*>& AllEnabled();

    // Fields: "overrideSorting", "sortingOrder", "sortingLayer".
    void Load(const Json& json, LoadContext& context) override;

    // Fits this root canvas to the screen now.
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    bool m_OverrideSorting = false;
    int m_SortingOrder = 0;
    int m_SortingLayer = 0;
    float m_ScaleFactor = 1;
    float m_AppliedScale = 1;
};

// Lets the graphics of its canvas be hit by the event system. A canvas without one (a nested canvas
// with override sorting, or a root canvas) shows its graphics but taps pass through them.
class GraphicRaycaster : public ComponentBase<GraphicRaycaster> {
protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Engine
