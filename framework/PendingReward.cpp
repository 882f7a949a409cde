/*
 * Hands both JSON directions to JsonField, so neither function names a field itself.
 */
#include "framework/PendingReward.h"

#include "framework/JsonField.h"

namespace Framework {

void to_json(Engine::Json& j, const PendingReward& v) { JsonField::WriteFields(j, v); }
void from_json(const Engine::Json& j, PendingReward& v) { JsonField::ReadFields(j, v); }

}  // namespace Framework
