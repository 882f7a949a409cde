#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
class FeedBackPanel;

// One reason of the word report: its text comes with the view; a tap selects it.
class FeedBackItem : public Engine::ComponentBase<FeedBackItem> {
public:
    void Init(FeedBackPanel* panel);
    void Click();
    // Shows the mark only on the panel's selected reason.
    void RefreshClick();

    std::string ReasonText() const;
    bool IsMarked() const;

    // Fields: "select", "reason", "button" (paths).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> select;
    Engine::Ref<Engine::Text> reason;
    Engine::Ref<Engine::Button> m_Button;
    FeedBackPanel* curDialog = nullptr;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
};

// The word report's panel: the reported clue, the reasons (one always selected), close and confirm.
// Confirming mails the report to the word-issue address and records it.
class FeedBackPanel : public Engine::ComponentBase<FeedBackPanel> {
public:
    // Args: (clue as shown, question id).
    void OnOpen(const std::string& clue, int id);
    void SetPanel(FeedBackPanel* panel);
    void Refresh();
    void OnClickClose();
    // Sends nothing when the view offers no reason or no word-issue address is set (logged).
    void ClickOk();

    FeedBackItem* curItem = nullptr;
    std::string reason;
    std::string subject;
    int questionId = 0;
    const std::vector<FeedBackItem*>& Items() const { return items; }

    // Fields: "questionDes", "closeBtn", "okBtn" (paths). The reasons are the FeedBackItems below
    // the panel, in view order.
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void CloseDialog();

    Engine::Ref<Engine::Text> questionDes;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Button> okBtn;
    Engine::NotCloned<std::vector<FeedBackItem*>> items;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
};
