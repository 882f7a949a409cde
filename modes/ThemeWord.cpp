/*
 * Lays out the theme answers as labels spread over a fixed set of row objects.
 * DailyRules::PackThemeWords decides the order of the answers and the row of each, and the labels
 * are then created and attached by matching index. The answer list is shared with the caller, so
 * both the reordering and the clearing in OnDestroy are seen by whoever else holds it.
 */
#include "modes/ThemeWord.h"

#include "engine/runtime/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "framework/ResMgr.h"
#include "modes/DailySystem.h"

void ThemeAnswerItem::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(answerText, *this, json, "answerText");
}

void ThemeAnswerItem::SetData(const std::string& answer) {
    if (auto* t = answerText.Get()) t->SetText(answer);
}

void ThemeWord::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    const Engine::Json* rows = Engine::JsonFields::Find(json, "horLayoutList");
    // Without the list there are no rows, and each answer set later ends in the row error below.
    if (!rows || !rows->is_array()) return;
    // Sized once before linking: each link keeps the address of its slot.
    horLayoutList.resize(rows->size());
    for (size_t i = 0; i < rows->size(); ++i) context.Link(horLayoutList[i], *this, (*rows)[i]);
}

void ThemeWord::SetData(std::shared_ptr<std::vector<std::string>> answers) {
    answerList = std::move(answers);
    SetItemListInfo();
}

void ThemeWord::SetItemListInfo() {
    if (!answerList) return;
    // order and rows run in parallel: rows of 0, 0, 1 put the first two labels in row 0 and the
    // third in row 1. The labels are appended, so answerItemList has to be empty on entry for the
    // indices to match.
    auto packing = DailyRules::PackThemeWords(*answerList);
    *answerList = packing.order;
    for (auto& row : horLayoutList)
        if (auto* r = row.Get()) r->SetActive(false);
    for (auto& answer : *answerList) {
        auto* item = Framework::ResMgr::InstantiateWaitForCompletion(kItemAddress, nullptr);
        if (!item) {
            Engine::Log::Error("ThemeWord: the answer label could not be made");
            // An empty slot stands in for the failed label; without it the later labels would take
            // the rows of their neighbours.
            answerItemList.emplace_back();
            continue;
        }
        if (auto* label = item->GetComponent<ThemeAnswerItem>()) label->SetData(answer);
        answerItemList.emplace_back(item);
    }
    for (size_t i = 0; i < answerItemList.size(); ++i) {
        auto* item = answerItemList[i].Get();
        size_t row = size_t(packing.rows[i]);
        if (row >= horLayoutList.size() || !horLayoutList[row].Get()) {
            Engine::Log::Error("ThemeWord.SetItemListInfo has error!");
            continue;
        }
        if (!item) continue;
        auto* rowObj = horLayoutList[row].Get();
        // Rows were all hidden above, so only those that receive a label become visible.
        rowObj->SetActive(true);
        item->GetTransform()->SetParent(rowObj->GetTransform(), false);
        item->GetTransform()->SetLocalScale({1, 1, 1});
    }
}

void ThemeWord::OnDestroy() {
    // A label that found no row was left at the scene's top; it goes with the layout.
    for (auto& item : answerItemList)
        if (auto* go = item.Get(); go && !go->GetTransform()->Parent()) Engine::Object::Destroy(go);
    answerItemList.clear();
    if (answerList) answerList->clear();
}
