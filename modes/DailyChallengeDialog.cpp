/*
 * Drives the window that pages the daily calendar month by month. Opening it picks a month, fills
 * the title and the calendar body through SetMonthTo, then sets the arrows. Last and Next move the
 * static month and year by one step and repeat that refresh, stopping at November 2022 and at the
 * current month.
 */
#include "modes/DailyChallengeDialog.h"

#include "framework/DateMgr.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"

namespace {

constexpr const char* kButtonSound = "Home/btn_normal.wav";

Engine::DateTime DailyNow() { return DailyRules::ToLocal(Framework::DateMgr::UtcNow()); }

// November 2022 is the first month of the daily challenge.
bool IsFirstMonth(int year, int month) { return year < 2022 || (year == 2022 && month <= 11); }

}  // namespace

void DailyChallengeDialog::OnCreatedAsync(const Framework::Args&) {
    m_Title = Child(kTitle);
    m_Left = OnClick<&DailyChallengeDialog::Last>(kLeft);
    m_Right = OnClick<&DailyChallengeDialog::Next>(kRight);
    OnClick<&DailyChallengeDialog::CloseBtnOnClick>(kClose);
    m_Body = Child(kBody);
    m_Block = Child(kBlock);
    // Zero marks a month not chosen yet. Both values are static, so a later opening skips this and
    // shows the month left last time.
    if (startMonth == 0 || startYear == 0) {
        auto now = DailyNow();
        startMonth = now.Month();
        startYear = now.Year();
    }
    SetMonthTo(startYear, startMonth);
    UpdateArrows();
}

bool DailyChallengeDialog::IsNow() const {
    auto now = DailyNow();
    return startYear == now.Year() && startMonth == now.Month();
}

bool DailyChallengeDialog::IsEarly() const { return startYear == 2022 && startMonth < 12; }

void DailyChallengeDialog::UpdateArrows() {
    if (auto* b = m_Left.Get()) b->GetGameObject()->SetActive(!IsFirstMonth(startYear, startMonth));
    if (auto* b = m_Right.Get()) b->GetGameObject()->SetActive(!IsNow());
}

void DailyChallengeDialog::SetMonthTo(int year, int month) {
    if (auto* t = m_Title.Get()) t->SetText(GetAbbreviatedMonthName(month) + " " + std::to_string(year));
    if (auto* body = m_Body.Get()) body->Init(year, month, m_Block.Get());
}

void DailyChallengeDialog::Last() {
    // Repeats the bound that hides the arrow, so a click arriving at the first month changes
    // nothing.
    if (IsFirstMonth(startYear, startMonth)) return;
    Framework::SoundMgr::PlaySFX(kButtonSound);
    // Going back from January 2023 gives month 0, which becomes December 2022.
    if (--startMonth < 1) {
        startMonth = 12;
        --startYear;
    }
    UpdateArrows();
    SetMonthTo(startYear, startMonth);
    // Must follow SetMonthTo: the medal is judged from the cells that the body's Init has just
    // mapped to this month.
    if (auto* body = m_Body.Get()) body->FlushMedal();
}

void DailyChallengeDialog::Next() {
    if (IsNow()) return;
    Framework::SoundMgr::PlaySFX(kButtonSound);
    if (++startMonth > 12) {
        startMonth = 1;
        ++startYear;
    }
    UpdateArrows();
    SetMonthTo(startYear, startMonth);
    if (auto* body = m_Body.Get()) body->FlushMedal();
}

void DailyChallengeDialog::CloseBtnOnClick() {
    Framework::SoundMgr::PlaySFX(kButtonSound);
    Framework::UIMgr::Close(*this);
}
