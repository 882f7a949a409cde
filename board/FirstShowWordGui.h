#pragma once

#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

class BaseCellManager;
class BaseGameManager;
class BaseKeyBoard;
class BaseQuestionDisplay;
class BaseWord;
class KeyboardOneKey;
namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

// The first level's typing tutorial: it leads the player key by key through the answers of
// vertical group 1. Only the armed key is lifted above the cover; its press types the letter on
// the board and then arms the next letter's key. Opened with the level controller.
class FirstShowWordGui : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Text> kDes{"ContentObj/Content/Text_Des"};
    static constexpr Framework::ChildPath<Engine::GameObject> kFinger{"ArrowObj"};
    static constexpr Framework::ChildPath<Engine::GameObject> kBoard{"ContentObj/Content"};
    static constexpr Framework::ChildPath<Engine::GameObject> kMask{"Mask"};
    static constexpr auto kPaths = std::tuple{kDes, kFinger, kBoard, kMask};

    // The finger's place beside the armed key.
    static constexpr float kFingerX = 100, kFingerY = -75;

    std::string ResPath() const override { return "Guide/FirstShowWorldGui"; }
    // Args: (the level controller).
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    // Arms the next letter's key, or ends the tutorial when none is left.
    void ToNextLetter();
    // The armed key was pressed (after its own action typed the letter).
    void OnClickLetter(std::string keyName);
    void FinishGuide();

    // The armed key (null between letters and once the answers are used up).
    KeyboardOneKey* CurKey() const;

private:
    void Disarm();
    Engine::RectTransform* PicBoxParent() const;

    Engine::Ref<Engine::RectTransform> m_boardTransform;
    Engine::Ref<Engine::RectTransform> m_finger;
    std::vector<BaseWord*> m_targetWords;
    Engine::Ref<BaseGameManager> m_gameManager;
    Engine::Ref<BaseKeyBoard> m_keyBoard;
    Engine::Ref<KeyboardOneKey> m_curKey;
    char m_curLetter = 0;
    Engine::Ref<BaseCellManager> m_cellManager;
    Engine::Ref<BaseQuestionDisplay> m_questionDisplay;
    std::deque<char> m_answers;
    int m_currentGuideStep = 2;
    bool m_fingerLifted = false;
    bool m_finished = false;
    // Read by nothing: the cover itself refuses every touch.
    Engine::Ref<Engine::GameObject> m_maskButton;
};
