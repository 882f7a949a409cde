/*
 * Holds the drawing steps that the daily windows share for their poll options. A window first sets
 * the texts and pictures, then measures each theme text, and passes the width to TextMove while
 * AddProgress fills the bar beside it. Both routines look their elements up again at each step, so
 * they end by themselves when an element goes away.
 */
#include "modes/DailyPollBars.h"

#include <algorithm>

#include "board/ThemedPuzzleLevel.h"
#include "engine/ui/LayoutRebuilder.h"
#include "modes/DailySystem.h"
#include "modes/ThemeWord.h"

namespace DailyPollBars {

Engine::GameObject* Option::Holder() const {
    // The holder has no path of its own; it is reached through the row, and is null when the row
    // or its parent is missing.
    auto* r = row.Get();
    auto* parent = r ? r->Parent() : nullptr;
    return parent ? parent->GetGameObject() : nullptr;
}

void SetBarSprites(const std::array<Option, 3>& options, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!sprite) return;
    for (auto& o : options)
        if (auto* bar = o.bar.Get()) bar->SetSprite(sprite);
}

void SetThemeTexts(const std::array<Option, 3>& options, const std::vector<std::string>& themes) {
    for (size_t k = 0; k < 3 && k < themes.size(); ++k) {
        if (auto* t = options[k].buttonText.Get()) t->SetText(themes[k]);
        if (auto* t = options[k].themeText.Get()) t->SetText(themes[k]);
    }
}

float ThemeTextWidth(const Option& option) {
    auto* theme = option.themeText.Get();
    return CalcuTextWidth(option.row.Get(), theme ? dynamic_cast<Engine::RectTransform*>(theme->GetGameObject()->GetTransform())
                                                  : nullptr);
}

std::shared_ptr<std::vector<std::string>> ShowVerticalAnswers(const ThemedPuzzleLevel& level, ThemeWord* word) {
    auto answers = std::make_shared<std::vector<std::string>>();
    for (auto& q : level.Questions)
        if (!q.IsHorizontal()) answers->push_back(q.Answer);
    if (!answers->empty() && word) word->SetData(answers);
    return answers;
}

Engine::Routine TextMove(Engine::Ref<Engine::RectTransform> row, float width, Style style, std::function<void()> done) {
    // With a width of 168 and a margin of 40 the limit is (768 - 168) / 2 - 40 = 260, so a row
    // starting at 0 moves 47 times to -258.5 and then rests at -260. A row already at or left of
    // -limit is not moved at all.
    const float limit = (768.f - width) * 0.5f - style.slideMargin;
    while (auto* r = row.Get()) {
        auto p = r->LocalPosition();
        if (!(p.x > -limit)) break;
        if (p.x - 5.5f > -limit)
            r->SetLocalPosition({p.x - 5.5f, p.y, p.z});
        else
            r->SetLocalPosition({-limit, 8, 0});
        co_await Engine::EndOfFrame{};
    }
    if (done) done();
}

Engine::Routine AddProgress(float target, Engine::Ref<Engine::Image> bar, Engine::Ref<Engine::Text> text, Style style,
                            std::function<void()> done) {
    target = float(DailyRules::RoundHalfEven(target, 2));
    if (style.fillFromZero)
        if (auto* b = bar.Get()) b->SetFillAmount(0);
    while (auto* b = bar.Get()) {
        if (!(b->FillAmount() < target)) break;
        // The last step is cut to the target, so a share of 0.333, rounded to 0.33, ends at 0.33
        // and not beyond.
        float fill = std::min(b->FillAmount() + 0.01f, target);
        b->SetFillAmount(fill);
        if (auto* t = text.Get()) t->SetText(DailyRules::PercentText(fill, style.textDecimals));
        if (style.fixedStep)
            co_await Engine::WaitForFixedUpdate{};
        else
            co_await Engine::EndOfFrame{};
    }
    // From an empty bar a target of 0 never enters the loop, so the text has to be written here.
    if (style.zeroText && target == 0)
        if (auto* t = text.Get()) t->SetText("0%");
    if (done) done();
}

float CalcuTextWidth(Engine::RectTransform* row, Engine::RectTransform* themeText) {
    // The rebuild must come before the size is read, or a text that was just changed could still
    // report its former width.
    if (row) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    return themeText ? themeText->Size().x : 0.f;
}

float CalcTextWidth(const Engine::Text* text) { return text ? text->PreferredWidth() : 0.f; }

}  // namespace DailyPollBars
