#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

// The sorting layers a lifted element can be put on; lifting uses UI.
enum class UILayer { Default = 0, UI = 1 };

// The tutorials' rules without views: the typing tutorial's words and letter queue, and how an
// element is lifted above a tutorial's cover and put back.
namespace BoardRules {

// ---- typing tutorial --------------------------------------------------------------------------

struct GuideWord {
    int group = 0;
    int place = 0;
    std::string answer;  // the word's answer as the board holds it: upper case, no blanks
};

// The words the tutorial leads through: group 1 in place order (board order among equal places).
std::vector<int> TutorialWords(const std::vector<GuideWord>& words);
// Their answers' letters, word after word.
std::deque<char> TutorialLetters(const std::vector<GuideWord>& words);

enum class LetterAction {
    Finish,  // the queue is used up: disarm, put everything back, close
    Keep,    // the armed key is the next letter's too (a doubled letter): it stays armed
    Arm,     // arm the key of `letter`
};
struct LetterStep {
    LetterAction action = LetterAction::Finish;
    char letter = 0;
    std::string skipped;  // letters the keyboard has no key for, left out (to be logged)
};
// Takes the next letter from the queue. armedKey is the armed key's letter, 0 for none.
LetterStep NextTutorialLetter(std::deque<char>& queue, char armedKey, const std::function<bool(char)>& hasKey);

// ---- lifting an element above the cover -------------------------------------------------------

// What of an element's drawing order a lift changes.
struct LayerState {
    bool hasCanvas = false;
    bool overrideSorting = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool hasRaycaster = false;
    bool operator==(const LayerState&) const = default;
};

// The record kept on a lifted element: what it had before.
struct UiLayerInfo {
    bool hasCanvas = false;
    bool hasGraphicRaycaster = false;
    int layerId = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool lifted = false;  // set from a lift to its put-back
    bool operator==(const UiLayerInfo&) const = default;
};

struct LayerChange {
    LayerState state;
    UiLayerInfo info;
};

// The element's own canvas (added when it has none) overrides its parents' sorting on layer UI at
// `order`; a hit-tester is added when asked for. An element lifted again before it was put back
// keeps its first record, so the put-back still restores what it had.
LayerChange LiftLayer(const LayerState& now, const UiLayerInfo* info, bool raycaster, int order);
// Restores the record, the canvas's override flag included; without a record nothing changes.
LayerChange PutBackLayer(const LayerState& now, const UiLayerInfo* info);

}  // namespace BoardRules
