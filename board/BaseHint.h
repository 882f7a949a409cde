#pragma once

#include <string>

#include "config/ItemsResourceConfig.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "framework/GameTypes.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

class BaseCellManager;
class BaseGameManager;
class BaseSkillManager;

// One hint button of the skill bar: its lock and count displays, the press that starts a use, and
// how a use is paid (a free use, else an owned item, else coins; short coins open the shop).
// The three hints derive from it; the base itself is a button that aims at nothing.
class BaseHint : public Engine::ComponentBase<BaseHint>,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler {
public:
    static constexpr const char* kLockSound = "Game/clicklockhint.wav";
    static constexpr float kShortCoinsPause = 3;

    int FreeCount() const { return freeCount; }
    // Also refreshes the count display.
    virtual void SetFreeCount(int count);
    bool IsUnlocked() const { return unlocked; }
    // Pays for one use and performs it; false when the coins were short (the shop opened).
    bool UseHint(HintEnum hintEnum, bool useAsPreSkill);
    void CancelHint() { OnCancelHint(); }

    // The hint this button is, its item and the tutorial a free use closes.
    virtual HintEnum Hint() const { return HintEnum::Finger; }
    EItemType ItemType() const;
    virtual EGuideType GuideType() const { return EGuideType::None; }
    // Whether the configuration gave this button its row; without one it stays locked.
    bool HasConfig() const { return m_HasConfig; }
    bool IsPointerDown() const { return isPointerDown; }
    bool CanPointDown() const { return canPointDown; }
    int Count() const { return count; }

    // ---- virtual operations, in slot order
    virtual void Init(BaseSkillManager* skillManager, const Config::ItemsResourceConfig& config);
    // The item table has no row for this hint: it stays locked and shows nothing when tapped.
    void InitWithoutConfig(BaseSkillManager* skillManager);
    virtual void Release();
    virtual void SetHintEnable(bool enable) { hintEnable = enable; }
    virtual void UpdateCountText();
    virtual void OnClick() {}
    virtual void MoneyNotEnough();
    virtual std::string GetHintCellIndex() const { return {}; }
    virtual std::string GetHintWord() const { return {}; }
    virtual void OnUseHint() { OnHintWorkEnd(); }
    virtual void OnCancelHint() { OnHintEnd(); }
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    virtual void OnHintSelected(bool /*selected*/) {}
    virtual void OnHintStart();
    virtual void OnHintWork();
    virtual void OnHintWorkEnd();
    virtual void OnHintEnd();
    virtual std::string GetHintTitle() const { return {}; }
    virtual std::string GetReportName() const { return {}; }
    // A press held when the application loses focus is let go: a release with an empty record.
    virtual void OnLostFocus();

    // Fields: "normalContent", "lockContent", "redpointContent", "iconImage", "countText",
    // "priceText", "freeTag", "lightFlag" (paths).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    // ---- set in the view template
    Engine::Ref<Engine::GameObject> normalContent;
    Engine::Ref<Engine::GameObject> lockContent;
    Engine::Ref<Engine::GameObject> redpointContent;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::Text> priceText;
    // Shown while a free use is held; may be absent.
    Engine::Ref<Engine::GameObject> freeTag;
    Engine::Ref<Engine::GameObject> lightFlag;

    Engine::Ref<BaseSkillManager> skillManager;
    Config::ItemsResourceConfig configData;
    bool unlocked = false;
    int count = 0;
    bool hintEnable = true;
    bool isDuringPointerEvent = false;
    std::string hintWord;
    std::string hintCellIndex;
    int freeCount = 0;
    bool isPointerDown = false;
    bool canPointDown = true;

protected:
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    BaseCellManager* Board() const;
    BaseGameManager* Controller() const;
    // A free use, an owned item or enough coins, read from the inventory now.
    bool CanPay() const;
    // The owned items of the hint's type as the inventory holds them now.
    int LiveCount() const;
    void RaiseGuideClose() const;
    void UpdateLockDisplay();

private:
    void OnItemNumChanged(EItemType type, int amount);
    void RefreshUnlock();
    void ResumePresses() { canPointDown = true; }

    bool m_HasConfig = false;
    Engine::NotCloned<Framework::Subscriptions> m_Listeners;
};
