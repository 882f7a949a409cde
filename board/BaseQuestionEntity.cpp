#include "board/BaseQuestionEntity.h"

#include "board/LevelJson.h"
#include "framework/JsonField.h"

using Framework::JsonField::Read;
using Framework::JsonField::Write;

void to_json(Engine::Json& j, const BaseQuestionEntity& v) {
    if (!j.is_object()) j = Engine::Json::object();
    Write(j, "ID", v.ID);
    LevelJson::WriteText(j, "Clue", v.Clue);
    LevelJson::WriteText(j, "Answer", v.Answer);
    LevelJson::WriteText(j, "wordSplit", v.wordSplit);
    LevelJson::WriteText(j, "SpriteName", v.SpriteName);
    Write(j, "PosX", v.PosX);
    Write(j, "PosY", v.PosY);
}

void from_json(const Engine::Json& j, BaseQuestionEntity& v) {
    Read(j, "ID", v.ID);
    Read(j, "Clue", v.Clue);
    Read(j, "Answer", v.Answer);
    Read(j, "wordSplit", v.wordSplit);
    Read(j, "SpriteName", v.SpriteName);
    Read(j, "PosX", v.PosX);
    Read(j, "PosY", v.PosY);
}
