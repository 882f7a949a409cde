/*
 * Converts a question's base members to and from JSON through VisitFields.
 */
#include "board/BaseQuestionEntity.h"

void to_json(Engine::Json& j, const BaseQuestionEntity& v) { Framework::JsonField::WriteFields(j, v); }
void from_json(const Engine::Json& j, BaseQuestionEntity& v) { Framework::JsonField::ReadFields(j, v); }
