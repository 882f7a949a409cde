/*
 * Reports a fatal start-up error and then ends the game. Fail logs the reason each time, but the
 * steps after that run for the first failure only: crash reporter log, standard error, exit code,
 * on-screen message and a timed quit. ShowMessage builds its own canvas from engine parts, and the
 * frame loop must keep running for the message to be seen and the quit to happen.
 */
#include "framework/StartupFailure.h"

#include <cstdio>

#include "engine/json/JsonInput.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/screen/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/CrashReporter.h"

namespace Game {

void StartupFailure::Fail(std::string_view reason) {
    const std::string why = Engine::JsonInput::QuoteText(reason, 600);
    const std::string line = "start-up cannot go on: " + why;
    Engine::Log::Error(line);
    if (s_Failed) return;
    // Set before the steps below, so a failure reported from inside one of them is logged and goes
    // no further.
    s_Failed = true;
    // An exception from the crash reporter is swallowed so the player still gets the message and
    // the game still ends.
    try {
        Platform::CrashReporter::Get().Log(line);
    } catch (...) {
    }
    std::fprintf(stderr, "clueway: %s\n", line.c_str());
    // Set ahead of the message so that closing the window early still ends with the failure
    // status.
    Engine::FrameLoop::SetExitCode(ExitCode);
    ShowMessage(why);
    const double quitAt = Engine::Time::RealtimeSinceStartup() + SecondsShown;
    // Checked in LateUpdate against real time: a failure at 2.5 s asks to quit in the first
    // LateUpdate at or after 12.5 s.
    Engine::FrameLoop::AddHandler(Engine::FrameStage::LateUpdate, [quitAt] {
        if (Engine::Time::RealtimeSinceStartup() >= quitAt) Engine::FrameLoop::RequestQuit();
    });
}

void StartupFailure::ShowMessage(const std::string& reason) {
    using namespace Engine;
    GameObject* root = GameObject::Create("StartupFailure", nullptr, TransformKind::Rect);
    auto* canvas = root->AddComponent<Canvas>();
    // Above the loading overlay and its input blocker.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(32000);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({float(Screen::kPhoneWidth), float(Screen::kPhoneHeight)});
    scaler->SetMatchWidthOrHeight(0.5f);

    GameObject* background = GameObject::Create("Background", root->GetTransform());
    background->GetRectTransform()->Stretch();
    background->AddComponent<Image>()->SetColor(Color::FromBytes(0x2b, 0x4c, 0x7e));

    auto label = [&](const char* name, const std::string& text, float size, float y, float height) {
        GameObject* o = GameObject::Create(name, root->GetTransform());
        o->GetRectTransform()->SetSizeDelta({960, height});
        o->GetRectTransform()->SetAnchoredPosition({0, y});
        auto* t = o->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(size);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetColor(Color::FromBytes(0xf4, 0xf1, 0xe8));
    };
    label("Title", "Clueway cannot start", 72, 360, 120);
    label("Message", "Some of the game's files are damaged. Reinstall the game to repair them.", 44, 160, 200);
    label("Reason", Engine::JsonInput::QuoteText(reason, 200), 30, -120, 320);
}

}  // namespace Game
