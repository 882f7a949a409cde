#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace Engine
class BaseWord;
class ThemedPuzzleCell;

// The clue bar's picture box: a picture clue enlarged over the covered board, with copies of the
// cells of the word's vertical group in rows under it, so the player types while looking at it.
class ThemedPuzzleWordPicBox : public Engine::ComponentBase<ThemedPuzzleWordPicBox> {
public:
    void Init();
    // Opens the box for the word after 0.2 s; a word of another vertical group blocks the screen
    // meanwhile, while its copies are rebuilt.
    void Show(BaseWord* word, std::shared_ptr<Engine::Sprite> picture);
    // Answers whether a picture was shown. A pending show is dropped.
    bool Close(bool triggerCallback);
    // Hidden while bees fly, a hint is in use or the coin words play; the box keeps its word.
    void SetVisible(bool visible);
    void SetActive(bool active);
    void SetCellMaskVisiable(bool visible);
    void RefreshWordCells();
    void ClickClose() { Close(true); }

    // With a word: that word's picture is shown; without: any picture is.
    bool IsShown(const BaseWord* word = nullptr) const;
    bool IsClosing() const;
    bool IsVisible() const { return isVisible; }
    BaseWord* CurPicWord() const { return curPicWord; }
    // The copies row by row, blank separators included (null entries never).
    std::vector<std::vector<ThemedPuzzleCell*>> Rows() const;

    // Run when a close with callback has finished; the clue bar and the tip listen.
    Engine::NotCloned<Engine::Signal<>> closeCallback;

    // Fields: "image", "content", "view", "ani", "boxLayout", "horLayoutList" (paths), "maxHeight",
    // "maxOneRowCount".
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::RectTransform> content;
    // The box's own view, switched with the parent of boxLayout.
    Engine::Ref<Engine::GameObject> view;
    Engine::Ref<Engine::Animator> ani;
    Engine::Ref<Engine::Transform> boxLayout;
    std::vector<Engine::Ref<Engine::Transform>> horLayoutList;
    float maxHeight = 400;
    int maxOneRowCount = 12;
    float Height = -1;
    bool isVisible = true;

protected:
    void OnDestroy() override;

private:
    void FinishClose(bool triggerCallback);
    void SetTouchable(bool touchable);
    void ReleaseBan();

    BaseWord* curPicWord = nullptr;
    Engine::Sequence closeAniSeq;
    Engine::Sequence showDelaySeq;
    // The controller whose clicks the pending show holds, while it does.
    Engine::Ref<Engine::Component> m_BanHolder;
    // The shown word changed group: the copies are rebuilt when the box appears.
    bool m_PendingRebuild = false;
    Engine::Ref<Engine::Button> m_MaskButton;
};
