/*
 * Works out tutorial steps as plain values, touching no view. The typing half flattens the chosen
 * words' answers into one letter queue, which NextTutorialLetter then uses up call by call until
 * it reports Finish. The layer half is a pair: LiftLayer returns the new drawing state with a
 * record of the old one, and PutBackLayer turns that record back into a state, so the caller must
 * keep the record in between.
 */
#include "board/GuideRules.h"

#include <algorithm>

namespace BoardRules {

std::vector<int> TutorialWords(const std::vector<GuideWord>& words) {
    std::vector<int> out;
    for (int w = 0; w < int(words.size()); ++w)
        if (words[size_t(w)].group == 1) out.push_back(w);
    // Places 2, 1, 1 at board indices 0, 1, 2 give 1, 2, 0; an unstable sort could swap the equal
    // pair.
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return words[size_t(a)].place < words[size_t(b)].place; });
    return out;
}

std::deque<char> TutorialLetters(const std::vector<GuideWord>& words) {
    std::deque<char> letters;
    for (int w : TutorialWords(words))
        for (char c : words[size_t(w)].answer) letters.push_back(c);
    return letters;
}

LetterStep NextTutorialLetter(std::deque<char>& queue, char armedKey, const std::function<bool(char)>& hasKey) {
    LetterStep step;
    while (!queue.empty()) {
        char letter = queue.front();
        queue.pop_front();
        // With L armed and L, O queued, this call returns Keep and leaves O for the next one.
        if (armedKey != 0 && letter == armedKey) {
            step.action = LetterAction::Keep;
            step.letter = letter;
            return step;
        }
        if (hasKey && hasKey(letter)) {
            step.action = LetterAction::Arm;
            step.letter = letter;
            return step;
        }
        // Without a hasKey function each letter other than the armed one ends up here.
        step.skipped.push_back(letter);
    }
    step.action = LetterAction::Finish;
    return step;
}

LayerChange LiftLayer(const LayerState& now, const UiLayerInfo* info, bool raycaster, int order) {
    LayerChange change;
    // While lifted is set, the current state is already the raised one; recording it again would
    // lose the original.
    if (info && info->lifted) {
        change.info = *info;
    } else {
        change.info.hasCanvas = now.hasCanvas;
        if (now.hasCanvas) {
            change.info.layerId = now.sortingLayer;
            change.info.sortingOrder = now.sortingOrder;
            change.info.overrideSorting = now.overrideSorting;
        }
        change.info.hasGraphicRaycaster = now.hasRaycaster;
        change.info.lifted = true;
    }
    change.state.hasCanvas = true;
    change.state.overrideSorting = true;
    change.state.sortingLayer = int(UILayer::UI);
    change.state.sortingOrder = order;
    change.state.hasRaycaster = now.hasRaycaster || raycaster;
    return change;
}

LayerChange PutBackLayer(const LayerState& now, const UiLayerInfo* info) {
    if (!info) return {now, {}};
    LayerChange change;
    change.info = *info;
    change.info.lifted = false;
    change.state.hasRaycaster = info->hasGraphicRaycaster;
    // Without a canvas of its own before the lift, the element gets the default state back, which
    // has none.
    if (info->hasCanvas) {
        change.state.hasCanvas = true;
        change.state.sortingLayer = info->layerId;
        change.state.sortingOrder = info->sortingOrder;
        change.state.overrideSorting = info->overrideSorting;
    }
    return change;
}

}  // namespace BoardRules
