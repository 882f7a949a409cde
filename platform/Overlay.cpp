/*
 * Builds platform dialogs out of plain scene objects and hands the caller a handle to the root.
 * Open starts from CreateCanvas, then adds the dim layer, the panel, its labels and the buttons;
 * SetText later finds the text label by its path, and Close destroys the root. No state is kept
 * here, so the caller holds the handle and decides when the dialog goes.
 */
#include "platform/Overlay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/screen/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Platform {
namespace {

using namespace Engine;

Text* AddLabel(GameObject& parent, const char* name, const std::string& text, float size, Vector2 box, float y,
               Color color) {
    GameObject* o = GameObject::CreateChild(parent, name, TransformKind::Rect);
    o->GetRectTransform()->SetSizeDelta(box);
    o->GetRectTransform()->SetAnchoredPosition({0, y});
    auto* t = o->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetColor(color);
    // With raycasts off, a tap on the label goes to the graphic behind it, such as the button's
    // image.
    t->SetRaycastTarget(false);
    return t;
}

}  // namespace

GameObject* Overlay::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* root = GameObject::Create(name, nullptr, TransformKind::Rect);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    root->AddComponent<GraphicRaycaster>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Same proportions rule as the game's layout choice.
    bool tablet = Screen::Width() > 0 && float(Screen::Height()) / float(Screen::Width()) < 1.67f;
    // A portrait screen of 1536 x 2048 gives 1.33 and counts as a tablet; 1080 x 1920 gives 1.78
    // and counts as a phone. A width of zero skips the division and falls to the phone size.
    scaler->SetReferenceResolution(tablet ? Vector2{float(Screen::kTabletWidth), float(Screen::kTabletHeight)}
                                          : Vector2{float(Screen::kPhoneWidth), float(Screen::kPhoneHeight)});
    scaler->SetMatchWidthOrHeight(tablet ? 1.f : 0.f);
    return root;
}

Ref<GameObject> Overlay::Open(const std::string& name, const std::string& title, const std::string& text,
                              std::vector<Button> buttons) {
    GameObject* root = CreateCanvas(name);

    // Made before the panel: later siblings are drawn on top, so the order of creation keeps the
    // panel and its buttons above the dim layer.
    GameObject* dim = GameObject::CreateChild(*root, "Dim", TransformKind::Rect);
    dim->GetRectTransform()->Stretch();
    dim->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.6f));  // catches every tap below the panel

    GameObject* panel = GameObject::CreateChild(*root, "Panel", TransformKind::Rect);
    panel->GetRectTransform()->SetSizeDelta({860, 620});
    auto* panelImage = panel->AddComponent<Image>();
    panelImage->SetShape(Image::Shape::RoundedRectangle);
    panelImage->SetCornerRadius(40);
    panelImage->SetColor(Color::FromBytes(0xfa, 0xfa, 0xf7));

    AddLabel(*panel, "Title", title, 64, {800, 100}, 210, Color::FromBytes(0x20, 0x20, 0x20));
    AddLabel(*panel, "Text", text, 46, {800, 240}, 40, Color::FromBytes(0x44, 0x44, 0x44));

    GameObject* row = GameObject::CreateChild(*panel, "Buttons", TransformKind::Rect);
    row->GetRectTransform()->SetSizeDelta({800, 130});
    row->GetRectTransform()->SetAnchoredPosition({0, -200});
    const float width = 340, gap = 40;
    // Centre of the first button, chosen so that the row is centred on 0. Two buttons take 2 * 340
    // + 40 = 720, giving -360 + 170 = -190 and then 190; one button sits at 0. The size test keeps
    // an empty list from wrapping the unsigned size() - 1.
    float x = -(float(buttons.size()) * width + float(buttons.size() ? buttons.size() - 1 : 0) * gap) / 2 + width / 2;
    for (auto& b : buttons) {
        GameObject* bo = GameObject::CreateChild(*row, b.name, TransformKind::Rect);
        bo->GetRectTransform()->SetSizeDelta({width, 120});
        bo->GetRectTransform()->SetAnchoredPosition({x, 0});
        auto* image = bo->AddComponent<Image>();
        image->SetShape(Image::Shape::RoundedRectangle);
        image->SetCornerRadius(30);
        image->SetColor(Color::FromBytes(0x2b, 0x7a, 0xd6));
        // Engine:: is needed here, as plain Button means Overlay::Button inside this class.
        auto* button = bo->AddComponent<Engine::Button>();
        button->SetTargetGraphic(image);
        // An empty callback is not added, because calling an empty std::function throws.
        if (b.onClick) button->onClick.Add(std::move(b.onClick));
        AddLabel(*bo, "Label", b.label, 48, {width, 120}, 0, Color::White());
        x += width + gap;
    }
    return Ref<GameObject>(root);
}

void Overlay::SetText(GameObject* overlay, const std::string& text) {
    if (!overlay) return;
    // The path repeats the object names given in Open; renaming either object there makes this
    // quietly do nothing.
    if (auto* t = overlay->GetTransform()->Find("Panel/Text")) {
        if (auto* label = t->GetGameObject()->GetComponent<Text>()) label->SetText(text);
    }
}

void Overlay::Close(GameObject* overlay) {
    if (overlay) Object::Destroy(overlay);
}

}  // namespace Platform
