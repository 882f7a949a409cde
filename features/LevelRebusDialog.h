#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"

class BaseGameManager;

namespace Game {

// The question pictures of a board's vertical groups, one per group in group order (the picture of
// the group's first word; none for a word without one).
std::vector<std::shared_ptr<const Engine::Sprite>> LevelRebusPictures(const BaseGameManager* gameManager);

// The level's pictures: marked solved after 0.5 s, then flown to the collection's entrance.
// Fields set in the template: m_rebusRoot, m_rebusObjectTemplate (children "Image" and "Right"),
// m_button, m_rebusCollectionEntranceTransform.
class LevelRebusDialog final : public Engine::ComponentBase<LevelRebusDialog> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    // Makes the pictures and starts ShowRight; the button flies them, then runs `closed`.
    void Init(BaseGameManager* gameManager, std::function<void()> closed);
    Engine::Routine ShowRight();
    void OnClickClose();

    const std::vector<Engine::Ref<Engine::GameObject>>& RebusObjects() const { return m_rebusObjects; }

    static constexpr float kRightDelay = 0.5f;
    static constexpr float kFlySeconds = 0.3f;

    Engine::Ref<Engine::Transform> m_rebusRoot;
    Engine::Ref<Engine::GameObject> m_rebusObjectTemplate;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::Transform> m_rebusCollectionEntranceTransform;

private:
    BaseGameManager* m_gameManager = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> m_rebusObjects;
    std::function<void()> m_Closed;
    bool m_Flying = false;
};

// The same pictures before a level, without marks; whoever opened it receives them.
// Fields set in the template: m_rebusRoot, m_rebusObjectTemplate, m_button.
class RebusPreviewDialog final : public Engine::ComponentBase<RebusPreviewDialog> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    void Init(BaseGameManager* gameManager);
    std::vector<Engine::Ref<Engine::GameObject>> RebusObjects;

    Engine::Ref<Engine::Transform> m_rebusRoot;
    Engine::Ref<Engine::GameObject> m_rebusObjectTemplate;
    Engine::Ref<Engine::Button> m_button;

private:
    BaseGameManager* m_gameManager = nullptr;
};

// Args: [0] the level controller (BaseGameManager*), [1] optional std::function<void()> run when
// the window is destroyed. Another [0] shows no pictures; the button still closes.
class LevelRebusDialogWindow : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<LevelRebusDialog> kDialog{"Content"};
    static constexpr auto kPaths = std::tuple{kDialog};

    std::string ResPath() const override { return "Rebus/LevelRebusDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;
    LevelRebusDialog* dialog() const { return m_rebusDialog.Get(); }

private:
    Engine::Ref<LevelRebusDialog> m_rebusDialog;
    std::function<void()> m_callback;
};

// Args: [0] the level controller (BaseGameManager*), [1] optional
// std::function<void(std::vector<Engine::Ref<Engine::GameObject>>)> given the pictures at the end.
class RebusPreviewDialogWindow : public Framework::BaseWindow {
public:
    using Receiver = std::function<void(std::vector<Engine::Ref<Engine::GameObject>>)>;
    static constexpr Framework::ChildPath<RebusPreviewDialog> kDialog{"Content"};
    static constexpr auto kPaths = std::tuple{kDialog};

    std::string ResPath() const override { return "Rebus/RebusPreviewDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;
    RebusPreviewDialog* dialog() const { return m_rebusPreviewDialog.Get(); }

private:
    void OnClose();
    Engine::Ref<RebusPreviewDialog> m_rebusPreviewDialog;
    Receiver m_callback;
};

}  // namespace Game
