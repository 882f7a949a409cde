/*
 * Draws one level tile and handles its tap. SetData records the city and level, then either draws
 * the tile at once from its current percentage or runs the flip, which shows the percentage held
 * from before play, plays the animation and redraws with the current one. Both paths end by
 * starting the card's callback on this tile. A tap on a playable level stores its percentage in
 * the ThemedPuzzleSystem before entering, and the flip later starts from that value.
 */
#include "modes/ThemedPuzzleLevelItem.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/scene/LoadContext.h"
#include "framework/DataMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/fly/MessageNotice.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/WorldComingSoon.h"
#include "services/BQReport.h"
#include "services/ReportMgr.h"

namespace Game {

void ThemedPuzzleLevelItem::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(_levelIDText, *this, json, "_levelIDText");
    context.Link(progressSlider, *this, json, "progressSlider");
    context.Link(_progressBar, *this, json, "_progressBar");
    context.Link(_levelImg, *this, json, "_levelImg");
    context.Link(_unplayed, *this, json, "_unplayed");
    context.Link(_completed, *this, json, "_completed");
    context.Link(_ongoing, *this, json, "_ongoing");
    context.Link(_locked, *this, json, "_locked");
    context.Link(completedMark, *this, json, "completedMark");
    context.Link(animator, *this, json, "animator");
    context.Link(button, *this, json, "button");
}

// Covers the same fields as Load; a reference added there needs a line here too, or a cloned tile
// would keep pointing at the original's child.
void ThemedPuzzleLevelItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_levelIDText);
    map.Remap(progressSlider);
    map.Remap(_progressBar);
    map.Remap(_levelImg);
    map.Remap(_unplayed);
    map.Remap(_completed);
    map.Remap(_ongoing);
    map.Remap(_locked);
    map.Remap(completedMark);
    map.Remap(animator);
    map.Remap(button);
}

void ThemedPuzzleLevelItem::Awake() {
    if (auto* b = button.Get()) m_Wiring.Add<&ThemedPuzzleLevelItem::OnClickLevel>(*b, b->onClick, this);
}

// _cityIndex counts from zero and GameCityId from one: with the game in city 3, index 2 is open (3
// > 3 is false) and index 3 is locked (4 > 3).
bool ThemedPuzzleLevelItem::CityLocked() const { return _cityIndex + 1 > Framework::DataMgr::GameCityId(); }

void ThemedPuzzleLevelItem::SetData(int cityIndex, int levelId, Callback callback, bool justFinished) {
    _cityIndex = cityIndex;
    _levelID = levelId;
    if (auto* text = _levelIDText.Get()) text->SetText(std::to_string(levelId));
    // The cast reaches the plain std::function inside the NotCloned wrapper so the callback can be
    // moved into it.
    static_cast<Callback&>(afterSetData) = std::move(callback);
    // FlipLevel draws the tile and starts the callback itself, with true, so returning here keeps
    // the callback from running twice.
    if (justFinished) {
        StartRoutine(FlipLevel());
        return;
    }
    SetDataByProgress(GetLevelProgress());
    if (afterSetData) StartRoutine(afterSetData(levelId, false));
}

int ThemedPuzzleLevelItem::GetLevelProgress() const {
    auto* world = SystemManager::ThemedPuzzleSystem();
    // Without the system the stored percentage counts as 0; TilePercent then weighs it against the
    // tile's city, the player's city and the finished list.
    int stored = world ? world->GetThemedPuzzleLevelProgress(_levelID) : 0;
    const auto& listed = Framework::DataMgr::CurrentCityLevelList();
    bool inList = std::find(listed.begin(), listed.end(), _levelID) != listed.end();
    return CityRules::TilePercent(_cityIndex, Framework::DataMgr::GameCityId(), stored, inList);
}

namespace {
Engine::Color Rgb(int r, int g, int b) { return Engine::Color{r / 255.f, g / 255.f, b / 255.f, 1.f}; }
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
}  // namespace

void ThemedPuzzleLevelItem::SetDataByProgress(int percent) {
    using CityRules::TileLook;
    // The four look holders only supply sprites: the chosen one's sprite is copied onto _levelImg
    // at the end. The choice starts at _locked, so the Locked case has nothing to do, and its
    // number is hidden and needs no colour.
    m_Look = CityRules::LookOf(CityLocked(), percent);
    Show(progressSlider, m_Look == TileLook::Ongoing);
    Show(completedMark, m_Look == TileLook::Completed);
    auto* number = _levelIDText.Get();
    if (number) number->GetGameObject()->SetActive(m_Look != TileLook::Locked);
    const Engine::Ref<Engine::Image>* look = &_locked;
    switch (m_Look) {
        case TileLook::Locked: break;
        case TileLook::Unplayed:
            if (number) number->SetColor(Rgb(126, 44, 0));
            look = &_unplayed;
            break;
        case TileLook::Ongoing:
            if (number) number->SetColor(Rgb(65, 51, 135));
            // The fill runs from 0 to 1, so 45 percent becomes 0.45.
            if (auto* bar = _progressBar.Get()) bar->SetFillAmount(float(percent) / 100.f);
            look = &_ongoing;
            break;
        case TileLook::Completed:
            if (number) number->SetColor(Rgb(1, 82, 20));
            look = &_completed;
            break;
    }
    if (auto* img = _levelImg.Get())
        if (auto* holder = look->Get()) img->SetSprite(holder->GetSprite());
}

Engine::Routine ThemedPuzzleLevelItem::FlipLevel() {
    auto* world = SystemManager::ThemedPuzzleSystem();
    // The old look has to be drawn first, since the stored progress already includes the play that
    // just ended.
    SetDataByProgress(world ? world->currentLevelProgressBeforePlay : 0);
    co_await Engine::WaitSeconds{kFlipDelay};
    Framework::SoundMgr::PlaySFX("Home/turnlevel.wav", 1);
    if (auto* a = animator.Get()) a->SetTrigger("complete");
    // The new look is drawn only after the animation has had kFlipSeconds to run; drawn earlier,
    // it would show before the tile turns.
    co_await Engine::WaitSeconds{kFlipSeconds};
    SetDataByProgress(GetLevelProgress());
    if (afterSetData) StartRoutine(afterSetData(_levelID, true));
}

void ThemedPuzzleLevelItem::OnClickLevel() {
    if (CityLocked()) {
        MessageNotice::Show("This level is locked", 2);
        return;
    }
    auto* world = SystemManager::ThemedPuzzleSystem();
    if (!world) return;
    auto countries = world->GetCountryConfigList();
    // The index plus one is the city id; a missing country list and a city in no country both end
    // as -1.
    int country = countries ? CityRules::CountryIDByCityID(*countries, _cityIndex + 1) : -1;
    if (country < 0) {
        Engine::Log::Error("can not find country config");
        return;
    }
    // The country number is a one-based position in the list, so country 2 reads element 1.
    if (!(*countries)[size_t(country) - 1].CountryState) {
        Framework::UIMgr::Open<WorldComingSoon>();
        return;
    }
    int percent = GetLevelProgress();
    if (percent >= 100) {
        MessageNotice::Show("This level has been finished", 2);
        return;
    }
    // Both values must be set before entry: the percentage is what FlipLevel shows first when the
    // player returns.
    world->currentLevelProgressBeforePlay = percent;
    world->currentLevelID = _levelID;
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav", 1);
    BQReport::levelPass(0, BQLevelPassStatus::ClickLevelBtn, 0, _levelID, GameMode::Main, {});
    ReportMgr::ClickLevel();
    world->EnterThemedPuzzleGame(_levelID).Forget();
}

}  // namespace Game
