/*
 * Fills the dialog that offers to play a level again and routes its two buttons. On creation the
 * outer UI finds the content component on its root and hands it the arguments; Init then wires the
 * buttons, remembers the current level and writes the line naming it. Agreeing enters that
 * remembered level, declining closes the dialog.
 */
#include "modes/ThemedPuzzleChallengeItAgainDialog.h"

#include "engine/runtime/Log.h"
#include "engine/scene/LoadContext.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/CityRules.h"
#include "modes/ThemedPuzzleSystem.h"

namespace Game {

void ChallengeItAgainDialog::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(loadLevelText, *this, json, "loadLevelText");
}

namespace {
Engine::Button* FindButton(Engine::Transform* root, const char* path) {
    auto* found = root ? root->Find(path) : nullptr;
    auto* button = found ? found->GetComponent<Engine::Button>() : nullptr;
    if (!button) Engine::Log::Error(std::string("ChallengeItAgainDialog: no button at ") + path);
    return button;
}
}  // namespace

void ChallengeItAgainDialog::Init(const Framework::Args& args) {
    // Init may be run again on the same content, so the former subscriptions go first; otherwise
    // one press would call its handler twice.
    m_Wiring.Clear();
    yes = FindButton(GetTransform(), kYesPath);
    thanks = FindButton(GetTransform(), kThanksPath);
    if (auto* b = yes.Get()) m_Wiring.Add<&ChallengeItAgainDialog::Sure>(*b, b->onClick, this);
    if (auto* b = thanks.Get()) m_Wiring.Add<&ChallengeItAgainDialog::Thanks>(*b, b->onClick, this);

    auto* world = SystemManager::ThemedPuzzleSystem();
    // Kept from the moment of opening, so Sure enters this level even if the system's current
    // level changes while the dialog is up.
    curLevelId = world ? world->currentLevelID : 0;
    const int* countryId = Framework::BaseObject::Arg<int>(args, 0);
    const int* cityId = Framework::BaseObject::Arg<int>(args, 1);
    auto countries = world ? world->GetCountryConfigList() : nullptr;
    auto cities = world ? world->GetCityConfigList() : nullptr;
    // Ids count from 1 and rows from 0: with 3 countries, ids 1 to 3 pass and id 3 reads row 2.
    // The tests run left to right, so a missing argument or list is never dereferenced.
    bool countryOk = countryId && countries && *countryId >= 1 && size_t(*countryId) <= countries->size();
    bool cityOk = cityId && cities && *cityId >= 1 && size_t(*cityId) <= cities->size();
    if (!countryOk || !cityOk) {
        Engine::Log::Error("ChallengeItAgainDialog: the arguments must be a country id and a city id that name rows");
        return;
    }
    LocalLevelShow((*countries)[size_t(*countryId) - 1].CountryName, (*cities)[size_t(*cityId) - 1].CityName, curLevelId);
}

void ChallengeItAgainDialog::LocalLevelShow(const std::string& countryName, const std::string& cityName, int levelId) {
    if (auto* text = loadLevelText.Get()) text->SetText(CityRules::ChallengeLine(countryName, cityName, levelId));
}

void ChallengeItAgainDialog::Sure() {
    if (auto* world = SystemManager::ThemedPuzzleSystem()) world->EnterThemedPuzzleGame(curLevelId).Forget();
}

void ChallengeItAgainDialog::Thanks() { Framework::UIMgr::Close<ThemedPuzzleChallengeItAgainDialog>(); }

void ThemedPuzzleChallengeItAgainDialog::OnCreatedAsync(const Framework::Args& args) {
    auto* root = transform();
    _challengeItAgainDialog = root ? root->GetComponent<ChallengeItAgainDialog>() : nullptr;
    if (_challengeItAgainDialog) _challengeItAgainDialog->Init(args);
}

}  // namespace Game
