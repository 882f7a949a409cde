/*
 * This helper draws UI objects on a headless backend so that tests can check single pixels. Box
 * places objects on the canvas, Frame steps the engine and keeps the resulting picture, and At
 * reads from that kept picture. A change is therefore visible to At only after another Frame.
 */
#include "UiFrame.h"

#include <gtest/gtest.h>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace SdlTest {

UiFrame::UiFrame(int width, int height) : m_Height(height) {
    Engine::Sdl::BackendOptions o;
    o.video.headless = true;
    o.video.width = width;
    o.video.height = height;
    o.drawWhen = Engine::Sdl::DrawWhen::Changed;
    std::string error;
    m_Backend = Engine::Sdl::Backend::Start(o, &error);
    // A constructor cannot return a failure, so it throws with the backend's message.
    if (!m_Backend) throw std::runtime_error(error);
    m_Canvas = Engine::GameObject::Create("Canvas", nullptr, Engine::TransformKind::Rect);
    m_Canvas->AddComponent<Engine::Canvas>();
}

UiFrame::~UiFrame() {
    Engine::Scene::DestroyAll();
    m_Backend.reset();
}

Engine::GameObject* UiFrame::Box(const std::string& name, float x, float y, float w, float h, Engine::GameObject* parent) {
    using namespace Engine;
    GameObject* p = parent ? parent : m_Canvas;
    GameObject* o = GameObject::Create(name, p->GetTransform());
    RectTransform* rt = o->GetRectTransform();
    // Placed from the canvas's lower-left corner, whatever the parent is.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivotRaw({0, 0});
    rt->SetSizeDelta({w, h});
    // Callers give y from the top, while the scene counts from the bottom. With a height of 960, a
    // box at y 10 and 50 high has its lower edge at 900.
    rt->SetPosition(Vector3{x, float(m_Height) - y - h, 0});
    return o;
}

void UiFrame::Frame() {
    m_Frames.Step();
    m_Frame = m_Backend->GetVideo().ReadFrame();
}

Pixel UiFrame::At(int x, int y) {
    // Before the first Frame there is no picture, and a default pixel is returned.
    if (!m_Frame) return {};
    // Rows are stepped by the pitch, as they may be longer than the width times 4 bytes.
    const auto* p = static_cast<const uint8_t*>(m_Frame->pixels) + y * m_Frame->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace SdlTest
