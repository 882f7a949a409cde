/*
 * Gives both mail records their JSON conversions by handing every call to the shared field helpers
 * in Framework::JsonField.
 */
#include "framework/Email.h"

#include "framework/JsonField.h"

void to_json(Engine::Json& j, const EmailInfo& v) { Framework::JsonField::WriteFields(j, v); }
void from_json(const Engine::Json& j, EmailInfo& v) { Framework::JsonField::ReadFields(j, v); }
void to_json(Engine::Json& j, const Email& v) { Framework::JsonField::WriteFields(j, v); }
void from_json(const Engine::Json& j, Email& v) { Framework::JsonField::ReadFields(j, v); }
