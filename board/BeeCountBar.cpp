/*
 * Slides the bee strip in, shows the bees owned, spends the ordered ones and slides out again.
 * SlideInOut stores the order and both callbacks, and its timed sequence leads to BeeStep, which
 * goes on to LaunchStep at once or opens the tutorial, whose close callback then makes that call.
 * LaunchStep runs the appear callback, consumes the bees and ends with the disappear callback.
 * m_Sequence holds the latest part of the run, so that a new SlideInOut or OnDestroy can stop it.
 */
#include "board/BeeCountBar.h"

#include <string>

#include "board/GuideSystem.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtil.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/ResMgr.h"
#include "framework/SystemManager.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"

namespace {
constexpr float kSlide = 320, kSlideTime = 0.3f;
}

Engine::Transform* BeeCountBar::BeeImg() const {
    auto* img = beeImg.Get();
    return img ? img->GetTransform() : GetTransform();
}

void BeeCountBar::ShowCount(int count) {
    m_Shown = count;
    if (auto* text = countText.Get()) text->SetText(std::to_string(count));
}

void BeeCountBar::SlideInOut(int ExtraBeeCount, Engine::Transform* beeStartPos, Engine::Transform* /*parent*/, int count,
                             bool useTimeLimitBee, Callback appearCallback, Callback disappearCallback) {
    m_Sequence.Kill();
    extraBee = ExtraBeeCount;
    getExtraBee = ExtraBeeCount > 0;
    m_Count = count;
    m_TimeLimit = useTimeLimitBee;
    m_Appear = std::move(appearCallback);
    m_Disappear = std::move(disappearCallback);
    if (auto* inf = ImgInfinity.Get()) inf->SetActive(useTimeLimitBee);
    if (auto* text = countText.Get()) text->GetGameObject()->SetActive(!useTimeLimitBee);
    if (auto* text = timeText.Get()) {
        text->GetGameObject()->SetActive(useTimeLimitBee);
        if (useTimeLimitBee) text->SetText(std::to_string(Framework::CommonUtil::GetTimeLimitBeeLeftTime()));
    }
    GetGameObject()->SetActive(true);
    auto* t = GetTransform();
    // The resting place is read before the slide starts, and LaunchStep brings the strip back to
    // it: from x = 500 it moves to 180 and later returns to 500.
    m_StartX = t->LocalPosition().x;
    int owned = Framework::ItemMgr::GetItemCountByType(EItemType::Bee);
    // The owned number already includes the extra bees, so they are held back until the badge
    // lands: with 8 owned and 3 extra the strip shows 5, then 8 at 1.1 s.
    ShowCount(owned - extraBee);
    if (auto* pos = t->Find("Img_BG/Text_Count")) beeGuidePos = pos->GetGameObject();

    m_Sequence = Engine::Tweens::MakeSequence();
    m_Sequence.SetLink(GetGameObject());
    m_Sequence.Insert(0, Engine::Tweens::LocalMoveX(t, m_StartX - kSlide, kSlideTime));
    Engine::Ref<BeeCountBar> self(this);
    // Without extra bees the next step comes as soon as the strip is in, at 0.3 s instead of 1.6
    // s.
    if (!getExtraBee) {
        m_Sequence.InsertCallback(kSlideTime, [self] {
            if (auto* bar = self.Get()) bar->BeeStep();
        });
        return;
    }
    auto* badge = Framework::ResMgr::InstantiateWaitForCompletion("Basic/BeeFlyBooster", t);
    Engine::Ref<Engine::GameObject> badgeRef(badge);
    if (badge) {
        if (auto* label = badge->GetTransform()->Find("Text (TMP)"))
            if (auto* text = label->GetComponent<Engine::Text>())
                text->SetText("Extra<size=60>" + std::to_string(extraBee) + "</size>");
        Engine::Vector3 at = beeStartPos ? beeStartPos->Position() : t->Position();
        badge->GetTransform()->SetPosition({at.x, at.y, 0});
        auto* bt = badge->GetTransform();
        m_Sequence.InsertCallback(0.2f, [] { Framework::SoundMgr::PlaySFX("Hint/beeAppear.wav"); });
        m_Sequence.Insert(0.2f, Engine::Tweens::Scale(bt, 2.5f, 0.2f));
        m_Sequence.Insert(0.7f, Engine::Tweens::Scale(bt, 0.5f, 0.3f));
        Engine::Vector3 to{t->Position().x, t->Position().y, beeStartPos ? beeStartPos->Position().z : 0};
        // The flight runs from 0.4 to 1.1 s, and the callback at 1.1 s destroys the badge, so the
        // two times have to be changed together.
        m_Sequence.Insert(0.4f, Engine::Tweens::Move(bt, to, 0.7f));
    } else {
        Engine::Log::Error("bee strip: the extra-bee badge could not be made");
    }
    // Added even when the badge could not be made, since the shown count still has to catch up
    // with the owned number.
    m_Sequence.InsertCallback(1.1f, [self, badgeRef] {
        if (auto* b = badgeRef.Get()) Engine::Object::Destroy(b);
        if (auto* bar = self.Get()) bar->ShowCount(Framework::ItemMgr::GetItemCountByType(EItemType::Bee));
        Framework::SoundMgr::PlaySFX("Game/beecollect.wav");
    });
    m_Sequence.InsertCallback(1.6f, [self] {
        if (auto* bar = self.Get()) bar->BeeStep();
    });
}

void BeeCountBar::BeeStep() {
    if (!OpenBeeTutorial()) LaunchStep();
}

// Once per device, from the third level on: the strip is lifted, and the bees set off when the
// player closes the tutorial.
bool BeeCountBar::OpenBeeTutorial() {
    auto& local = Framework::DataMgr::localData;
    auto* guide = Game::SystemManager::GuideSystem();
    int owned = Framework::ItemMgr::GetItemCountByType(EItemType::Bee);
    if (!guide || guide->curGuideType == EGuideType::GuideBee) return false;
    if (!(owned > 0 || m_TimeLimit) || !local || local->GuideBeeInGame || ThemedPuzzleSystem::GetCompleteLevelsCount() <= 1)
        return false;
    local->GuideBeeInGame = true;
    Engine::Ref<BeeCountBar> self(this);
    GuideParam param;
    param.target = UILayerTarget{GetGameObject()->GetRectTransform(), false, {}};
    // Returning true keeps BeeStep from launching, so from here on the launch depends on the guide
    // running this callback.
    param.close = [self] {
        if (auto* bar = self.Get()) bar->LaunchStep();
    };
    auto* pos = beeGuidePos.Get();
    Engine::Vector3 point = pos ? pos->GetTransform()->Position() : GetTransform()->Position();
    guide->ShowGuideUi(EGuideType::GuideBee, {param, point});
    return true;
}

void BeeCountBar::LaunchStep() {
    auto& local = Framework::DataMgr::localData;
    // Moved to a local first, so that a callback which calls SlideInOut again can store a new one
    // without replacing the one still running.
    if (auto appear = std::move(m_Appear)) appear();
    int spend = m_Count;
    if (m_TimeLimit) {
        // With time-limited bees three fewer are consumed and the count is not animated: an order
        // of 5 takes 2, an order of 3 or less takes none.
        spend = m_Count - 3;
    } else {
        // Has to come before ConsumeItem, because PlayCountAni reads the owned number itself: with
        // 8 owned and 3 to spend it counts from 8 down to 5.
        PlayCountAni(m_Count, true);
    }
    if (spend > 0)
        Framework::ItemMgr::ConsumeItem(EItemType::Bee, spend, local ? int(local->LastEnterLevelID) : 0, "", 0, "");
    auto* t = GetTransform();
    auto out = Engine::Tweens::MakeSequence();
    out.SetLink(GetGameObject());
    // The half second lets the count animation finish first; the slide then ends at 0.8 s, and the
    // disappear callback follows it.
    out.Insert(0.5f, Engine::Tweens::LocalMoveX(t, m_StartX, kSlideTime));
    Engine::Ref<BeeCountBar> self(this);
    out.AppendCallback([self] {
        auto* bar = self.Get();
        if (!bar) return;
        if (auto done = std::move(bar->m_Disappear)) done();
    });
    m_Sequence = out;
}

void BeeCountBar::PlayCountAni(int deltaCount, bool reduce) {
    int from = Framework::ItemMgr::GetItemCountByType(EItemType::Bee);
    int to = reduce ? from - deltaCount : from + deltaCount;
    Engine::Ref<BeeCountBar> self(this);
    Engine::Tweens::Int(from, to, 0.5f, [self](const int& v) {
        if (auto* bar = self.Get()) bar->ShowCount(v);
    }).SetLink(GetGameObject());
}

void BeeCountBar::OnDestroy() {
    totalTime = 0;
    // The count animation is not part of m_Sequence; its link to the game object ties it to the
    // strip's life.
    m_Sequence.Kill();
}

void BeeCountBar::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(ImgInfinity, *this, json, "ImgInfinity");
    context.Link(beeImg, *this, json, "beeImg");
    context.Link(countText, *this, json, "countText");
    context.Link(timeText, *this, json, "timeText");
}

void BeeCountBar::RemapReferences(const Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(ImgInfinity);
    map.Remap(beeImg);
    map.Remap(countText);
    map.Remap(timeText);
    map.Remap(beeGuidePos);
}
