#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "config/RebusPictureCollectionConfig.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/RebusItem.h"
#include "framework/BaseWindow.h"
#include "framework/ui/InfiniteListControl.h"

namespace Game {

// The collection browser's view: one recycled cell per collection row, collected rows first.
// Fields set in the template: m_listControl, m_rebusItemTemplate (an inactive cell), m_closeButton.
class RebusDialog final : public Engine::ComponentBase<RebusDialog> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    // Reads the rows and the collected ids (once: later collections do not change an open list).
    void Init();
    Engine::GameObject* OnSetupCell(int index);
    void OnCellEnqueue(Engine::GameObject* cell);

    const std::vector<Config::RebusPictureCollectionConfig>& Rows() const { return m_rebusConfigs; }

    Engine::Ref<InfiniteListControl> m_listControl;
    Engine::Ref<RebusItem> m_rebusItemTemplate;
    Engine::Ref<Engine::Button> m_closeButton;

private:
    std::vector<Config::RebusPictureCollectionConfig> m_rebusConfigs;
    std::vector<Config::RebusPictureCollectionConfig> m_acquiredRebus;
    std::vector<Config::RebusPictureCollectionConfig> m_notAcquiredRebus;
};

// A picture's detail: the picture and, once it is collected, its answer on a tap.
// Fields set in the template: m_closeBtn, m_showAnswerBtn, m_image, m_text, m_notRequired.
class RebusDetailDialog final : public Engine::ComponentBase<RebusDetailDialog> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    void SetUI(const Config::RebusPictureCollectionConfig& row, std::shared_ptr<const Engine::Sprite> picture);
    void ShowAnswer();
    bool IsUnlocked() const { return m_isUnlocked; }

    static constexpr const char* kUnlockedText = "click here to show the ANSWER";
    static constexpr const char* kLockedText = "you have not collected it yet";

    Engine::Ref<Engine::Button> m_closeBtn;
    Engine::Ref<Engine::Button> m_showAnswerBtn;
    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::GameObject> m_notRequired;

private:
    bool m_isUnlocked = false;
    Config::RebusPictureCollectionConfig m_rebusPictureCollectionConfig;
};

class RebusDialogWindow : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<RebusDialog> kDialog{"Content"};
    static constexpr auto kPaths = std::tuple{kDialog};

    std::string ResPath() const override { return "Rebus/RebusDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    RebusDialog* dialog() const { return m_Dialog.Get(); }

private:
    void OnClose();
    Engine::Ref<RebusDialog> m_Dialog;
};

// Args: [0] the collection row, [1] its picture (shared_ptr<const Engine::Sprite>, may be null).
class RebusDetailDialogWindow : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<RebusDetailDialog> kDialog{"Content"};
    static constexpr auto kPaths = std::tuple{kDialog};

    std::string ResPath() const override { return "Rebus/RebusDetailDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    RebusDetailDialog* dialog() const { return m_Dialog.Get(); }

private:
    void OnClose();
    void OnAnswer();
    Engine::Ref<RebusDetailDialog> m_Dialog;
};

}  // namespace Game
