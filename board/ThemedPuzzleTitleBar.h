#pragma once

#include "board/BaseTittleBar.h"

namespace Engine {
class Text;
}  // namespace Engine

// The level screen's title bar: the level's name and the play time, refreshed once a second while
// the play clock runs.
class ThemedPuzzleTitleBar : public Engine::ComponentBase<ThemedPuzzleTitleBar, BaseTittleBar> {
public:
    void Init() override;
    void OnWordChanged(BaseWord* /*word*/) override {}
    void ClickTitle() {}
    // The debug win button: the level counts as fully solved and is won.
    void OnClickWinGame();
    // The title's text and the time's text as shown.
    std::string TitleText() const;
    std::string TimeText() const;

    Engine::Ref<Engine::Text> LevelTitle;
    Engine::Ref<Engine::GameObject> LevelTitleObj;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::GameObject> debugWinBtn;
    float totalTime = 0;

    // Fields: "LevelTitle", "timeText", "debugWinBtn" (paths), besides the base's.
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override;

private:
    void RefreshTime();
};
