/*
 * Takes the player's single vote on a won level's theme and turns the vote buttons into poll bars.
 * A click runs ThemeBtn and then GeneralMethod, which stores and sends the choice, adds it to the
 * figures at hand and starts the bars. Each bar and each sliding name reports its end through
 * OnBarEnded, and the last report brings up the play button. That button starts the opener's
 * routine and closes the window.
 */
#include "modes/DailyResultDialog.h"

#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleQuestion.h"
#include "board/ThemedPuzzleWordPanel.h"
#include "engine/runtime/Log.h"
#include "framework/ResMgr.h"
#include "framework/RoutineManager.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"

namespace {

constexpr const char* kButtonSound = "Home/btn_normal.wav";

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

}  // namespace

void DailyResultDialog::OnCreatedAsync(const Framework::Args& args) {
    // Both arguments are optional here: without the first, play-on just closes the window, and
    // without the second the word list stays empty.
    if (auto* cb = Arg<ResultCallback>(args, 0, "resultCallback")) resultCallback = *cb;
    if (auto* words = Arg<WordList>(args, 1, "wordList")) wordList = *words;
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    levelId = world ? world->currentLevelID : 0;

    play = Child(kPlay);
    connect = Child(kConnect);
    block = Child(kBlock);
    themeWord = Child(kThemeWord);
    votesText = Child(kVotes);
    titleText = Child(kTitle);
    DailyPollBars::BindOptions(options, [this](const auto& path) { return Child(path); }, kOption0, kOption1, kOption2);
    // Listen takes its handler as a template argument, so each button gets a method of its own
    // that supplies the theme number.
    if (auto* b = options[0].button.Get()) Listen<&DailyResultDialog::Theme1BtnOnClick>(*b, b->onClick);
    if (auto* b = options[1].button.Get()) Listen<&DailyResultDialog::Theme2BtnOnClick>(*b, b->onClick);
    if (auto* b = options[2].button.Get()) Listen<&DailyResultDialog::Theme3BtnOnClick>(*b, b->onClick);
    OnClick<&DailyResultDialog::OkBtnOnClick>(kPlayBtn);
    OnClick<&DailyResultDialog::OpenBtnOnClick>(kOpen);
    if (auto* t = votesText.Get()) t->GetGameObject()->SetActive(false);
    SetActive(play, false);

    // Both pictures are needed before a vote can mark its bar, so they load here and now.
    for (size_t i = 0; i < 2; ++i) {
        spritesHandle[i] = Framework::ResMgr::LoadAsync<Engine::Sprite>(kPictures[i]);
        sprites[i] = spritesHandle[i].WaitForCompletion();
    }
    DailyPollBars::SetBarSprites(options, sprites[1]);

    if (world) {
        // The figures are whatever the puzzle system holds at this moment, possibly none;
        // GeneralMethod copes with either case.
        tmpThemeInfoData = world->tmpThemeInfoData;
        _levelEntity = world->GetPlayingPuzzleLevel(levelId);
    }
    SetDailyTheme();
    // This needs _levelEntity to be set already, since the horizontal test in FindShowQuestion
    // reads the level's questions.
    Questions = FindShowQuestion(wordList);
    SetActive(connect, true);
    // Voting state: buttons on, bar holders off. ShowAllSilderProgress swaps the two after the
    // vote.
    for (auto& o : options) {
        if (auto* b = o.button.Get()) b->GetGameObject()->SetActive(true);
        if (auto* holder = o.Holder()) holder->SetActive(false);
    }
}

std::vector<BaseWord*> DailyResultDialog::FindShowQuestion(const WordList& words) const {
    std::vector<BaseWord*> out;
    for (size_t i = 0; i < words.size(); ++i) {
        auto* normal = dynamic_cast<ThemedPuzzleNormalWord*>(words[i]);
        auto* question = normal ? normal->Question() : nullptr;
        // A word qualifies in one of two ways: its own question is vertical and coloured, or the
        // level's question at the same index is horizontal and coloured. The second way relies on
        // both lists having the same order. With five words and three questions, words 3 and 4 can
        // only qualify by their own question. A word that meets both tests is added once.
        bool verticalColored = question && question->Type == WordType::VerticalColored;
        bool horizontalColored = _levelEntity && i < _levelEntity->Questions.size() &&
                                 _levelEntity->Questions[i].Type == WordType::HorizontalColored;
        if (verticalColored || horizontalColored) out.push_back(words[i]);
    }
    return out;
}

void DailyResultDialog::SetDailyTheme() {
    if (!_levelEntity || !_levelEntity->ChooseThemes) return;
    DailyPollBars::SetThemeTexts(options, *_levelEntity->ChooseThemes);
}

// k must be 1 to 3, as the click handlers pass it, because k - 1 is used as an index below. The
// bar is marked only after GeneralMethod, and only if the picture was loaded.
void DailyResultDialog::ThemeBtn(int k) {
    Framework::SoundMgr::PlaySFX(kButtonSound);
    GeneralMethod(k);
    if (sprites[0])
        if (auto* bar = options[size_t(k - 1)].bar.Get()) bar->SetSprite(sprites[0]);
}

void DailyResultDialog::GeneralMethod(int selectedId) {
    if (selectedId < 1 || selectedId > 3) return;
    auto* optionText = options[size_t(selectedId - 1)].buttonText.Get();
    BQReport::levelPass(0, BQLevelPassStatus::SelectDailyTheme, 0, levelId, GameMode::Daily,
                        optionText ? optionText->PlainText() : std::string());
    // The mask stays up while the vote is stored and the figures are worked out;
    // ShowAllSilderProgress lifts it once the buttons are hidden, so a second vote has nothing to
    // click.
    SetActive(block, true);
    DailySystem::Instance().SetSelectedThemeId(levelId, selectedId);
    DailySystem::Instance().RequestChoiceUploadThemeData(levelId, selectedId);
    auto& figures = tmpThemeInfoData;
    // The vote is added locally, so the total shown includes it without waiting for an answer to
    // the upload.
    if (figures) ++figures->levelCount;
    if (auto* t = votesText.Get())
        t->SetText(figures ? std::to_string(figures->levelCount) + " votes" : std::string("Connect failed"));
    if (auto* t = titleText.Get()) t->SetText("PLAYER POLL");
    SetActive(connect, false);
    if (auto* t = votesText.Get()) t->GetGameObject()->SetActive(true);
    DailySystem::Shares shares{};
    if (figures) {
        // The pointers let the one-based id pick its counter: with counts 4, 3, 2 and a vote for
        // theme 2, the shares are worked out from 4, 4, 2.
        int* counts[3] = {&figures->id1Count, &figures->id2Count, &figures->id3Count};
        ++*counts[selectedId - 1];
        tmpCounts = DailySystem::CalculatePercentage(figures->id1Count, figures->id2Count, figures->id3Count);
        shares = tmpCounts;
    } else {
        // Without figures the chosen theme gets a full bar and the others none, next to the
        // "Connect failed" text.
        shares[size_t(selectedId - 1)] = 1;
    }
    ShowAllSilderProgress(shares);
}

void DailyResultDialog::ShowAllSilderProgress(const DailySystem::Shares& percentages) {
    // The routines run outside the window and can outlast it. Their end callbacks hold a plain
    // this, so each one tests the token before it touches a member.
    std::weak_ptr<const void> alive = OwnerToken();
    for (size_t k = 0; k < 3; ++k) {
        auto& o = options[k];
        if (auto* b = o.button.Get()) b->GetGameObject()->SetActive(false);
        if (auto* holder = o.Holder()) holder->SetActive(true);
        targetWidth[k] = CalcuTextWidth(int(k));
        // The flags are cleared before the option's routines start, so that an end reported at
        // once is not wiped out again.
        isTxtComplete[k] = false;
        isAddComplete[k] = false;
        RoutineManager::StartRoutineSingle(
            DailyPollBars::TextMove(o.row, targetWidth[k], DailyPollBars::kResult,
                                    [this, alive, k] {
                                        if (alive.expired()) return;
                                        isTxtComplete[k] = true;
                                        OnBarEnded();
                                    }),
            nullptr);
        RoutineManager::StartRoutineSingle(
            DailyPollBars::AddProgress(percentages[k], o.bar, o.percentText, DailyPollBars::kResult,
                                       [this, alive, k] {
                                           if (alive.expired()) return;
                                           isAddComplete[k] = true;
                                           OnBarEnded();
                                       }),
            nullptr);
    }
    SetActive(block, false);
}

// All six flags are needed, two for each option. Since both routines call their end callback even
// when their element has gone, a missing element does not hold the play button back.
bool DailyResultDialog::ShowOkBtnObj() const {
    for (size_t k = 0; k < 3; ++k)
        if (!isAddComplete[k] || !isTxtComplete[k]) return false;
    return true;
}

void DailyResultDialog::OnBarEnded() {
    if (ShowOkBtnObj()) SetActive(play, true);
}

void DailyResultDialog::RequestDailyData() {
    SetActive(block, true);
    std::weak_ptr<const void> alive = OwnerToken();
    DailySystem::Instance().RequestShowThemeData(levelId, [this, alive](auto data) {
        if (!alive.expired()) CollectResults(std::move(data));
    });
}

void DailyResultDialog::CollectResults(std::shared_ptr<DailySystem::ShowThemeData> themeInfoData) {
    SetActive(block, false);
    tmpThemeInfoData = std::move(themeInfoData);
}

float DailyResultDialog::CalcuTextWidth(int k) const {
    if (k < 0 || k > 2) return 0;
    return DailyPollBars::ThemeTextWidth(options[size_t(k)]);
}

void DailyResultDialog::ShowWord() {
    if (!_levelEntity) return;
    DailyPollBars::ShowVerticalAnswers(*_levelEntity, themeWord.Get());
}

void DailyResultDialog::OkBtnOnClick() {
    Framework::SoundMgr::PlaySFX(kButtonSound);
    // The routine is created and started before Close, while the window and its stored callback
    // still exist; an empty callback is skipped.
    if (resultCallback) RoutineManager::StartRoutineSingle(resultCallback(), nullptr);
    Framework::UIMgr::Close(*this);
}

void DailyResultDialog::OpenBtnOnClick() { Framework::UIMgr::Open<ThemedPuzzleWordPanel>(Questions, true); }

void DailyResultDialog::OnDestroy() {
    // The handles from OnCreatedAsync are released here, and the sprite pointers cleared so that
    // no picture is held past the window.
    for (auto& h : spritesHandle) Framework::ResMgr::Release(h);
    sprites = {};
}

void DailyResultWord::OnCreatedAsync(const Framework::Args& args) {
    if (auto* w = Arg<std::string>(args, 0)) word = *w;
    wordTxt = Child(kWord);
    // The label must be bound first, because ShowWordTxt does nothing while wordTxt is empty.
    ShowWordTxt();
}

void DailyResultWord::ShowWordTxt() {
    if (auto* t = wordTxt.Get()) t->SetText(word);
}
