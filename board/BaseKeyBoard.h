#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/GameEntity.h"
#include "engine/scene/Object.h"

class BaseWord;
class KeyboardOneKey;

// The level screen's keyboard: it takes its keys from the view template, plays the typing sound
// whose pitch step climbs while the player types fast, hands every key text to the level
// controller, and greys out the keys a word's answer does not use when the word's keyboard hint
// is on.
class BaseKeyBoard : public GameEntity {
public:
    static constexpr int kMaxSoundIndex = 7;
    static constexpr float kSoundStepSeconds = 1.0f;
    static constexpr float kKeySoundVolume = 0.5f;
    static constexpr const char* kDeleteSound = "keyboard/0_calcel.wav";
    // The letter sounds, {0} being the step 1 to 7.
    static constexpr const char* kLetterSound = "keyboard/0_calcel_{0}.wav";
    // The background that catches taps between the keys, so they never reach the board behind.
    static constexpr const char* kBackgroundPath = "Bg/Img_Bg_1";

    // ---- virtual operations, in slot order
    virtual void LoadKeyBoard();
    // Takes the keys, then makes the background catch the taps between them.
    virtual void Init();
    virtual void Appear() {}
    // Called with the focused word's answer and its keyboard-hint flag.
    virtual void OnWordChangeFocus(const std::string& word, bool usedHint2);
    // Only marks that the next greying is animated; the callback is not called.
    virtual void PlayHint2Ani(BaseWord* word, std::function<void()> overCallback);
    virtual void DisAppear() {}

    // The first key with the identity named by `key` ("Q", "Delete"), or null.
    KeyboardOneKey* GetOneKey(const std::string& key) const;
    void OneKey_KeyAction(std::string text);

    const std::vector<KeyboardOneKey*>& AllKeys() const { return allKeys; }
    int SoundIndex() const { return m_SoundIndex; }

    // Fields of GameEntity and "_KeyboardOneKeys" (paths of the keys, in order).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    // ---- set in the view template
    std::vector<Engine::Ref<KeyboardOneKey>> _KeyboardOneKeys;

    // ---- runtime
    Engine::NotCloned<std::vector<KeyboardOneKey*>> allKeys;
    // An extra listener of every key text; nothing sets it.
    std::function<void(const std::string&)> keyboardAction;
    bool showHintAnim = false;

protected:
    void Update() override;

private:
    void PlaySound(const std::string& text);

    int m_SoundIndex = 0;
    float m_Dealtime = kSoundStepSeconds;
};
