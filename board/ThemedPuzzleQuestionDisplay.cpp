/*
 * Shows a picture clue in the clue bar and in an enlarged box, and keeps the bar's label in step
 * with the box. A word change with a picture fills the bar and opens the box at once; a tap then
 * closes or reopens it. Closing is reported back through the box's callback, which restores the
 * label for enlarging. That callback may come after the current word has changed, so it checks the
 * state again instead of relying on what was shown before.
 */
#include "board/ThemedPuzzleQuestionDisplay.h"

#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleQuestion.h"
#include "board/ThemedPuzzleWordPicBox.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"

namespace {
constexpr const char* kTapToEnlarge = "(Tap to enlarge)";
constexpr const char* kTapToMinimize = "(Tap to minimize)";

// Null for a null word as well as for a word of another class, so callers need just one test.
ThemedPuzzleQuestion* QuestionOf(const BaseWord* word) {
    auto* themed = dynamic_cast<const ThemedPuzzleNormalWord*>(word);
    return themed ? themed->Question() : nullptr;
}
}  // namespace

void ThemedPuzzleQuestionDisplay::Awake() {
    BaseQuestionDisplay::Awake();
    // Both buttons share one handler, so a tap on the small picture and one on the big button act
    // alike.
    auto wire = [this](Engine::Button* button) {
        if (button)
            m_Wiring.Add<&ThemedPuzzleQuestionDisplay::OnClickQuestionImage>(*button, button->onClick, this);
    };
    wire(bigPicBtn.Get());
    if (auto* content = imageContent.Get()) wire(content->GetComponent<Engine::Button>());
}

void ThemedPuzzleQuestionDisplay::Init() {
    BaseQuestionDisplay::Init();
    boxType = BoxType::None;
    if (auto* content = imageContent.Get()) content->SetActive(false);
    if (auto* button = bigPicBtn.Get()) button->GetGameObject()->SetActive(false);
    if (auto* t = questionText.Get()) t->SetFontStyle(Engine::Text::FontStyle::Normal);
    if (auto* t = quesText.Get()) t->SetFontStyle(Engine::Text::FontStyle::Normal);
    if (auto* box = picBox.Get()) {
        box->Init();
        auto listener = Engine::Delegate<void()>::Bind<&ThemedPuzzleQuestionDisplay::OnPicBoxClosed>(this);
        // Removing the listener first keeps it registered once, however often Init runs.
        box->closeCallback.Remove(listener);
        box->closeCallback.Add(listener);
    }
}

bool ThemedPuzzleQuestionDisplay::HasPicture(const BaseWord* word) const {
    auto* q = QuestionOf(word);
    return q && q->ImageSprite;
}

// When this is true picBox is set, which is why callers use it without a test of their own.
bool ThemedPuzzleQuestionDisplay::BoxShowsWord() const {
    auto* box = picBox.Get();
    return box && box->CurPicWord();
}

void ThemedPuzzleQuestionDisplay::SetLabel(const std::string& text, bool italic) {
    auto style = italic ? Engine::Text::FontStyle::Italic : Engine::Text::FontStyle::Normal;
    for (auto* t : {quesText.Get(), questionText.Get()})
        if (t) {
            t->SetText(text);
            t->SetFontStyle(style);
        }
}

// Reads the first label that exists, as SetLabel writes the same text to both.
std::string ThemedPuzzleQuestionDisplay::ClueLabel() const {
    if (auto* t = quesText.Get()) return t->GetText();
    if (auto* t = questionText.Get()) return t->GetText();
    return {};
}

void ThemedPuzzleQuestionDisplay::OnWordChanged(BaseWord* word) {
    BaseQuestionDisplay::OnWordChanged(word);
    boxType = BoxType::None;
    auto* q = QuestionOf(word);
    if (q && q->ImageSprite) {
        if (auto* frame = imageRect.Get()) {
            Engine::Vector2 size = q->ImageSprite->Size();
            float height = frame->SizeDelta().y;
            // Keeps the frame's height and fits its width to the picture: a 200 x 100 sprite in a
            // frame 150 high gets a width of 300. The test on size.y prevents a division by zero.
            if (size.y > 0) frame->SetSizeDelta({height * size.x / size.y, height});
        }
        if (auto* img = questionImage.Get()) img->SetSprite(q->ImageSprite);
        if (auto* content = imageContent.Get()) content->SetActive(true);
        if (auto* button = bigPicBtn.Get()) button->GetGameObject()->SetActive(true);
        // This label stays only when the view has no box; otherwise ShowPicBox replaces it with
        // the one for minimizing.
        SetLabel(kTapToEnlarge, true);
        boxType = BoxType::Picture;
        // The static cast is valid because QuestionOf returned a question, which it does only for
        // a ThemedPuzzleNormalWord.
        ShowPicBox(static_cast<ThemedPuzzleNormalWord*>(word));
        return;
    }
    if (BoxShowsWord()) picBox->Close(true);
    if (auto* content = imageContent.Get()) content->SetActive(false);
    if (auto* button = bigPicBtn.Get()) button->GetGameObject()->SetActive(false);
    // Only the style is reset, to undo the italics of a picture label; the text is not touched
    // here.
    for (auto* t : {quesText.Get(), questionText.Get()})
        if (t) t->SetFontStyle(Engine::Text::FontStyle::Normal);
}

void ThemedPuzzleQuestionDisplay::ShowPicBox(ThemedPuzzleNormalWord* word) {
    auto* box = picBox.Get();
    if (!box) return;
    auto* q = QuestionOf(word);
    if (!q || !q->ImageSprite) {
        box->Close(true);
        return;
    }
    // After the show: it ends a close still fading, whose callback labels the bar for enlarging.
    if (!box->IsShown(word)) box->Show(word, q->ImageSprite);
    SetLabel(kTapToMinimize, true);
}

// Works as a toggle, with the same sound both ways. Without a current picture word, ShowPicBox
// finds no sprite and asks the box to close.
void ThemedPuzzleQuestionDisplay::OnClickQuestionImage() {
    Framework::SoundMgr::PlaySFX("Game/PicBoxOpen.wav", 1);
    if (BoxShowsWord()) {
        picBox->Close(true);
        return;
    }
    ShowPicBox(dynamic_cast<ThemedPuzzleNormalWord*>(curWord));
}

void ThemedPuzzleQuestionDisplay::OnPicBoxClosed() {
    auto* controller = GameManager();
    if (auto* board = dynamic_cast<ThemedPuzzleCellManager*>(controller ? controller->CellManager() : nullptr))
        board->ChangeScrollRect(0);
    auto* content = imageContent.Get();
    // If the player has moved on to a text clue by the time the box reports its close, the label
    // must keep that clue, so both the current word and the active picture frame are tested.
    if (HasPicture(curWord) && content && content->ActiveSelf()) {
        SetLabel(kTapToEnlarge, true);
        if (auto* button = bigPicBtn.Get()) button->GetGameObject()->SetActive(true);
    }
}

// Puts the minimizing label back while the box is open, in case the label was rewritten in the
// meantime.
void ThemedPuzzleQuestionDisplay::Refresh() {
    if (HasPicture(curWord) && BoxShowsWord()) SetLabel(kTapToMinimize, true);
}

void ThemedPuzzleQuestionDisplay::OnCompleteOneWord(BaseWord* word) {
    // Completing some other word, for instance a crossing one, leaves the box open.
    if (word && word == curWord && BoxShowsWord()) picBox->Close(true);
}

// The result tells the caller whether there was an open box to close.
bool ThemedPuzzleQuestionDisplay::ClosePicBox() {
    if (!BoxShowsWord()) return false;
    picBox->Close(true);
    return true;
}

void ThemedPuzzleQuestionDisplay::OnGameCompleted() {
    // Hides the box without asking it to close, unlike the other paths.
    if (BoxShowsWord()) picBox->SetVisible(false);
}

void ThemedPuzzleQuestionDisplay::Load(const Engine::Json& json, Engine::LoadContext& context) {
    BaseQuestionDisplay::Load(json, context);
    context.Link(imageContent, *this, json, "imageContent");
    context.Link(imageRect, *this, json, "imageRect");
    context.Link(questionImage, *this, json, "questionImage");
    context.Link(picBox, *this, json, "picBox");
    context.Link(bigPicBtn, *this, json, "bigPicBtn");
}

// Covers the same five references as Load; a reference added to one belongs in the other too.
void ThemedPuzzleQuestionDisplay::RemapReferences(const Engine::CloneMap& map) {
    BaseQuestionDisplay::RemapReferences(map);
    map.Remap(imageContent);
    map.Remap(imageRect);
    map.Remap(questionImage);
    map.Remap(picBox);
    map.Remap(bigPicBtn);
}
