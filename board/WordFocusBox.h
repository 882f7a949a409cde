#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Engine {
class RectTransform;
}

class BaseWord;
class WordSpit;

// The frame drawn around the current word (and, as extra copies, around the other words of its
// vertical group), with the split marks of a multi-word answer.
class BaseWordFocusBox : public Engine::Component {
public:
    virtual void Init(float cellSize);
    virtual void MoveTo(BaseWord* word, bool ani);
    virtual void SetWordSpit(BaseWord* word);

    Engine::RectTransform* Content() const { return content.Get(); }
    const std::vector<Engine::Ref<WordSpit>>& Marks() const { return wordSpit; }
    float CellSize() const { return cellSize; }

    void RemapReferences(const Engine::CloneMap& map) override;

    float padding = 10;

protected:
    // Places the frame on the word: origin at the centre of its first cell, content over its cells.
    void Place(Engine::Vector3 origin, Engine::Vector2 size, Engine::Vector2 pivot, bool ani);
    void HideMarks();

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::RectTransform> content;
    float cellSize = 0;
    Engine::NotCloned<std::vector<Engine::Ref<WordSpit>>> wordSpit;
};

// The game's frame: horizontal words are framed at their cells' offset anchors, vertical words
// over their rows, and missing split marks are made from "Common/WordSplit".
class ThemedPuzzleWordFocusBox : public Engine::ComponentBase<ThemedPuzzleWordFocusBox, BaseWordFocusBox> {
public:
    void MoveTo(BaseWord* word, bool ani) override;
    void SetWordSpit(BaseWord* word) override;

    static constexpr const char* kWordSplitAddress = "Common/WordSplit";

private:
    Engine::Routine SetWordSpitRoutine(std::vector<int> splits, bool horizontal, uint64_t generation);

    uint64_t m_SpitGeneration = 0;
};
