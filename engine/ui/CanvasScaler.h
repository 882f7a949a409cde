#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Engine {

// Scales a root canvas for the screen: a constant factor, or the ratio of the screen to a
// reference resolution blended between width (match 0) and height (match 1) logarithmically.
class CanvasScaler : public ComponentBase<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode UiScaleMode() const { return m_Mode; }
    void SetUiScaleMode(ScaleMode m);
    Vector2 ReferenceResolution() const { return m_Reference; }
    void SetReferenceResolution(Vector2 r);
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float m);
    float ConstantScaleFactor() const { return m_Constant; }
    void SetConstantScaleFactor(float f);

    // The factor for a screen of this size.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;

    // Fields: "uiScaleMode" (0/1 or "ScaleWithScreenSize"), "referenceResolution" [w,h],
    // "matchWidthOrHeight", "scaleFactor".
    void Load(const Json& json, LoadContext& context) override;

protected:
    void OnEnable() override { Refit(); }
    void OnDisable() override { Refit(); }
    bool WantsFrameCalls() const override { return false; }

private:
    void Refit();

    ScaleMode m_Mode = ScaleMode::ConstantPixelSize;
    Vector2 m_Reference{1080, 1920};
    float m_Match = 0;
    float m_Constant = 1;
};

}  // namespace Engine
