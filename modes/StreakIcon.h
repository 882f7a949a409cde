#pragma once

#include <string>
#include <tuple>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

namespace Engine {
class RectTransform;
}

// The daily streak: a count on a normal or an on-fire picture. At Result it slides in and counts
// up after a win that extended the streak; at Home it first drops a broken streak. Fields set in
// the template: streakCountText, streakNormal, streakOnFire, enterLocation ("Home", "Result",
// "None"), button.
class StreakIcon final : public Engine::ComponentBase<StreakIcon> {
public:
    enum class EnterLocation { Home = 0, Result = 1, None = 2 };
    static constexpr int OnFireStreak = 10;

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(_streakCountText);
        map.Remap(_streakNormal);
        map.Remap(_streakOnFire);
        map.Remap(_button);
    }

    void Init();
    void PlaySlideOutAni();
    void SetOnFire(bool p_isOnfire);
    void OnClick();

    int ShownStreakCount() const { return _shownStreakCount; }
    EnterLocation Location() const { return _enterLocation; }
    void SetLocation(EnterLocation location) { _enterLocation = location; }

    Engine::Ref<Engine::Text> _streakCountText;
    Engine::Ref<Engine::GameObject> _streakNormal;
    Engine::Ref<Engine::GameObject> _streakOnFire;
    Engine::Ref<Engine::Button> _button;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowCount(int count);

    EnterLocation _enterLocation = EnterLocation::Home;
    int _shownStreakCount = 0;
    Engine::RectTransform* _rectTransform = nullptr;
};

// The streak help: the best streak reached.
class AboutStreakDialogUI : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kClose{"Content/OKBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Text> kBest{"Content/YourStreak/Text_Your_Num"};
    static constexpr auto kPaths = std::tuple{kClose, kBest};

    std::string ResPath() const override { return "Basic/AboutStreakDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

private:
    void OnClose();
};
