#include "board/DisplayRules.h"

#include <algorithm>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace BoardRules {

std::string GetTimeStr(double seconds) {
    // Beyond 2^63 the whole seconds no longer fit the count.
    constexpr double kLimit = 9.2e18;
    if (!std::isfinite(seconds) || seconds <= 0 || seconds == double(FLT_MAX) || seconds >= kLimit) return "--:--";
    auto s = int64_t(seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64, s / 60, s % 60);
    return text;
}

// ---- picture box rows -------------------------------------------------------------------------

namespace {

void DropTrailingBlanks(std::vector<std::vector<BoxSlot>>& rows) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->empty()) continue;
        while (!row->empty() && row->back().Blank()) row->pop_back();
        return;
    }
}

}  // namespace

std::vector<std::vector<BoxSlot>> LayoutWordCells(const std::vector<int>& wordCellCounts) {
    std::vector<std::vector<BoxSlot>> rows(kBoxRows);
    int r = 0, p = 0;
    for (int w = 0; w < int(wordCellCounts.size()); ++w) {
        int count = std::max(0, wordCellCounts[size_t(w)]);
        int a = p + count - r * kBoxRowLength;
        if (a > kBoxRowLength) {
            if (r + 1 >= kBoxRows || count > kBoxRowLength) break;
            DropTrailingBlanks(rows);
            ++r;
            p = r * kBoxRowLength;
            a = count;
        }
        for (int c = 0; c < count; ++c) rows[size_t(r)].push_back({w, c});
        p += count;
        if (a < kBoxRowLength) {
            rows[size_t(r)].push_back({});
            ++p;
        }
    }
    DropTrailingBlanks(rows);
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

// ---- in-level video button --------------------------------------------------------------------

VideoStep CheckByTime(const VideoInput& in, const std::function<bool()>& canShow) {
    VideoStep step;
    if (!in.config || in.isShowing || in.isReview) {
        step.idle = true;
        return step;
    }
    const auto& cfg = *in.config;
    bool stayReached = in.stayTime >= float(cfg.StayTime);
    bool wrongReached = in.wrongCount >= cfg.WordWrongCount;
    if (!(stayReached || wrongReached) || in.watchADCount >= cfg.LevelMaxCount) return step;
    if (canShow && canShow()) {
        step.show = step.resetStay = step.resetWrong = true;
    } else {
        step.resetStay = stayReached;
        step.resetWrong = wrongReached;
    }
    return step;
}

}  // namespace BoardRules
