/*
 * Draws one city of the map and then plays, in sequence, what the last win brought. SetData reads
 * the city's row, works out the finished levels and the pending chest or unlock, and draws the
 * text, lock, progress bar and tiles. Tiles report back through SetLevelItemDataCallBack, which
 * raises a counter; ChecKLevelItem waits on that counter, plays the chest or unlock step if one is
 * due, and starts the caller's callback. The bar must be drawn before the tiles, because drawing
 * the tiles consumes the just completed level that the bar reads. A card that cannot run this
 * chain tells onFailed instead.
 */
#include "modes/ThemedPuzzleCityItem.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/scene/LoadContext.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/ResMgr.h"
#include "framework/SystemManager.h"
#include "framework/events/GlobalEvents.h"
#include "framework/fly/MessageNotice.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleLevelItem.h"
#include "modes/ThemedPuzzleSystem.h"

namespace Game {

void ThemedPuzzleCityItem::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(_cityPic, *this, json, "_cityPic");
    context.Link(_lockImg, *this, json, "_lockImg");
    context.Link(_lockedCityPic, *this, json, "_lockedCityPic");
    context.Link(levelLayout, *this, json, "levelLayout");
    context.Link(cityNameText, *this, json, "cityNameText");
    context.Link(cityProgressText, *this, json, "cityProgressText");
    context.Link(cityIDText, *this, json, "cityIDText");
    context.Link(_chest1, *this, json, "_chest1");
    context.Link(_chest2, *this, json, "_chest2");
    context.Link(_chest1Animator, *this, json, "_chest1Animator");
    context.Link(_chest2Animator, *this, json, "_chest2Animator");
    context.Link(_chest1Btn, *this, json, "_chest1Btn");
    context.Link(_chest2Btn, *this, json, "_chest2Btn");
    context.Link(_progressGroup, *this, json, "_progressGroup");
    context.Link(_lockedText, *this, json, "_lockedText");
    context.Link(_firstProgressItem, *this, json, "_firstProgressItem");
    context.Link(_lastProgressItem, *this, json, "_lastProgressItem");
    context.Link(_progressNodeTemplate, *this, json, "_progressNodeTemplate");
    context.Link(_progressLayout, *this, json, "_progressLayout");
}

// Cards are made by copying a template object, so a field linked in Load must be listed here too;
// one left out would not be redirected to the copy's own child.
void ThemedPuzzleCityItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_cityPic), map.Remap(_lockImg), map.Remap(_lockedCityPic), map.Remap(levelLayout);
    map.Remap(cityNameText), map.Remap(cityProgressText), map.Remap(cityIDText);
    map.Remap(_chest1), map.Remap(_chest2), map.Remap(_chest1Animator), map.Remap(_chest2Animator);
    map.Remap(_chest1Btn), map.Remap(_chest2Btn), map.Remap(_progressGroup), map.Remap(_lockedText);
    map.Remap(_firstProgressItem), map.Remap(_lastProgressItem), map.Remap(_progressNodeTemplate);
    map.Remap(_progressLayout);
}

void ThemedPuzzleCityItem::Awake() {
    m_Wiring.Add<&ThemedPuzzleCityItem::RefreshLevelState>(GlobalEvents::RefreshLevelState, this);
    if (auto* b = _chest1Btn.Get()) m_Wiring.Add<&ThemedPuzzleCityItem::OnChest1Click>(*b, b->onClick, this);
    if (auto* b = _chest2Btn.Get()) m_Wiring.Add<&ThemedPuzzleCityItem::OnChest2Click>(*b, b->onClick, this);
}

// The index counts from 0 and the city id from 1. With current city id 3, index 2 is open (3 > 3
// is false) and index 3 is locked (4 > 3).
bool ThemedPuzzleCityItem::Locked() const { return _cityIndex + 1 > Framework::DataMgr::GameCityId(); }

// Ends the chain without the map's callback. SetData can get here before it returns, so onFailed
// has to be set before SetData is called.
void ThemedPuzzleCityItem::Fail(const std::string& why) {
    Engine::Log::Error("ThemedPuzzleCityItem: " + why);
    if (onFailed) onFailed(why);
}

void ThemedPuzzleCityItem::SetData(int index, ThemedPuzzleLevelState levelState, Callback callback) {
    // Cards are reused for other cities. A chain still running for the former city would otherwise
    // go on and start the new callback with the new index.
    StopAllRoutines();
    auto* world = SystemManager::ThemedPuzzleSystem();
    auto cities = world ? world->GetCityConfigList() : nullptr;
    _cityIndex = index;
    static_cast<Callback&>(afterSetData) = std::move(callback);
    _levelFinishAniCount = 0;
    // Also guards RefreshLevelState, which can arrive by event before a row has been read. When it
    // holds, world is not null either, since the list came from it.
    m_HasRow = cities && index >= 0 && size_t(index) < cities->size();
    if (!m_HasRow) {
        Fail("no city row at index " + std::to_string(index));
        return;
    }
    _cityConfig = (*cities)[size_t(index)];
    auto parsed = CityRules::ParseSubsection(_cityConfig.Subsection);
    if (!parsed) Engine::Log::Error("ThemedPuzzleCityItem: city " + std::to_string(_cityConfig.ID) +
                                    " has a Subsection that is not two integers: \"" + _cityConfig.Subsection + "\"");
    // Unreadable thresholds earn no chest.
    thresholds = parsed.value_or(CityRules::Thresholds{-1, -1});
    // Both ends belong to the city: levels 11 to 16 make 16 - 11 + 1 = 6.
    _levelCount = _cityConfig.EndLevel - _cityConfig.StartLevel + 1;
    std::vector<int> percents;
    // Only the current city needs progress per level; for other cities the list stays empty and
    // FinishedCount gets just the index, the current id and the level count.
    if (_cityConfig.ID == Framework::DataMgr::GameCityId())
        for (int id = _cityConfig.StartLevel; id <= _cityConfig.EndLevel; ++id)
            percents.push_back(world->GetThemedPuzzleLevelProgress(id));
    _levelFinished = CityRules::FinishedCount(index, Framework::DataMgr::GameCityId(), _levelCount, percents);
    // Has to come before UIInit, because drawing the chests reads chestToOpen and the chain
    // started there reads both results.
    CheckAnimeState(levelState);
    UIInit();
}

void ThemedPuzzleCityItem::CheckAnimeState(ThemedPuzzleLevelState state) {
    auto& local = Framework::DataMgr::localData;
    bool middle = local && local->MiddleChest.Value();
    auto anime = CityRules::CheckAnimeState(_levelFinished, thresholds, middle, state, _cityIndex,
                                            Framework::DataMgr::GameCityId());
    // Without a readable first threshold the first chest is not opened. A Chest2 result is left
    // standing.
    if (thresholds.chest1 < 0 && anime.chest != ChestToOpen::Chest2) anime.chest = ChestToOpen::None;
    chestToOpen = anime.chest;
    playUnlockAnime = anime.playUnlock;
}

void ThemedPuzzleCityItem::UIInit() {
    SetText();
    // Must stay ahead of SetLevelItems: SetProgress compares the system's justCompleteLevelID with
    // this city's range, and SetLevelItems sets that id to 0 once it meets the tile.
    SetLockTextAndProgress();
    bool tilesOk = SetLevelItems();
    StopAllRoutines();
    SetImage();
    // ChecKLevelItem waits for as many reports as the city has levels. With 5 tiles for 6 levels
    // it would wait forever and the map would never hear back, so the chain is not started at all.
    if (!tilesOk) {
        Fail("the level layout holds fewer tiles than city " + std::to_string(_cityConfig.ID) + " has levels");
        return;
    }
    StartRoutine(ChecKLevelItem());
}

void ThemedPuzzleCityItem::SetText() {
    auto* world = SystemManager::ThemedPuzzleSystem();
    auto cities = world ? world->GetCityConfigList() : nullptr;
    if (auto* t = cityNameText.Get()) t->SetText(_cityConfig.CityName);
    if (auto* t = cityProgressText.Get())
        t->SetText("REWARD " + std::to_string(_levelFinished) + "/" + std::to_string(_levelCount));
    if (auto* t = cityIDText.Get())
        t->SetText(std::to_string(_cityConfig.ID) + "/" + std::to_string(cities ? cities->size() : 0));
}

namespace {
template <class T>
void Show(const Engine::Ref<T>& ref, bool on) {
    if (auto* c = ref.Get()) {
        if constexpr (std::is_same_v<T, Engine::GameObject>) c->SetActive(on);
        else c->GetGameObject()->SetActive(on);
    }
}
}  // namespace

void ThemedPuzzleCityItem::SetLockTextAndProgress() {
    bool locked = Locked();
    Show(_lockImg, locked);
    Show(_progressGroup, !locked);
    Show(_lockedText, locked);
    Show(_lockedCityPic, locked);
    Show(_cityPic, !locked);
    // PlayUnlockAnime calls this method a second time, so the open branch has to be repeatable:
    // the nodes are built once and after that only shown, hidden and filled again.
    if (!locked) {
        IninProgressItems();
        SetProgress();
        SetChestState();
        return;
    }
    auto* world = SystemManager::ThemedPuzzleSystem();
    auto cities = world ? world->GetCityConfigList() : nullptr;
    auto countries = world ? world->GetCountryConfigList() : nullptr;
    std::string cityName, countryName;
    // The lock text names the city before this one. For index 4 that is row 3, whose city id is 4,
    // hence previous + 1 in the country lookup. If no such row is found, the names stay empty.
    int previous = _cityIndex - 1;
    if (cities && previous >= 0 && size_t(previous) < cities->size()) {
        cityName = (*cities)[size_t(previous)].CityName;
        int country = countries ? CityRules::CountryIDByCityID(*countries, previous + 1) : -1;
        if (country > 0) countryName = (*countries)[size_t(country) - 1].CountryName;
        else Engine::Log::Error("ThemedPuzzleCityItem: city " + std::to_string(previous + 1) + " lies in no country's range");
    }
    if (auto* t = _lockedText.Get()) t->SetText(CityRules::LockText(countryName, cityName));
}

void ThemedPuzzleCityItem::IninProgressItems() {
    auto& items = static_cast<std::vector<ThemedPuzzleProgressItem*>&>(_progressItems);
    // Built on the first open draw and kept for later cities: the first node, MaxLevelCount - 2 =
    // 6 copies and the last node make 8. If one of the template's three nodes is missing the list
    // stays empty, and SetProgress then returns early.
    if (items.empty() && _firstProgressItem && _lastProgressItem && _progressNodeTemplate) {
        items.push_back(_firstProgressItem.Get());
        for (int k = 1; k <= MaxLevelCount - 2; ++k) {
            auto* copy = Engine::GameObject::Instantiate(*_progressNodeTemplate->GetGameObject(), _progressLayout.Get());
            copy->SetActive(true);
            items.push_back(copy->GetComponent<ThemedPuzzleProgressItem>());
        }
        items.push_back(_lastProgressItem.Get());
        // The last node stays last in the layout.
        if (auto* last = _lastProgressItem->GetTransform(); last && last->Parent() == _progressLayout.Get())
            last->SetAsLastSibling();
    }
    for (size_t k = 0; k < items.size(); ++k) {
        if (!items[k]) continue;
        // The first and last nodes are always shown, and the middle ones as far as needed. With 5
        // levels, nodes 0 to 3 and node 7 are on, which makes 5; nodes 4 to 6 are off.
        bool shown = k == 0 || k + 1 == items.size() || int(k) <= _levelCount - 2;
        items[k]->GetGameObject()->SetActive(shown);
    }
}

void ThemedPuzzleCityItem::SetProgress() {
    auto& items = static_cast<std::vector<ThemedPuzzleProgressItem*>&>(_progressItems);
    if (items.size() != size_t(MaxLevelCount)) return;
    auto* world = SystemManager::ThemedPuzzleSystem();
    int just = world ? world->justCompleteLevelID : 0;
    bool justHere = just >= _cityConfig.StartLevel && just <= _cityConfig.EndLevel;
    for (int i = 0; i < std::min(_levelCount, int(MaxLevelCount)); ++i) {
        // The city's last level uses the bar's end node, whatever the level count. With 5 levels,
        // level position 4 goes to node 7 and not to the hidden node 4.
        auto* node = i == _levelCount - 1 ? items.back() : items[size_t(i)];
        if (!node) continue;
        int chest = CityRules::NodeChest(i, thresholds);
        Engine::RectTransform* chestRect = chest == 1 ? _chest1.Get() : chest == 2 ? _chest2.Get() : nullptr;
        node->SetData(CityRules::NodeCompleted(i, _levelFinished, justHere), chestRect != nullptr, chestRect);
    }
}

void ThemedPuzzleCityItem::SetChestState() {
    auto triggers = CityRules::ChestStateTriggers(_levelFinished, thresholds, chestToOpen);
    if (triggers.first)
        if (auto* a = _chest1Animator.Get()) a->SetTrigger(triggers.first);
    if (triggers.second)
        if (auto* a = _chest2Animator.Get()) a->SetTrigger(triggers.second);
}

bool ThemedPuzzleCityItem::SetLevelItems() {
    // Every redraw starts from no finished level, so the field names one only when this very pass
    // met it.
    justFinishedLevelID = 0;
    auto* layout = levelLayout.Get();
    if (!layout) return false;
    auto* world = SystemManager::ThemedPuzzleSystem();
    auto* t = layout->GetTransform();
    int tiles = 0;
    for (size_t k = 0; k < t->ChildCount(); ++k) {
        auto* child = t->GetChild(k)->GetGameObject();
        // Tiles take levels by child order. For levels 11 to 16, child 0 gets 11 and child 5 gets
        // 16; child 6 would be 17 and is hidden.
        int id = _cityConfig.StartLevel + int(k);
        if (id > _cityConfig.EndLevel) {
            child->SetActive(false);
            continue;
        }
        child->SetActive(true);
        auto* tile = child->GetComponent<ThemedPuzzleLevelItem>();
        if (!tile) continue;
        ++tiles;
        bool just = world && id == world->justCompleteLevelID;
        if (just) {
            // Cleared at the first tile that shows it, so a later redraw, such as one from
            // RefreshLevelState, draws the tile as an ordinary one and does not turn it over
            // again.
            world->justCompleteLevelID = 0;
            justFinishedLevelID = id;
        }
        // The tile is a child of this card, so the card outlives the tile's routine.
        tile->SetData(_cityIndex, id,
                      [this](int levelId, bool turned) { return SetLevelItemDataCallBack(levelId, turned); }, just);
    }
    return tiles >= _levelCount;
}

Engine::Routine ThemedPuzzleCityItem::SetLevelItemDataCallBack(int, bool turnedOver) {
    // A tile that did not turn over has nothing to wait for and counts at once. The one that did
    // counts only after its node has had time to fill, which holds back the chest and unlock
    // steps.
    if (!turnedOver) {
        ++_levelFinishAniCount;
        co_return;
    }
    co_await Engine::WaitSeconds{0.2};
    auto& items = static_cast<std::vector<ThemedPuzzleProgressItem*>&>(_progressItems);
    // FilledNode may name no node, and the bar may not be built on a locked card; then the fill is
    // skipped, but the count below still rises so that the chain goes on.
    if (auto position = CityRules::FilledNode(_levelFinished, _levelCount); position && items.size() == size_t(MaxLevelCount)) {
        auto* node = *position == _levelCount - 1 ? items.back() : items[size_t(*position)];
        if (node) node->PlayCompleteAnime(0.7f, 0.5f);
    }
    co_await Engine::WaitSeconds{CityRules::NodeWait(_levelFinished)};
    ++_levelFinishAniCount;
}

// Runs exactly one follow-up. A chest comes before an unlock, so when both are due the unlock
// animation is not played here.
Engine::Routine ThemedPuzzleCityItem::ChecKLevelItem() {
    while (_levelFinishAniCount < _levelCount) co_await Engine::NextFrame{};
    if (chestToOpen != ChestToOpen::None) StartRoutine(PlayChestOpenAnime());
    else if (playUnlockAnime) StartRoutine(PlayUnlockAnime());
    else if (afterSetData) StartRoutine(afterSetData(ChestToOpen::None, _cityIndex));
}

// The callback starts 0.5 + 0.9 = 1.4 seconds after the tiles are done, so the map's reward comes
// after the chest has been told to open.
Engine::Routine ThemedPuzzleCityItem::PlayChestOpenAnime() {
    co_await Engine::WaitSeconds{kChestDelay};
    Framework::SoundMgr::PlaySFX("Game/treasureboxunlock.wav", 1);
    auto& animator = chestToOpen == ChestToOpen::Chest1 ? _chest1Animator : _chest2Animator;
    if (auto* a = animator.Get()) a->SetTrigger("open");
    co_await Engine::WaitSeconds{kChestOpenSeconds};
    if (afterSetData) StartRoutine(afterSetData(chestToOpen, _cityIndex));
}

Engine::Routine ThemedPuzzleCityItem::PlayUnlockAnime() {
    co_await Engine::WaitSeconds{kUnlockDelay};
    Framework::SoundMgr::PlaySFX("Home/city_unlock.wav", 1);
    co_await Engine::WaitSeconds{kUnlockSeconds};
    // Redrawn only after the sound and the wait, so the lock is judged afresh at that moment.
    // chestToOpen is None on this path, since ChecKLevelItem tries the chest first.
    SetLockTextAndProgress();
    if (afterSetData) StartRoutine(afterSetData(chestToOpen, _cityIndex));
}

void ThemedPuzzleCityItem::SetImage() {
    std::string address = "CardImage/" + _cityConfig.CityPic;
    // A missing picture is no failure: the image keeps the sprite it has and the chain runs on.
    if (_cityConfig.CityPic.empty() || !Framework::ResMgr::AssetExists(address)) {
        Engine::Log::Warning("ThemedPuzzleCityItem: no city picture " + address);
        return;
    }
    static_cast<Engine::AssetHandle<Engine::Sprite>&>(spriteHandle) = Framework::ResMgr::LoadAsync<Engine::Sprite>(address);
    // The load may finish after the card is gone, so the handler captures a reference to the image
    // and not the card, and looks it up again before use.
    Engine::Ref<Engine::Image> target = _cityPic;
    spriteHandle.Completed([target](const Engine::AssetHandle<Engine::Sprite>& handle) {
        if (auto* image = target.Get(); image && handle.Succeeded() && handle.Result()) image->SetSprite(handle.Result());
    });
}

void ThemedPuzzleCityItem::RefreshLevelState() {
    if (m_HasRow) SetLevelItems();
}

void ThemedPuzzleCityItem::OnChestClick(int threshold) {
    auto text = CityRules::ChestMessage(threshold, _levelFinished);
    if (!text.empty()) MessageNotice::Show(text, 2);
}

void ThemedPuzzleCityItem::OnChest1Click() { OnChestClick(thresholds.chest1); }
void ThemedPuzzleCityItem::OnChest2Click() { OnChestClick(thresholds.chest2); }

}  // namespace Game
