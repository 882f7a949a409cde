#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine
class BaseWord;

// One row of the clue list: a word's number tag and clue, and its answer.
class ThemedPuzzleClueItem : public Engine::ComponentBase<ThemedPuzzleClueItem> {
public:
    // Nothing for a word without a question. Odd rows show their background.
    void SetData(const BaseWord* word, int index, bool isDaily);

    Engine::Ref<Engine::Text> clueText;
    Engine::Ref<Engine::Text> answerText;
    Engine::Ref<Engine::GameObject> bg;

    // Fields: "clueText", "answerText", "bg" (paths).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;
};
