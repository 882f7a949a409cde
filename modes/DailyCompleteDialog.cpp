/*
 * Shows a finished day's vote figures, or a retry button when they do not arrive. Opening the
 * window starts the picture load and then RequestDailyData, which sets two independent strands
 * going: FetchLevel fills _levelEntity, and LoadingRoutine asks for the poll figures kept in
 * showThemeData. LoadingRoutine alone decides the outcome, by looking at both fields after fixed
 * waits and passing the result to DailyCompleteDialogInit. A retry runs RequestDailyData again and
 * keeps whatever has already arrived.
 */
#include "modes/DailyCompleteDialog.h"

#include "engine/runtime/Log.h"
#include "framework/ResMgr.h"
#include "framework/RoutineManager.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"
#include "modes/ThemedPuzzleSystem.h"

namespace {

constexpr const char* kButtonSound = "Home/btn_normal.wav";

// An empty reference is skipped, so the callers need no null checks of their own.
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

}  // namespace

void DailyCompleteDialog::OnCreatedAsync(const Framework::Args& args) {
    // The id is taken only when there is exactly one argument; with none, or with two, levelId
    // stays 0.
    const int* id = args.size() == 1 ? Arg<int>(args, 0, "levelId") : nullptr;
    levelId = id ? *id : 0;

    optionGroup = Child(kOptionGroup);
    loading = Child(kLoading);
    retryHolder = Child(kRetryHolder);
    block = Child(kBlock);
    themeWord = Child(kThemeWord);
    votesText = Child(kVotes);
    DailyPollBars::BindOptions(options, [this](const auto& path) { return Child(path); }, kOption0, kOption1, kOption2);
    if (auto* close = OnClick<&DailyCompleteDialog::OnCloseBtn>(kClose)) close->GetGameObject()->SetActive(true);
    OnClick<&DailyCompleteDialog::OnRetry>(kRetry);
    SetActive(optionGroup, true);
    SetActive(loading, false);
    SetActive(retryHolder, false);

    StartRoutine(LoadPictures());

    SetActive(optionGroup, false);
    SetActive(loading, true);
    RequestDailyData();
}

Engine::Routine DailyCompleteDialog::LoadPictures() {
    for (size_t i = 0; i < 2; ++i) {
        spritesHandle[i] = Framework::ResMgr::LoadAsync<Engine::Sprite>(kPictures[i]);
        auto load = spritesHandle[i].GetTask();
        co_await load;
        sprites[i] = spritesHandle[i].Result();
    }
    // It takes both pictures to tell the chosen bar from the others, so if either is missing the
    // bars keep the template's picture.
    if (!sprites[0] || !sprites[1]) co_return;
    DailyPollBars::SetBarSprites(options, sprites[1]);
    // Theme ids count from 1 and options from 0: a stored choice of 2 marks options[1], and a
    // value outside 1 to 3 marks no bar. This has to follow SetBarSprites, which would overwrite
    // the mark.
    int chosen = DailySystem::Instance().GetSelectedThemeId(levelId);
    if (chosen >= 1 && chosen <= 3)
        if (auto* bar = options[size_t(chosen - 1)].bar.Get()) bar->SetSprite(sprites[0]);
}

void DailyCompleteDialog::RequestDailyData() {
    // A retry can come while the level request is still being waited for; m_Fetching then prevents
    // a second one, and the running FetchLevel still fills _levelEntity.
    if (!m_Fetching) FetchLevel().Forget();
    RoutineManager::StartRoutineSingle(LoadingRoutine(), nullptr);
}

Engine::Task<void> DailyCompleteDialog::FetchLevel() {
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    if (!_levelEntity && world) {
        _levelEntity = world->GetPlayingPuzzleLevel(levelId);
        if (!_levelEntity) {
            m_Fetching = true;
            auto request = world->dataFetcher.LoadDailyLevel(levelId);
            // The wait ends with the request or the delay, whichever is first. After a timeout or
            // a fault _levelEntity stays null and m_Fetching is false again, so the next retry can
            // ask anew.
            auto delay = Engine::Delay(2000);
            while (!request.IsDone() && !delay.IsDone()) co_await Engine::Yield();
            m_Fetching = false;
            if (request.IsDone() && !request.IsFaulted()) _levelEntity = request.Result();
        }
    }
    SetThemes();
}

void DailyCompleteDialog::SetThemes() {
    if (!_levelEntity || !_levelEntity->ChooseThemes) return;
    DailyPollBars::SetThemeTexts(options, *_levelEntity->ChooseThemes);
}

Engine::Routine DailyCompleteDialog::LoadingRoutine() {
    // Runs on the process-wide runner: every step first checks that the window is still there.
    std::weak_ptr<const void> alive = OwnerToken();
    auto* self = this;
    SetActive(loading, true);
    // Figures that came in after an earlier attempt had given up are still stored, so a retry
    // finds them here and sends no new request. The callback holds a plain pointer to the window
    // and must test the token before using it.
    if (!showThemeData)
        DailySystem::Instance().RequestShowThemeData(levelId, [alive, self](auto data) {
            if (!alive.expired()) self->DailyDataCallBack(std::move(data));
        });
    // The fields are looked at twice, after one second and after three in total. If the second of
    // the two arrives at 1.5 s, the bars appear at 3 s.
    co_await Engine::WaitSeconds{1};
    if (alive.expired()) co_return;
    if (showThemeData && _levelEntity) {
        DailyCompleteDialogInit(showThemeData);
        co_return;
    }
    co_await Engine::WaitSeconds{2};
    if (alive.expired()) co_return;
    // At the last look both the figures and the level are required; with only one of them, null is
    // passed and the retry view appears.
    DailyCompleteDialogInit(showThemeData && _levelEntity ? showThemeData : nullptr);
}

void DailyCompleteDialog::DailyDataCallBack(std::shared_ptr<DailySystem::ShowThemeData> themeInfoData) {
    showThemeData = std::move(themeInfoData);
}

void DailyCompleteDialog::DailyCompleteDialogInit(std::shared_ptr<DailySystem::ShowThemeData> themeInfoData) {
    if (!transform()) return;
    if (themeInfoData) {
        // The mask goes up here and is taken down as the last step of ShowAllSilderProgress, so
        // either branch leaves it off.
        SetActive(block, true);
        SetActive(retryHolder, false);
        SetActive(loading, false);
        SetActive(optionGroup, true);
        ShowAllSilderProgress(
            DailySystem::CalculatePercentage(themeInfoData->id1Count, themeInfoData->id2Count, themeInfoData->id3Count));
        if (auto* t = votesText.Get()) t->SetText(std::to_string(themeInfoData->levelCount) + " votes");
    } else {
        SetActive(optionGroup, false);
        SetActive(retryHolder, true);
        SetActive(loading, false);
        SetActive(block, false);
    }
}

void DailyCompleteDialog::ShowAllSilderProgress(const DailySystem::Shares& percentages) {
    // All widths are measured before the second loop starts any slide, because TextMove works out
    // its resting place from them.
    for (size_t k = 0; k < 3; ++k) {
        targetWidth[k] = CalcuTextWidth(int(k));
    }
    for (size_t k = 0; k < 3; ++k) {
        auto& o = options[k];
        if (auto* b = o.button.Get()) b->GetGameObject()->SetActive(false);
        if (auto* holder = o.Holder()) holder->SetActive(true);
        if (auto* bar = o.bar.Get()) bar->GetGameObject()->SetActive(true);
        // No end callback is passed, as nothing in this window waits for the bars. The routines
        // hold references rather than the window itself and stop once their element is gone.
        RoutineManager::StartRoutineSingle(DailyPollBars::TextMove(o.row, targetWidth[k], DailyPollBars::kCompletion, nullptr),
                                           nullptr);
        RoutineManager::StartRoutineSingle(
            DailyPollBars::AddProgress(percentages[k], o.bar, o.percentText, DailyPollBars::kCompletion, nullptr), nullptr);
    }
    SetActive(block, false);
}

float DailyCompleteDialog::CalcuTextWidth(int k) const {
    if (k < 0 || k > 2) return 0;
    return DailyPollBars::ThemeTextWidth(options[size_t(k)]);
}

void DailyCompleteDialog::ShowWord() {
    if (!_levelEntity) return;
    verticalAnswer = DailyPollBars::ShowVerticalAnswers(*_levelEntity, themeWord.Get());
}

void DailyCompleteDialog::OnRetry() {
    Framework::SoundMgr::PlaySFX(kButtonSound);
    SetActive(retryHolder, false);
    SetActive(loading, true);
    RequestDailyData();
}

void DailyCompleteDialog::OnCloseBtn() {
    Framework::SoundMgr::PlaySFX(kButtonSound);
    Framework::UIMgr::Close(*this);
}

void DailyCompleteDialog::OnDestroy() {
    // The loads are given back through their handles, and the sprite pointers are dropped with
    // them so that the window keeps no picture alive.
    for (auto& h : spritesHandle) Framework::ResMgr::Release(h);
    sprites = {};
}

void DailyFailedDialog::OnCreatedAsync(const Framework::Args&) { OnClick<&DailyFailedDialog::OnOk>(kOk); }

void DailyFailedDialog::OnOk() { Framework::UIMgr::Close(*this); }
