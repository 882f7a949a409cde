/*
 * Connects each record to the JSON library through a to_json and from_json pair that hands over to
 * JsonField, so the field list stays in the record's VisitFields.
 */
#include "framework/net/ServerProtocol.h"

namespace Framework {

// The enum value itself becomes mId, so ServerCode::InitHeader gives 110; the default constructor
// leaves 0 and an empty platform.
BaseRequest::BaseRequest(ServerCode code) : mId(int(code)), platform("android") {}

void to_json(Engine::Json& j, const BaseRequest& r) { JsonField::WriteFields(j, r); }
void from_json(const Engine::Json& j, BaseRequest& r) { JsonField::ReadFieldsLenient(j, r); }
// A derived request needs its own pair: it would also bind to the BaseRequest overload, which
// writes only mId and platform.
void to_json(Engine::Json& j, const FBLoginRequest& r) { JsonField::WriteFields(j, r); }
void from_json(const Engine::Json& j, FBLoginRequest& r) { JsonField::ReadFieldsLenient(j, r); }
void to_json(Engine::Json& j, const InitHeaderRequest& r) { JsonField::WriteFields(j, r); }
void from_json(const Engine::Json& j, InitHeaderRequest& r) { JsonField::ReadFieldsLenient(j, r); }
void to_json(Engine::Json& j, const BaseResponse<>& r) { JsonField::WriteFields(j, r); }
void from_json(const Engine::Json& j, BaseResponse<>& r) { JsonField::ReadFieldsLenient(j, r); }
void to_json(Engine::Json& j, const FBLoginResponse& r) { JsonField::WriteFields(j, r); }
void from_json(const Engine::Json& j, FBLoginResponse& r) { JsonField::ReadFieldsLenient(j, r); }
void to_json(Engine::Json& j, const InitHeaderResponse& r) { JsonField::WriteFields(j, r); }
void from_json(const Engine::Json& j, InitHeaderResponse& r) { JsonField::ReadFieldsLenient(j, r); }

}  // namespace Framework
