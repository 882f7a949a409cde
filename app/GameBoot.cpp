#include "app/GameBoot.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/screen/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// Placeholder until the game's start-up exists: a loading screen on a canvas scaled like the
// game's own.
__attribute__((weak)) void Boot(const BootSettings& settings) {
    using namespace Engine;
    GameObject* root = GameObject::Create("LoadingPlaceholder", nullptr, TransformKind::Rect);
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(settings.tablet ? Vector2{float(Screen::kTabletWidth), float(Screen::kTabletHeight)}
                                                   : Vector2{float(Screen::kPhoneWidth), float(Screen::kPhoneHeight)});
    scaler->SetMatchWidthOrHeight(settings.tablet ? 1.f : 0.f);

    GameObject* background = GameObject::Create("Background", root->GetTransform());
    background->GetRectTransform()->Stretch();
    background->AddComponent<Image>()->SetColor(Color::FromBytes(0x2b, 0x4c, 0x7e));

    GameObject* card = GameObject::Create("Card", root->GetTransform());
    card->GetRectTransform()->SetSizeDelta({720, 360});
    auto* cardImage = card->AddComponent<Image>();
    cardImage->SetShape(Image::Shape::RoundedRectangle);
    cardImage->SetCornerRadius(48);
    cardImage->SetColor(Color::FromBytes(0xf4, 0xf1, 0xe8));

    auto label = [&](const char* name, const char* text, float size, float y, Color color) {
        GameObject* o = GameObject::Create(name, card->GetTransform());
        o->GetRectTransform()->SetSizeDelta({680, size * 1.5f});
        o->GetRectTransform()->SetAnchoredPosition({0, y});
        auto* t = o->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(size);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetColor(color);
    };
    label("Title", "<b>Clueway</b>", 110, 60, Color::FromBytes(0x2b, 0x4c, 0x7e));
    label("Status", "Loading…", 56, -80, Color::FromBytes(0x55, 0x55, 0x55));
}

}  // namespace Game
