/*
 * Shows a level's question pictures in two forms that share MakePictures. After a level, the
 * dialog marks the pictures, flies them to one point when its button is pressed, and then runs the
 * closing function its window handed over. Before a level, the preview shows them without marks,
 * and its window passes the picture objects to a receiver on destruction. In both windows the
 * caller's callback runs from OnDestroy, so it does not depend on how the window was closed.
 */
#include "features/LevelRebusDialog.h"

#include <memory>

#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleQuestion.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/UIMgr.h"

namespace Game {
namespace {

// Clones the template once per picture under root, with the "Right" mark hidden. A missing root or
// template gives an empty list, which both dialogs accept.
std::vector<Engine::Ref<Engine::GameObject>> MakePictures(const BaseGameManager* gameManager, Engine::Transform* root,
                                                          const Engine::GameObject* tpl) {
    std::vector<Engine::Ref<Engine::GameObject>> made;
    if (!root || !tpl) return made;
    const auto pictures = LevelRebusPictures(gameManager);
    const float step = 260;
    // Positions are centred on 0: three pictures stand at -260, 0 and 260, two at -130 and 130.
    // The unsigned size() - 1 cannot wrap, because the body does not run for an empty list.
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& picture = pictures[i];
        auto* go = Engine::GameObject::Instantiate(*tpl, root);
        go->SetActive(true);
        // In a row across the root, no layout group: the pictures fly off from where they stand.
        if (auto* r = go->GetRectTransform()) r->SetAnchoredPosition({(float(i) - float(pictures.size() - 1) / 2) * step, 0});
        if (auto* t = go->GetTransform()->Find("Image"))
            if (auto* image = t->GetComponent<Engine::Image>()) image->SetSprite(picture);
        if (auto* right = go->GetTransform()->Find("Right")) right->GetGameObject()->SetActive(false);
        made.emplace_back(go);
    }
    return made;
}

}  // namespace

std::vector<std::shared_ptr<const Engine::Sprite>> LevelRebusPictures(const BaseGameManager* gameManager) {
    std::vector<std::shared_ptr<const Engine::Sprite>> pictures;
    // A null manager or a board of another kind ends in a null pointer here, and so in an empty
    // list.
    auto* board = gameManager ? dynamic_cast<ThemedPuzzleCellManager*>(gameManager->CellManager()) : nullptr;
    if (!board) return pictures;
    for (auto& [group, words] : board->VerticalWordGroupDic()) {
        (void)group;
        auto* question = words.empty() || !words.front() ? nullptr : words.front()->Question();
        // A null entry is pushed rather than skipped, so that the indices keep matching the group
        // order.
        pictures.push_back(question ? question->ImageSprite : nullptr);
    }
    return pictures;
}

// ---- level pictures ------------------------------------------------------------------------------

void LevelRebusDialog::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(m_rebusRoot, *this, json, "m_rebusRoot");
    context.Link(m_rebusObjectTemplate, *this, json, "m_rebusObjectTemplate");
    context.Link(m_button, *this, json, "m_button");
    context.Link(m_rebusCollectionEntranceTransform, *this, json, "m_rebusCollectionEntranceTransform");
}

void LevelRebusDialog::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_rebusRoot);
    map.Remap(m_rebusObjectTemplate);
    map.Remap(m_button);
    map.Remap(m_rebusCollectionEntranceTransform);
}

// The pictures must exist before the button and the routine are set up, as both work on
// m_rebusObjects. The closing function is only stored here; OnClickClose runs it after the flight.
void LevelRebusDialog::Init(BaseGameManager* gameManager, std::function<void()> closed) {
    m_gameManager = gameManager;
    m_Closed = std::move(closed);
    m_rebusObjects = MakePictures(gameManager, m_rebusRoot.Get(), m_rebusObjectTemplate.Get());
    if (auto* b = m_button.Get()) b->onClick.Add(Engine::Delegate<void()>::Bind<&LevelRebusDialog::OnClickClose>(this));
    StartRoutine(ShowRight());
}

// Copes with a button pressed during the wait. Pressed at 0.1 s, the flight is over by about 0.4 s
// and the list is already empty; pressed at 0.4 s, the marks appear on pictures in flight.
Engine::Routine LevelRebusDialog::ShowRight() {
    co_await Engine::WaitSeconds{kRightDelay};
    for (auto& picture : m_rebusObjects)
        if (auto* go = picture.Get())
            if (auto* right = go->GetTransform()->Find("Right")) right->GetGameObject()->SetActive(true);
}

void LevelRebusDialog::OnClickClose() {
    if (m_Flying) return;  // one flight, however often the button is pressed
    m_Flying = true;
    if (auto* b = m_button.Get()) b->onClick.RemoveObject(this);
    auto* target = m_rebusCollectionEntranceTransform.Get();
    // Without an entrance the pictures fly to the default vector, so the window still closes.
    const Engine::Vector3 to = target ? target->Position() : Engine::Vector3{};
    auto sequence = Engine::Tweens::MakeSequence();
    bool first = true;
    for (auto& picture : m_rebusObjects) {
        auto* go = picture.Get();
        if (!go) continue;
        Engine::Ref<Engine::GameObject> ref = picture;
        // The callback holds a Ref instead of the raw pointer, because the picture may be
        // destroyed before its move ends.
        auto move = Engine::Tweens::Move(go->GetTransform(), to, kFlySeconds).OnComplete([ref] {
            if (auto* g = ref.Get()) {
                g->SetActive(false);
                Engine::Object::Destroy(g);
            }
        });
        // The first move is appended and the others join it, so they run together: five pictures
        // take 0.3 s, not 1.5 s.
        if (first) sequence.Append(move);
        else sequence.Join(move);
        first = false;
    }
    // With no pictures there is no move; the zero interval gives the sequence a step ahead of the
    // closing callback.
    if (first) sequence.AppendInterval(0);
    Engine::Ref<LevelRebusDialog> self(this);
    sequence.AppendCallback([self] {
        auto* dialog = self.Get();
        if (!dialog) return;
        dialog->m_rebusObjects.clear();
        // The function is moved out of the member before the call, since closing the window may
        // destroy this dialog while the function is still running. It also cannot run twice.
        if (auto closed = std::exchange(dialog->m_Closed, nullptr)) closed();
    });
}

// ---- the preview ---------------------------------------------------------------------------------

void RebusPreviewDialog::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(m_rebusRoot, *this, json, "m_rebusRoot");
    context.Link(m_rebusObjectTemplate, *this, json, "m_rebusObjectTemplate");
    context.Link(m_button, *this, json, "m_button");
}

void RebusPreviewDialog::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_rebusRoot);
    map.Remap(m_rebusObjectTemplate);
    map.Remap(m_button);
}

void RebusPreviewDialog::Init(BaseGameManager* gameManager) {
    m_gameManager = gameManager;
    RebusObjects = MakePictures(gameManager, m_rebusRoot.Get(), m_rebusObjectTemplate.Get());
    // The mark is destroyed, not just hidden, because the preview has no later step that shows it
    // and the receiver gets the pictures without it.
    for (auto& picture : RebusObjects)
        if (auto* go = picture.Get())
            if (auto* right = go->GetTransform()->Find("Right")) Engine::Object::Destroy(right->GetGameObject());
}

// ---- the windows ---------------------------------------------------------------------------------

void LevelRebusDialogWindow::OnCreatedAsync(const Framework::Args& args) {
    // Taken before the view is looked up, so that OnDestroy still calls back when the dialog is
    // missing.
    if (auto* cb = Arg<std::function<void()>>(args, 1, "callback")) m_callback = *cb;
    m_rebusDialog = Child(kDialog);
    auto* dialog = m_rebusDialog.Get();
    if (!dialog) return;
    BaseGameManager* gameManager = nullptr;
    if (auto* gm = Arg<BaseGameManager*>(args, 0, "level controller")) gameManager = *gm;
    // The flight may end after this window is gone. The expired token then keeps the lambda from
    // using the raw self pointer.
    std::weak_ptr<const void> life = OwnerToken();
    auto* self = this;
    dialog->Init(gameManager, [self, life] {
        if (!life.expired()) Framework::UIMgr::Close(*self);
    });
}

void LevelRebusDialogWindow::OnDestroy() {
    // Emptying the member first means the callback runs at most once.
    if (auto callback = std::exchange(m_callback, nullptr)) callback();
}

void RebusPreviewDialogWindow::OnCreatedAsync(const Framework::Args& args) {
    if (auto* cb = Arg<Receiver>(args, 1, "callback")) m_callback = *cb;
    m_rebusPreviewDialog = Child(kDialog);
    auto* dialog = m_rebusPreviewDialog.Get();
    if (!dialog) return;
    BaseGameManager* gameManager = nullptr;
    if (auto* gm = Arg<BaseGameManager*>(args, 0, "level controller")) gameManager = *gm;
    dialog->Init(gameManager);
    // The window listens to the button itself, as the preview has no flight to wait for.
    if (auto* b = dialog->m_button.Get()) Listen<&RebusPreviewDialogWindow::OnClose>(*b, b->onClick);
}

void RebusPreviewDialogWindow::OnClose() { Framework::UIMgr::Close(*this); }

void RebusPreviewDialogWindow::OnDestroy() {
    auto* dialog = m_rebusPreviewDialog.Get();
    // The receiver is called even when the dialog is gone, with an empty list, so it can rely on
    // an answer.
    if (auto callback = std::exchange(m_callback, nullptr)) callback(dialog ? dialog->RebusObjects : std::vector<Engine::Ref<Engine::GameObject>>{});
    // Comes after the receiver, which has by then had its chance to take the pictures out of the
    // view.
    if (auto* view = gameObject()) view->SetActive(false);
}

}  // namespace Game
