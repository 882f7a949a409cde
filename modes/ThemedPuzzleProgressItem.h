#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// One node of a city card's progress bar. Fields set in the template: _progerssBar (the segment
// leading to the node; may be absent), _progressNode, _completeIcon, _chestParent.
class ThemedPuzzleProgressItem final : public Engine::ComponentBase<ThemedPuzzleProgressItem> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(_progerssBar);
        map.Remap(_progressNode);
        map.Remap(_completeIcon);
        map.Remap(_chestParent);
    }

    // A given chest moves onto this node.
    void SetData(bool completed, bool hasChest, Engine::RectTransform* chest);
    void SetProgressState(bool completed);
    // The segment fills in barSeconds, then the node in nodeSeconds, then the mark shows.
    void PlayCompleteAnime(float barSeconds, float nodeSeconds);
    void FillNode(float nodeSeconds);
    Engine::Transform* GetCompleteIconTransform() const;

    Engine::Ref<Engine::Image> _progerssBar;
    Engine::Ref<Engine::Image> _progressNode;
    Engine::Ref<Engine::GameObject> _completeIcon;
    Engine::Ref<Engine::Transform> _chestParent;

private:
    Engine::NotCloned<Engine::Tween> m_Fill;
};
