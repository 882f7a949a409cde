#pragma once

#include "board/BaseQuestionDisplay.h"
#include "board/ThemedPuzzleWordPicBox.h"

namespace Engine {
class RectTransform;
}
class ThemedPuzzleNormalWord;

enum class BoxType { None = 0, Picture = 1 };

// The phone's clue bar: a picture clue shows small in the bar and opens the picture box over the
// board on every focus; the bar's label then tells the player how to enlarge or minimise it.
class ThemedPuzzleQuestionDisplay : public Engine::ComponentBase<ThemedPuzzleQuestionDisplay, BaseQuestionDisplay> {
public:
    void Init() override;
    void OnWordChanged(BaseWord* word) override;
    void OnGameCompleted() override;
    void OnCompleteOneWord(BaseWord* word) override;

    void ShowPicBox(ThemedPuzzleNormalWord* word);
    void OnClickQuestionImage();
    // After a hint: the label follows the box again.
    void Refresh();
    // True when a shown box was closed.
    bool ClosePicBox();
    void OnPicBoxClosed();

    ThemedPuzzleWordPicBox* PicBox() const { return picBox.Get(); }
    BoxType CurBoxType() const { return boxType; }
    // The text the clue label shows.
    std::string ClueLabel() const;

    // Fields: "imageContent", "imageRect", "questionImage", "picBox", "bigPicBtn" (paths), and the
    // clue bar's own.
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> imageContent;
    Engine::Ref<Engine::RectTransform> imageRect;
    Engine::Ref<Engine::Image> questionImage;
    Engine::Ref<ThemedPuzzleWordPicBox> picBox;
    Engine::Ref<Engine::Button> bigPicBtn;

protected:
    void Awake() override;

private:
    void SetLabel(const std::string& text, bool italic);
    bool HasPicture(const BaseWord* word) const;
    bool BoxShowsWord() const;

    BoxType boxType = BoxType::None;
};
