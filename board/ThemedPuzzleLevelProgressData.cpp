#include "board/ThemedPuzzleLevelProgressData.h"

#include "framework/JsonField.h"

namespace {

template <class J, class R, class Op>
void VisitFields(J& j, R& v, Op op) {
    op(j, "LevelID", v.LevelID);
    op(j, "SeeWrongUsed", v.SeeWrongUsed);
    op(j, "SeeWrong", v.SeeWrong);
    op(j, "SeeWrongFree", v.SeeWrongFree);
    op(j, "totalUsedSeconds", v.totalUsedSeconds);
    op(j, "preBeeCoinCount", v.preBeeCoinCount);
    op(j, "watchADCount", v.watchADCount);
    op(j, "levelData", v.levelData);
    op(j, "IsNewRecord", v.IsNewRecord);
    op(j, "wordHints", v.wordHints);
    op(j, "wordUseHint2", v.wordUseHint2);
    op(j, "cellsState", v.cellsState);
    op(j, "BeeUsedCount", v.BeeUsedCount);
    op(j, "hintCount", v.hintCount);
    op(j, "flyMap", v.flyMap);
    op(j, "level_progress", v.level_progress);
    op(j, "wrongTimesDic", v.wrongTimesDic);
    op(j, "finishSepDic", v.finishSepDic);
    op(j, "SelectWordSequence", v.SelectWordSequence);
    op(j, "CompletedVerticalGroups", v.CompletedVerticalGroups);
}

}  // namespace

void to_json(Engine::Json& j, const ThemedPuzzleLevelProgressData& v) {
    j = Engine::Json::object();
    VisitFields(j, v, [](Engine::Json& out, const char* name, const auto& f) { Framework::JsonField::Write(out, name, f); });
}

void from_json(const Engine::Json& j, ThemedPuzzleLevelProgressData& v) {
    VisitFields(j, v, [](const Engine::Json& in, const char* name, auto& f) {
        // A null member is "none": the default of its type.
        if (auto it = in.find(name); it != in.end() && it->is_null()) {
            f = std::remove_reference_t<decltype(f)>{};
            return;
        }
        Framework::JsonField::Read(in, name, f);
    });
}

std::string ThemedPuzzleLevelProgressData::ToString() const {
    Engine::Json j;
    to_json(j, *this);
    return Engine::JsonUtil::Dump(j);
}
