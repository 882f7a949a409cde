/*
 * Passes key presses to the level controller and keeps the typing sound and the key greying in
 * step. Init collects the keys and subscribes to them; a press then arrives in OneKey_KeyAction,
 * which plays the sound, calls the optional listener and hands the text on. Update drops the sound
 * step back to zero after a pause. PlayHint2Ani leaves a flag that the next greying in
 * OnWordChangeFocus uses up.
 */
#include "board/BaseKeyBoard.h"

#include <cctype>
#include <random>
#include <set>

#include "board/BaseGameManager.h"
#include "board/KeyboardOneKey.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "framework/sound/SoundMgr.h"

void BaseKeyBoard::Init() {
    LoadKeyBoard();
    if (auto* bg = GetTransform()->Find(kBackgroundPath))
        if (auto* image = bg->GetComponent<Engine::Image>()) image->SetRaycastTarget(true);
}

void BaseKeyBoard::LoadKeyBoard() {
    // Taken again, a key must not send its text twice.
    allKeys.clear();
    auto listener = Engine::Delegate<void(std::string)>::Bind<&BaseKeyBoard::OneKey_KeyAction>(this);
    for (auto& ref : _KeyboardOneKeys) {
        KeyboardOneKey* key = ref.Get();
        if (!key) continue;
        allKeys.push_back(key);
        key->Init();
        // Remove matches the earlier subscription because the listener is bound to the same method
        // and object.
        key->keyAction.Remove(listener);
        key->keyAction.Add(listener);
    }
}

void BaseKeyBoard::OneKey_KeyAction(std::string text) {
    PlaySound(text);
    if (keyboardAction) keyboardAction(text);
    if (auto* controller = GameManager()) controller->PlayerInput(text);
    else Engine::Log::Warning("BaseKeyBoard: no level controller above the keyboard; the key text goes nowhere");
}

void BaseKeyBoard::PlaySound(const std::string& text) {
    // Raised before the clip is chosen, so letter steps start at 1: nine quick letters play 1 to
    // 7, then 7 twice more.
    m_SoundIndex = std::min(m_SoundIndex + 1, kMaxSoundIndex);
    m_Dealtime = kSoundStepSeconds;
    // These texts share one fixed sound, yet they have already raised the step and restarted the
    // pause.
    if (text.empty() || text == "Speech") {
        Framework::SoundMgr::PlaySFX(kDeleteSound, kKeySoundVolume);
        return;
    }
    std::string clip = kLetterSound;
    // Step 3 gives "keyboard/0_calcel_3.wav". The pattern must contain {0}: without it find
    // returns npos and replace throws.
    clip.replace(clip.find("{0}"), 3, std::to_string(m_SoundIndex));
    Framework::SoundMgr::PlaySFX(clip, kKeySoundVolume);
}

void BaseKeyBoard::Update() {
    // Presses 0.4 seconds apart keep the step climbing; after a full second without one it returns
    // to 0 and the next letter plays 1.
    if (m_Dealtime <= 0 || m_SoundIndex <= 0) return;
    m_Dealtime -= Engine::Time::DeltaTime();
    if (m_Dealtime <= 0) m_SoundIndex = 0;
}

KeyboardOneKey* BaseKeyBoard::GetOneKey(const std::string& key) const {
    auto identity = KeyboardNames::Parse(key);
    if (!identity) return nullptr;
    for (auto* k : allKeys)
        if (k->_key == *identity) return k;
    return nullptr;
}

void BaseKeyBoard::OnWordChangeFocus(const std::string& word, bool usedHint2) {
    if (!usedHint2) {
        for (auto* key : allKeys) key->SetStatus(KeyStatus::Normal);
        // showHintAnim is left alone here, so a pending animation waits for the next word that has
        // the hint.
        return;
    }
    std::set<KeyBoard> used;
    // "Apple" is looked up as A, P, P, L, E and the set keeps one P. Characters that name no key
    // are skipped. The unsigned char cast matters because toupper is undefined for negative
    // values.
    for (char c : word)
        if (auto identity = KeyboardNames::Parse(std::string(1, char(std::toupper(static_cast<unsigned char>(c))))))
            used.insert(*identity);
    static std::mt19937 random{std::random_device{}()};
    for (auto& ref : _KeyboardOneKeys) {
        KeyboardOneKey* key = ref.Get();
        if (!key) continue;
        if (used.count(key->_key)) {
            key->SetStatus(KeyStatus::Normal);
            continue;
        }
        // Set before the status changes; both 3 and 11 can be drawn.
        if (showHintAnim) key->SetBanDelay(std::uniform_int_distribution<int>(3, 11)(random));
        key->SetStatus(KeyStatus::Ban);
    }
    showHintAnim = false;
}

void BaseKeyBoard::PlayHint2Ani(BaseWord*, std::function<void()>) { showHintAnim = true; }

void BaseKeyBoard::Load(const Engine::Json& json, Engine::LoadContext& context) {
    GameEntity::Load(json, context);
    const Engine::Json* keys = Engine::JsonFields::Find(json, "_KeyboardOneKeys");
    if (!keys) return;
    if (!keys->is_array()) {
        Engine::JsonFields::Problem("\"_KeyboardOneKeys\" is not a list of key paths");
        return;
    }
    // Sized once: the links keep the addresses of the elements until the template is resolved.
    _KeyboardOneKeys.assign(keys->size(), {});
    for (size_t i = 0; i < keys->size(); ++i) context.Link(_KeyboardOneKeys[i], *this, (*keys)[i]);
}

// allKeys is not cloned, so a copied keyboard has none until its own Init takes them from these
// links.
void BaseKeyBoard::RemapReferences(const Engine::CloneMap& map) {
    GameEntity::RemapReferences(map);
    for (auto& key : _KeyboardOneKeys) map.Remap(key);
}
