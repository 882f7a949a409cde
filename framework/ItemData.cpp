/*
 * Stores an ItemData as JSON and reads it back through its VisitFields list.
 */
#include "framework/ItemData.h"

#include "framework/JsonField.h"

namespace Framework {

void to_json(Engine::Json& j, const ItemData& v) { JsonField::WriteFields(j, v); }
void from_json(const Engine::Json& j, ItemData& v) { JsonField::ReadFields(j, v); }

}  // namespace Framework
