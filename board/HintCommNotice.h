#pragma once

#include <tuple>

#include "engine/runtime/Task.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "framework/GameTypes.h"

// What a hint notice tells: how the hint in use is aimed, or how many levels unlock a locked one.
enum class EHintNoticeType { HintUseTip = 0, HintLockTip = 1 };

// The hint notice: opened with (item type, notice type). A use tip stays until its hint closes it;
// a lock tip closes itself after two seconds. It never takes a tap: the board stays playable under
// it.
class HintCommNotice final : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::GameObject> kFinger{"Content/UI/Img_Light_finger"};
    static constexpr Framework::ChildPath<Engine::GameObject> kBulb{"Content/UI/Img_Light_hulb"};
    static constexpr Framework::ChildPath<Engine::GameObject> kLighting{"Content/UI/Img_Light_lighting"};
    static constexpr Framework::ChildPath<Engine::Text> kText{"Content/UI/Text"};
    static constexpr auto kPaths = std::tuple{kFinger, kBulb, kLighting, kText};
    static constexpr const char* kSound = "Home/tip_appear.wav";
    static constexpr int kLockTipMilliseconds = 2000;

    static void Show(EItemType itemType, EHintNoticeType noticeType);

    std::string ResPath() const override { return "Basic/HintNotice"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    EItemType itemType = EItemType::None;
    EHintNoticeType noticeType = EHintNoticeType::HintUseTip;
    Engine::Text* DesText() const { return desText.Get(); }

private:
    // Closes this notice only: a newer one opened meanwhile stays.
    Engine::Task<void> CloseAfter(int milliseconds);

    Engine::Ref<Engine::GameObject> finger, bulb, lighting;
    Engine::Ref<Engine::Text> desText;
};
