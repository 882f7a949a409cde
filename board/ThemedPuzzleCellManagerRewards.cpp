// The board's rewards: letters that fly out of solved words, the reward letters of the in-level
// video, the bees of a level's start and of the video, and the coin words. The choices are the
// rules of board/FlyLetterRules and board/BeeRules; this file turns them into flights.
#include <algorithm>
#include <memory>
#include <unordered_map>

#include "board/BaseCell.h"
#include "board/BaseCellManager.h"
#include "board/BaseGameManager.h"
#include "board/BeeCountBar.h"
#include "board/BeeRules.h"
#include "board/FlyLetterRules.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleQuestion.h"
#include "board/ThemedPuzzleQuestionDisplay.h"
#include "board/ThemedPuzzleWordPicBox.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "framework/CommonUtil.h"
#include "framework/ItemMgr.h"
#include "framework/ObjPoolMgr.h"
#include "framework/ResMgr.h"
#include "framework/SystemManager.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"

namespace {
// Seconds a letter is in the air. FlyLetters starts the move at 0.5 s, so letters land at 1.5 s
// and are checked at 1.7 s.
constexpr float kFlyTime = 1.f;

// Turns indices chosen by the rules back into words, in the order given. An index outside the
// list, such as the -1 of RuleIndexOfWord, is dropped, so the result can be shorter than the
// input.
BaseCellManager::WordList WordsAt(const std::vector<BaseWord*>& all, const std::vector<int>& indices) {
    BaseCellManager::WordList out;
    for (int i : indices)
        if (i >= 0 && i < int(all.size())) out.push_back(all[size_t(i)]);
    return out;
}

// The clue bar's picture box on the board's screen, if there is one.
ThemedPuzzleWordPicBox* PicBoxOf(const BaseCellManager& board) {
    auto* controller = board.GameManager();
    auto* clues = controller ? controller->GetEntity<ThemedPuzzleQuestionDisplay>() : nullptr;
    return clues ? clues->PicBox() : nullptr;
}
}  // namespace

// ---- the rules' view of the board -----------------------------------------------------------------

BoardRules::RuleBoard BaseCellManager::RuleView(std::vector<BaseCell*>& cells) const {
    // Builds a plain snapshot that the rules can work on by index: word w stands for wordList[w]
    // and rule cell i for cells[i]. Callers map the rules' answers back through the same two
    // lists. States are copied here, so changes made on the board afterwards need a new view.
    BoardRules::RuleBoard board;
    cells.clear();
    std::unordered_map<const BaseCell*, int> index;
    for (int w = 0; w < int(wordList.size()); ++w) {
        const BaseWord* word = wordList[size_t(w)];
        BoardRules::RuleWord rule;
        rule.id = word->QuestionId();
        const auto& list = word->Cells();
        // The direction comes from geometry: a word is horizontal when its cells share the first
        // cell's row. A word of one cell therefore counts as horizontal.
        rule.horizontal = std::all_of(list.begin(), list.end(), [&](const BaseCell* c) {
            return c->RowIndex() == list.front()->RowIndex();
        });
        rule.length = word->GetCellCount();
        rule.complete = word->IsComplete();
        // A single '1' in the word's cell states is enough to count as having a coin.
        rule.hasCoin = word->CellsState().find('1') != std::string::npos;
        for (const BaseCell* c : list) {
            // A cell gets its number from the first word that reaches it, and a crossing word
            // finds that number again. A word of 5 cells crossed by one of 4 gives 8 entries, not
            // 9, so a state exists once however many words share it.
            auto [it, added] = index.try_emplace(c, int(cells.size()));
            if (added) {
                cells.push_back(const_cast<BaseCell*>(c));
                board.cells.push_back({c->RowIndex(), c->ColIndex(), c->State(), -1, -1});
            }
            // Each cell remembers the word running through it in either direction; -1 stays where
            // no word runs that way.
            auto& rc = board.cells[size_t(it->second)];
            (rule.horizontal ? rc.hWord : rc.vWord) = w;
            rule.cells.push_back(it->second);
        }
        board.words.push_back(std::move(rule));
    }
    return board;
}

// Replaces the geometric directions with the words' own. A vertical word of one cell would
// otherwise pass for horizontal, so the cells' word links are wiped and filed again under the
// corrected direction. Group, place, banned letter and coin mark are added on the way; a word
// without a question keeps the defaults of the last two.
BoardRules::RuleBoard ThemedPuzzleCellManager::RuleView(std::vector<BaseCell*>& cells) const {
    auto board = BaseCellManager::RuleView(cells);
    for (auto& c : board.cells) c.hWord = c.vWord = -1;
    for (int w = 0; w < int(wordList.size()); ++w) {
        auto* word = static_cast<ThemedPuzzleNormalWord*>(wordList[size_t(w)]);
        auto& rule = board.words[size_t(w)];
        rule.horizontal = word->IsHorizontal();
        rule.group = word->VerticalGroup();
        rule.place = word->PlaceInGroup();
        if (auto* q = word->Question()) {
            rule.banLetter = q->banLetter;
            rule.coinWord = q->IsCoineWord;
        }
        for (int c : rule.cells) (rule.horizontal ? board.cells[size_t(c)].hWord : board.cells[size_t(c)].vWord) = w;
    }
    return board;
}

// Gives the position that RuleView uses for the same word, or -1 when the word is not on the
// board.
int BaseCellManager::RuleIndexOfWord(const BaseWord* word) const {
    auto it = std::find(wordList.begin(), wordList.end(), word);
    return it == wordList.end() ? -1 : int(it - wordList.begin());
}

BeeCountBar* BaseCellManager::BeeStrip() const { return _beeCountBar.Get(); }

// Without a linked marker the board's own transform takes its place.
Engine::Transform* BaseCellManager::BeeAnimPos() const {
    auto* pos = m_BeeAnimPos.Get();
    return pos ? pos->GetTransform() : GetTransform();
}

// ---- flying letters --------------------------------------------------------------------------------

Engine::Sequence BaseCellManager::FlyLetters(const std::vector<Engine::Vector3>& from, const std::vector<BaseCell*>& targets,
                                             Callback done) {
    // One flying letter. The objects are held as references and looked up again in each callback,
    // since the flight goes on for 1.7 s after this method has returned.
    struct Copy {
        Engine::Ref<BaseCell> copy, target;
        Engine::Ref<Engine::GameObject> trail;
    };
    // Shared by the timeline's callbacks: the trail stored at 0.1 s has to be found again by the
    // later callback that returns it.
    auto copies = std::make_shared<std::vector<Copy>>();
    // Start points and targets are paired by index; whatever one list has beyond the other is
    // ignored.
    for (size_t i = 0; i < targets.size() && i < from.size(); ++i) {
        BaseCell* target = targets[i];
        if (!target) continue;
        // The pool key is BaseCell: a copy loses its children, so it must never serve as a board cell.
        BaseCell* copy = target->Clone(std::type_index(typeid(BaseCell)));
        if (!copy) {
            // Without a copy the letter still arrives.
            Engine::Log::Error("fly letter: no copy of a cell could be made");
            // The entry keeps its target, so the landing callbacks still fill and check the cell
            // although nothing is seen flying.
            copies->push_back({nullptr, target});
            continue;
        }
        if (auto* themed = dynamic_cast<ThemedPuzzleCell*>(copy)) themed->SetNumTextInfo(0, false);
        copy->SetFlyState();
        // The copy waits hidden at its start point until the take-off callback at 0.1 s shows it.
        copy->GetGameObject()->SetActive(false);
        copy->FlyToCell = target;
        copy->GetTransform()->SetPosition(from[i]);
        copies->push_back({copy, target});
    }
    auto seq = Engine::Tweens::MakeSequence();
    seq.InsertCallback(0.1f, [copies] {
        for (auto& c : *copies)
            if (auto* copy = c.copy.Get()) {
                copy->GetGameObject()->SetActive(true);
                if (auto* anim = copy->cellAnimator.Get()) anim->SetTrigger("fly");
                c.trail = copy->ShowTrailEffect(false);
            }
    });
    // The trails go back to the pool on this timeline: a take-off makes no timer.
    seq.InsertCallback(0.1f + BaseCell::kTrailSeconds, [copies] {
        for (auto& c : *copies) BaseCell::BackTrailEffect(c.trail.Get());
    });
    // The end point is read while the timeline is being built, so a letter does not follow a
    // target that moves during the flight.
    for (auto& c : *copies)
        if (auto* copy = c.copy.Get())
            seq.Insert(0.5f, Engine::Tweens::Move(copy->GetTransform(), c.target->GetTransform()->Position(), kFlyTime)
                                 .SetEase(Engine::Ease::OutCubic));
    // At 1.5 s the targets are filled together. Their answers are checked in the next callback, so
    // a word that receives several letters is checked with all of them in place.
    seq.InsertCallback(kFlyTime + 0.5f, [copies] {
        Framework::SoundMgr::PlaySFX("Game/AutoHintFill.wav");
        for (auto& c : *copies)
            if (auto* target = c.target.Get()) {
                target->AutoHintFill();
                auto* content = target->content.Get();
                target->ShowFlyMarkEffect(content ? static_cast<Engine::Transform*>(content) : target->GetTransform());
            }
    });
    // The link to the target is cleared before the copy goes back, so the pooled object does not
    // carry it into its next use. The caller's callback comes last, after the answer checks; it
    // also runs when there was no letter to fly.
    seq.InsertCallback(kFlyTime + 0.7f, [copies, done = std::move(done)] {
        for (auto& c : *copies) {
            if (auto* copy = c.copy.Get()) {
                copy->FlyToCell = nullptr;
                Framework::ObjPoolMgr::Back(std::type_index(typeid(BaseCell)), copy->GetGameObject());
            }
            if (auto* target = c.target.Get()) target->AutoHintFillCheckAnswer();
        }
        if (done) done();
    });
    return seq;
}

// The base board has no letters to fly, so the routine ends at once and leaves the words as they
// are.
Engine::Routine BaseCellManager::HintByAnswer(WordList&) { co_return; }

// Asks the mode's system how many letters a solved word sends out. The level number comes from the
// progress record, then from the level, then 0; without the system no letter flies.
int ThemedPuzzleCellManager::FlyLetterCountOf(const BoardRules::RuleWord& word) const {
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    if (!world) return 0;
    auto* controller = GameManager();
    auto* record = controller ? controller->LevelProgress() : nullptr;
    return world->GetFlyLetterCount(record ? record->LevelID : (level ? level->ID : 0), word.length,
                                    record ? record->level_progress : 0, word.horizontal);
}

// Flies letters out of the words just solved and finishes when they have landed. The list passed
// in is reordered by question ID, even when no letter flies, so a caller must not rely on its old
// order afterwards.
Engine::Routine ThemedPuzzleCellManager::HintByAnswer(WordList& words) {
    if (words.empty()) co_return;
    std::vector<BaseCell*> cellOf;
    auto rules = RuleView(cellOf);
    std::vector<int> completed;
    for (auto* w : words) completed.push_back(RuleIndexOfWord(w));
    BoardRules::FlyCountOf countOf = [this](const BoardRules::RuleWord& w) { return FlyLetterCountOf(w); };
    auto plan = BoardRules::PlanLetterFlight(rules, completed, m_Mode, countOf, m_Rng);
    std::stable_sort(words.begin(), words.end(), [](BaseWord* a, BaseWord* b) { return a->QuestionId() < b->QuestionId(); });
    if (plan.targets.empty()) co_return;

    std::vector<Engine::Vector3> from;
    std::vector<BaseCell*> targets;
    // The plan's targets and sources run in parallel: letter i leaves sources[i] and lands on
    // targets[i].
    for (size_t i = 0; i < plan.targets.size(); ++i) {
        targets.push_back(cellOf[size_t(plan.targets[i])]);
        from.push_back(cellOf[size_t(plan.sources[i])]->GetTransform()->Position());
    }
    // Set either by the landing or by the end of the timeline. If the timeline is killed early the
    // landing callback does not come, and without OnKill the loop below would wait for ever.
    auto landed = std::make_shared<bool>(false);
    auto seq = FlyLetters(from, targets, [landed] { *landed = true; });
    seq.OnKill([landed] { *landed = true; });
    while (!*landed) co_await Engine::EndOfFrame{};
}

// Picks the cells for reward letters and reserves them by marking them filled at once, before a
// letter has flown. A second request therefore sees them as taken. The words are stored after the
// states change, so the saved text already holds the reservation.
std::vector<BaseCell*> BaseCellManager::GetUnFilledCells(int flyCount) {
    std::vector<BaseCell*> cellOf;
    auto rules = RuleView(cellOf);
    // Stays -1 when the current cell is not part of any word in the view.
    int cur = -1;
    for (int i = 0; i < int(cellOf.size()); ++i)
        if (cellOf[size_t(i)] == m_CurCell) cur = i;
    auto reward = BoardRules::GetUnFilledCells(rules, cur, RuleIndexOfWord(curWord), flyCount, m_Rng);
    std::vector<BaseCell*> out;
    for (int c : reward.cells) {
        cellOf[size_t(c)]->SetState(CellState::filled);
        out.push_back(cellOf[size_t(c)]);
    }
    // Every word through a taken cell, so a resume cannot reopen a reserved crossing cell.
    auto* controller = GameManager();
    if (auto* record = controller ? controller->LevelProgress() : nullptr) {
        for (int w : reward.words) {
            auto* word = wordList[size_t(w)];
            record->levelData[word->Answer()] = word->StateInfo();
        }
        controller->SaveLocal();
    }
    return out;
}

// Sends the letters from one common point: the start is repeated once per target because
// FlyLetters pairs the two lists by index.
void BaseCellManager::RandomFlyCells(Engine::Vector3 start, const std::vector<BaseCell*>& targets) {
    if (auto* box = PicBoxOf(*this)) box->Close(true);
    std::vector<Engine::Vector3> from(targets.size(), start);
    FlyLetters(from, targets, nullptr);
}

// ---- bees --------------------------------------------------------------------------------------------

BaseCellManager::WordList BaseCellManager::ChooseBeeWords(const WordList& words, int& count) {
    // count goes in as the number wanted and comes out as the number picked, which may be smaller.
    auto chosen = BoardRules::PickFromList(words, count, m_Rng);
    count = int(chosen.size());
    return chosen;
}

// Same job as the base choice, but made on the board view, with the number of rows in view as a
// further input. Words are passed as indices and turned back through WordsAt.
BaseCellManager::WordList ThemedPuzzleCellManager::ChooseBeeWords(const WordList& words, int& count) {
    std::vector<BaseCell*> cellOf;
    auto rules = RuleView(cellOf);
    std::vector<int> indices;
    for (auto* w : words) indices.push_back(RuleIndexOfWord(w));
    return WordsAt(wordList, BoardRules::ChooseBeeWords(rules, indices, count, rowCountInView, m_Rng));
}

// May return null. BeeFlyTask accepts that and leaves out the bee's movements while the letter,
// the coins and the answer check still happen.
Engine::GameObject* BaseCellManager::MakeBee(Engine::Vector3 start) {
    auto* bee = Framework::ResMgr::InstantiateWaitForCompletion("Basic/BeeFly", BeeAnimPos());
    if (!bee) {
        Engine::Log::Error("bee: the view Basic/BeeFly could not be made; the bee still serves its word");
        return nullptr;
    }
    // Boards with ten or more cells in a row use the larger factor: with an effectScale of 1,
    // twelve cells give 0.58 and nine give 0.5.
    float scale = effectScale * (rowCellCount >= 10 ? 0.58f : 0.5f);
    bee->GetTransform()->SetLocalScale({scale, scale, scale});
    bee->GetTransform()->SetPosition(start);
    return bee;
}

void BaseCellManager::BeeFlyTask(BaseWord* word, Engine::GameObject* bee, float delay, Callback done) {
    std::vector<BaseCell*> cellOf;
    auto rules = RuleView(cellOf);
    int w = RuleIndexOfWord(word);
    auto plan = BoardRules::PlanBeeFlight(rules, w);
    Engine::Ref<Engine::GameObject> beeRef(bee);
    // Both the early exit and the end of the timeline go through here, so a caller that counts
    // landings also gets one for a word without an open cell.
    auto finish = [beeRef, done = std::move(done)] {
        if (auto* b = beeRef.Get()) Engine::Object::Destroy(b);
        if (done) done();
    };
    if (plan.target < 0) {
        Engine::Log::Error("bee: its word has no open cell; it lands at once");
        // Here done runs before BeeFlyTask has returned, so callers need their counters and
        // captures ready before the call.
        finish();
        return;
    }
    auto seq = Engine::Tweens::MakeSequence();
    seq.SetLink(GetGameObject());
    Engine::Transform* bt = bee ? bee->GetTransform() : nullptr;
    // Holds cellOf by reference and is for use while the timeline is being built; the callbacks
    // that run later take their own references to the cells.
    auto cellPos = [&](int c) { return cellOf[size_t(c)]->GetTransform()->Position(); };
    seq.InsertCallback(delay, [] { Framework::SoundMgr::PlaySFX("Hint/beeAppear.wav"); });
    if (bt) seq.Insert(delay, Engine::Tweens::Move(bt, cellPos(plan.lastValid), 0.5f).SetEase(Engine::Ease::OutCubic));
    float arrive = delay + 0.5f;
    for (const auto& step : plan.steps) {
        Engine::Ref<BaseCell> cell(cellOf[size_t(step.cell)]);
        // A step without a fill leaves a coin. The cell may have been filled since the plan was
        // made, for instance by another bee on a crossing word, and then gets none.
        if (!step.fill) {
            seq.InsertCallback(arrive + step.at, [cell] {
                auto* c = cell.Get();
                if (!c || c->State() == CellState::filled) return;
                Framework::SoundMgr::PlaySFX("Game/levelflybeecoin.wav");
                c->SetBeeCoin(true);
            });
            continue;
        }
        // The letter comes 0.7 s after its step, by which time the bee's hint animation can be
        // seen. The state is set before the cell checks its answer.
        seq.InsertCallback(arrive + step.at + 0.7f, [cell] {
            auto* c = cell.Get();
            if (!c) return;
            c->SetFilled();
            c->PlayCorrectAni(nullptr);
            c->CheckAnswer();
            Framework::SoundMgr::PlaySFX("Hint/beeHint.wav");
        });
    }
    Engine::Ref<BaseCellManager> self(this);
    // The word is a plain pointer, so it is first looked up in the board's current list and left
    // alone if it is no longer there.
    seq.InsertCallback(arrive + plan.landAt, [self, word] {
        auto* board = self.Get();
        if (!board || std::find(board->wordList.begin(), board->wordList.end(), word) == board->wordList.end()) return;
        auto* themed = dynamic_cast<ThemedPuzzleNormalWord*>(word);
        auto* themedBoard = dynamic_cast<ThemedPuzzleCellManager*>(board);
        bool vertical = themed && themed->IsVertical();
        // In a vertical group of several words this word's own check runs with the flag cleared.
        // The group is then checked as a whole, provided the word's result was not a miss.
        if (vertical && themedBoard && themedBoard->GroupOf(themed->VerticalGroup()).size() > 1)
            themed->checkAnswerToCompleteWord = false;
        auto result = word->CheckAnswer(nullptr, true);
        if (result != CheckAnswerResult::miss && vertical && themedBoard) themedBoard->CheckVerticalWordGroupAnswer(themed);
    });
    float atTarget = arrive + plan.walkTime;
    if (bt) {
        if (plan.walkTime > 0) seq.Insert(arrive, Engine::Tweens::Move(bt, cellPos(plan.target), plan.walkTime));
        seq.InsertCallback(atTarget, [beeRef] {
            if (auto* b = beeRef.Get())
                if (auto* anim = b->GetComponent<Engine::Animator>()) anim->SetTrigger("hint");
        });
        // The hover takes the height at this moment as its middle, dips 20 below it and rises 20
        // above it. Its 0.4 s end at atTarget + 0.9, just when the sideways exit starts.
        seq.InsertCallback(atTarget + 0.5f, [beeRef] {
            auto* b = beeRef.Get();
            if (!b) return;
            auto* t = b->GetTransform();
            float at = t->LocalPosition().y;
            auto hover = Engine::Tweens::MakeSequence();
            hover.SetLink(b);
            hover.Append(Engine::Tweens::LocalMoveY(t, at - 20, 0.2f));
            hover.Append(Engine::Tweens::LocalMoveY(t, at + 20, 0.2f));
        });
        seq.InsertCallback(atTarget + 0.9f, [beeRef] {
            if (auto* b = beeRef.Get()) Engine::Tweens::LocalMoveX(b->GetTransform(), -600, 0.2f).SetEase(Engine::Ease::Linear);
        });
    }
    // The fill comes 0.7 s after the target's step; the bee goes after its exit.
    float end = std::max(atTarget + 1.1f, arrive + plan.steps.back().at + 0.7f);
    // Removal waits for the later of exit and fill. With the target reached at 1.3, arrival at 0.7
    // and a last step at 0.6, the exit ends at 2.4 and the fill comes at 2.0, so the bee goes at
    // 2.4.
    seq.InsertCallback(end, finish);
}

// Three linear moves of half a second, swapping direction each time: starting downwards gives -80,
// 110, -80 in 1.5 s. Without a bee the sequence returned is empty.
Engine::Sequence BaseCellManager::BeeUpDown(Engine::Transform* bee, bool down) {
    constexpr int kMoves = 3;
    auto seq = Engine::Tweens::MakeSequence();
    if (!bee) return seq;
    seq.SetLink(bee->GetGameObject());
    for (int i = 0; i < kMoves; ++i, down = !down)
        seq.Append(Engine::Tweens::LocalMoveY(bee, down ? -80.f : 110.f, 0.5f).SetEase(Engine::Ease::Linear));
    return seq;
}

// Sends out the bees at a level's start: finds the words that can take one, settles the number,
// lets the strip slide in and launches from its callback. The caller's callback also runs when
// there is no bee to send, so the start of the level is not held up; it is dropped if the board is
// gone by then.
void BaseCellManager::UseBee(Callback callback) {
    auto* controller = GameManager();
    std::vector<BaseCell*> cellOf;
    auto rules = RuleView(cellOf);
    auto candidates = BoardRules::BeeCandidates(rules);
    if (candidates.empty()) {
        if (callback) callback();
        return;
    }
    bool freeBees = Framework::CommonUtil::IsIimelimit8BeeInTime();
    int owned = Framework::ItemMgr::GetItemCountByType(EItemType::Bee);
    int extra = controller ? controller->ExtraBeeCount : 0;
    int count = BoardRules::BeeCount(int(candidates.size()), extra, controller ? controller->BeeUsedCount() : 0, owned,
                                     freeBees);
    WordList words = WordsAt(wordList, candidates);
    // When there is a bee for each candidate, no choice is needed and the candidates keep their
    // order.
    if (count != int(candidates.size())) words = ChooseBeeWords(words, count);
    if (words.empty()) {
        if (callback) callback();
        return;
    }
    // Taken again from the final list, because the landing counter below waits for precisely this
    // many bees.
    count = int(words.size());
    auto block = NewSequenceBlock();
    Engine::Ref<BaseCellManager> self(this);
    // May run after UseBee has returned, so it captures by value and looks the board up again. The
    // start point is read at launch, once the strip is in place.
    auto launch = [self, words, count, block, callback] {
        auto* board = self.Get();
        if (!board) return;
        Engine::Vector3 start = board->BeeStrip() ? board->BeeStrip()->BeeImg()->Position() : board->BeeAnimPos()->Position();
        auto landed = std::make_shared<int>(0);
        float delay = 0;
        for (auto* word : words) {
            // Counts the coins of this bee: a word with 5 valid cells adds 4, a word with one or
            // none adds 0. ThemedPuzzleGameManager::WinGame reports the sum.
            if (auto* record = board->GameManager() ? board->GameManager()->LevelProgress() : nullptr)
                record->preBeeCoinCount += std::max(0, int(word->ValidCells().size()) - 1);
            // The counter is shared by the bees and the last landing alone goes on. It books the
            // bees, puts the focus on an input cell and then lifts the block before the caller
            // continues.
            board->BeeFlyTask(word, board->MakeBee(start), delay, [self, landed, count, block, callback] {
                if (++*landed < count) return;
                auto* b = self.Get();
                if (!b) return;
                if (auto* c = b->GameManager()) {
                    c->BeeUsed(count);
                    c->ExtraBeeCount = 0;
                }
                if (b->curWord) b->curWord->FocusFirstCanInputCell();
                block->Lift();
                if (callback) callback();
            });
            // Bees follow each other at 0.1 s, so the third one sets off at 0.2 s.
            delay += 0.1f;
        }
    };
    if (auto* strip = BeeStrip())
        strip->SlideInOut(extra, BeeAnimPos(), GetTransform(), count, freeBees, launch, nullptr);
    else
        launch();
    if (controller) controller->gameTempData.hint5num = count;
}

void ThemedPuzzleCellManager::UseBee(Callback callback) {
    // The box stays out of the bees' way and comes back before the controller goes on.
    if (auto* box = PicBoxOf(*this)) box->SetVisible(false);
    Engine::Ref<ThemedPuzzleCellManager> self(this);
    // The base method calls back on its empty paths too, so the box returns even when no bee
    // flies.
    BaseCellManager::UseBee([self, callback = std::move(callback)] {
        if (auto* board = self.Get())
            if (auto* box = PicBoxOf(*board)) box->SetVisible(true);
        if (callback) callback();
    });
}

// One rewarded bee for the current word, from the given point and without the strip or the choice
// of words. The cell check comes before the coin count is touched, so a refused bee changes
// nothing.
void BaseCellManager::UseOneBee(Engine::Vector3 start) {
    std::vector<BaseCell*> cellOf;
    auto rules = RuleView(cellOf);
    int w = RuleIndexOfWord(curWord);
    if (w < 0 || rules.FirstOpenCell(w) < 0) {
        // The reward stays unspent: with no open cell in the current word a bee has nowhere to go.
        Engine::Log::Error("reward bee: the current word has no open cell; no bee flies");
        return;
    }
    if (auto* box = PicBoxOf(*this)) box->SetVisible(false);
    auto* controller = GameManager();
    if (auto* record = controller ? controller->LevelProgress() : nullptr)
        record->preBeeCoinCount += std::max(0, int(curWord->ValidCells().size()) - 1);
    Engine::Ref<BaseCellManager> self(this);
    BeeFlyTask(curWord, MakeBee(start), 0, [self] {
        auto* b = self.Get();
        if (!b) return;
        if (auto* c = b->GameManager()) {
            c->BeeUsed(1);
            c->ExtraBeeCount = 0;
        }
        if (b->curWord) b->curWord->FocusFirstCanInputCell();
    });
    // Added to the number that UseBee stored at the start of the level.
    if (controller) ++controller->gameTempData.hint5num;
}

// ---- coin words ------------------------------------------------------------------------------------

void ThemedPuzzleCellManager::PlayCoinWordAni(Callback callBack) {
    // Half a second in, the coin words' cells receive their coins together. Progress is cached
    // right after, so the record includes them, and the callback follows even when the board has
    // no coin word.
    Engine::Ref<ThemedPuzzleCellManager> self(this);
    auto seq = Engine::Tweens::MakeSequence();
    seq.SetLink(GetGameObject());
    seq.InsertCallback(0.5f, [self, callBack] {
        if (auto* board = self.Get()) {
            Framework::SoundMgr::PlaySFX("Game/coinword.wav");
            std::vector<BaseCell*> cellOf;
            auto rules = board->RuleView(cellOf);
            for (int c : BoardRules::CoinWordCells(rules)) cellOf[size_t(c)]->SetBeeCoin(true);
            board->CacheLevelProgress();
        }
        if (callBack) callBack();
    });
}
