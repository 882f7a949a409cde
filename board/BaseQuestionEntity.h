#pragma once

#include <string>

#include "engine/json/Json.h"
#include "framework/JsonField.h"

// The members every kind of question has. An empty text is an unset one (written as null).
struct BaseQuestionEntity {
    // Identifies the question within its level and orders the questions.
    int ID = 0;
    std::string Clue;
    // Letters and single blanks; blanks take no cell. Empty: the question is no word.
    std::string Answer;
    // Letter counts of the parts of a multi-word answer ("3,5"); empty for one word.
    std::string wordSplit;
    // The question's picture; empty when it has none.
    std::string SpriteName;
    // Column and row of the first letter, counted from 1.
    int PosX = 0;
    int PosY = 0;

    bool operator==(const BaseQuestionEntity&) const = default;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        using Framework::JsonField::EmptyAsNull;
        v("ID", r.ID);
        v("Clue", EmptyAsNull(r.Clue));
        v("Answer", EmptyAsNull(r.Answer));
        v("wordSplit", EmptyAsNull(r.wordSplit));
        v("SpriteName", EmptyAsNull(r.SpriteName));
        v("PosX", r.PosX);
        v("PosY", r.PosY);
    }
};

// Write and read the base members only (the question record writes them first).
void to_json(Engine::Json& j, const BaseQuestionEntity& v);
void from_json(const Engine::Json& j, BaseQuestionEntity& v);
