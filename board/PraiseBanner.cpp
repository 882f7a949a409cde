/*
 * Shows a praise picture with its voice and effect sounds, then hides its own game object. The
 * routine overload picks a name, hands it to the string overload for everything visible and
 * audible, then waits and switches the object off. Pictures are resolved by name in Load, so a
 * wrong picture name is reported there and not during play.
 */
#include "board/PraiseBanner.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Image.h"
#include "framework/CusRandom.h"
#include "framework/sound/SoundMgr.h"

namespace {
constexpr const char* kPlay = "play";

void ReadSprite(const Engine::Json& json, const char* key, Engine::SpritePtr& out, Engine::LoadContext& context) {
    std::string name;
    // A missing or empty field leaves the sprite null without an error; only a name the library
    // cannot find is reported.
    if (!Engine::JsonFields::Read(json, key, name) || name.empty()) return;
    out = Engine::SpriteLibrary::Find(name);
    if (!out) context.AddError(std::string("praise banner: no picture \"") + name + "\" for " + key);
}
}  // namespace

Engine::Routine SpecialWord::PlayAnimation(bool isLast) {
    // "excellent" is also among the drawn names, so it does not prove that the last group was
    // solved.
    std::string name = isLast ? "excellent" : m_names[size_t(Framework::CusRandom::Range(0, int(m_names.size())))];
    PlayAnimation(name);
    co_await Engine::WaitSeconds{kHoldSeconds};
    GetGameObject()->SetActive(false);
}

Engine::SpritePtr SpecialWord::SpriteOf(const std::string& name) const {
    if (name == "amazing") return m_amazingSprite;
    if (name == "good") return m_goodSprite;
    if (name == "great") return m_greatSprite;
    if (name == "excellent") return m_excellentSprite;
    return nullptr;
}

void SpecialWord::PlayAnimation(const std::string& name) {
    m_LastName = name;
    // The object goes on before the trigger, because an earlier run of the routine left it
    // inactive.
    GetGameObject()->SetActive(true);
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger(kPlay);
    // Any other name is still remembered and animated, but it keeps the old picture and plays no
    // sound.
    if (std::find(m_names.begin(), m_names.end(), name) == m_names.end()) return;
    Engine::SpritePtr sprite = SpriteOf(name);
    Framework::SoundMgr::PlaySFX("SFX/combo_" + name + "_voice.wav", 1);
    Framework::SoundMgr::PlaySFX("SFX/combo_" + name + ".wav", 1);
    if (auto* image = m_image.Get()) image->SetSprite(sprite);
}

void SpecialWord::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(m_image, *this, json, "image");
    ReadSprite(json, "amazingSprite", m_amazingSprite, context);
    ReadSprite(json, "goodSprite", m_goodSprite, context);
    ReadSprite(json, "greatSprite", m_greatSprite, context);
    ReadSprite(json, "excellentSprite", m_excellentSprite, context);
}

void SpecialWord::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_image); }
