#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

// One answer label of the answer-word layout. Field set in the template: answerText.
class ThemeAnswerItem final : public Engine::ComponentBase<ThemeAnswerItem> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(answerText); }
    void SetData(const std::string& answer);

    Engine::Ref<Engine::Text> answerText;
};

// The level's vertical answers in rows of at most 20 characters, shortest first. Field set in the
// template: horLayoutList (the rows, top to bottom).
class ThemeWord final : public Engine::ComponentBase<ThemeWord> {
public:
    static constexpr const char* kItemAddress = "ThemedPuzzle/ThemeAnswerItem";

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& row : horLayoutList) map.Remap(row);
    }
    // Keeps the caller's list (not a copy) and lays it out.
    void SetData(std::shared_ptr<std::vector<std::string>> answers);
    void SetItemListInfo();

    std::vector<Engine::Ref<Engine::GameObject>> horLayoutList;
    Engine::NotCloned<std::vector<Engine::Ref<Engine::GameObject>>> answerItemList;
    std::shared_ptr<std::vector<std::string>> answerList;

protected:
    void OnDestroy() override;
};
