/*
 * Shows one letter of a cell by picking a picture for it from a list indexed A to Z. Loading fills
 * that list and links the image, and a deferred step then takes the image's rect. Setting the text
 * or the size afterwards works on that shared image and rect, with an undrawable letter kept as a
 * blank of zero size.
 */
#include "board/CellLetter.h"

#include <cctype>

#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void CellLetter::SetSize(float value) {
    size = value;
    // The size is stored even without a rect, so a later SetText can still apply it.
    auto* rect = rt.Get();
    if (!rect) return;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta(letter == ' ' ? Engine::Vector2{0, 0} : Engine::Vector2{size, size});
}

void CellLetter::SetText(std::string_view value) {
    auto* image = targetImg.Get();
    if (image) image->SetRaycastTarget(false);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.remove_prefix(1);
    char c = value.empty() ? ' ' : char(std::toupper(static_cast<unsigned char>(value.front())));
    // For a character below 'A' this wraps to a huge index, so the checks below must run before
    // the list is read.
    size_t index = size_t(c - 'A');
    bool drawable = c >= 'A' && c <= 'Z' && index < letterSprites.size() && letterSprites[index];
    // A letter whose picture is missing also becomes a blank, so text() reports only what is
    // drawn.
    letter = drawable ? c : ' ';
    if (image) {
        image->SetSprite(drawable ? letterSprites[index] : nullptr);
        image->SetEnabled(drawable);
    }
    if (auto* rect = rt.Get()) rect->SetSizeDelta(drawable ? Engine::Vector2{size, size} : Engine::Vector2{0, 0});
}

Engine::Color CellLetter::color() const {
    auto* image = targetImg.Get();
    return image ? image->GetColor() : Engine::Color{};
}

void CellLetter::SetColor(Engine::Color value) {
    if (auto* image = targetImg.Get()) image->SetColor(value);
}

Engine::Tween CellLetter::DOFade(float endValue, float duration) {
    return Engine::Tweens::Fade(targetImg.Get(), endValue, duration);
}

void CellLetter::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(targetImg, *this, json, "targetImg");
    letterSprites.clear();
    if (const Engine::Json* it = Engine::JsonFields::Find(json, "letterSprites"); it && it->is_array()) {
        for (auto& entry : *it) {
            std::string name = entry.is_string() ? entry.get<std::string>() : std::string();
            auto sprite = name.empty() ? nullptr : Engine::SpriteLibrary::Find(name);
            // A missing picture is reported but still takes its place as null, since skipping it
            // would shift every later letter.
            if (!sprite) context.AddError("CellLetter: no letter picture \"" + name + "\"");
            letterSprites.push_back(std::move(sprite));
        }
    }
    context.Defer([this] {
        if (auto* image = targetImg.Get()) rt = image->GetRectTransform();
    });
}

void CellLetter::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(targetImg);
    map.Remap(rt);
}
