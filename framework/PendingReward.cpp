#include "framework/PendingReward.h"

#include "framework/JsonField.h"

namespace Framework {

void to_json(Engine::Json& j, const PendingReward& v) {
    j = Engine::Json::object();
    JsonField::Write(j, "title", v.title);
    JsonField::Write(j, "items", v.items);
    JsonField::Write(j, "itemSource", v.itemSource);
    JsonField::Write(j, "adItem", v.adItem);
    JsonField::Write(j, "adLocation", v.adLocation);
    JsonField::Write(j, "orderId", v.orderId);
}

void from_json(const Engine::Json& j, PendingReward& v) {
    JsonField::Read(j, "title", v.title);
    JsonField::Read(j, "items", v.items);
    JsonField::Read(j, "itemSource", v.itemSource);
    JsonField::Read(j, "adItem", v.adItem);
    JsonField::Read(j, "adLocation", v.adLocation);
    JsonField::Read(j, "orderId", v.orderId);
}

}  // namespace Framework
