#include "framework/ItemData.h"

#include "framework/JsonField.h"

namespace Framework {

void to_json(Engine::Json& j, const ItemData& v) {
    j = Engine::Json::object();
    JsonField::Write(j, "itemType", v.itemType);
    JsonField::Write(j, "num", v.num);
    JsonField::Write(j, "showAdIcon", v.showAdIcon);
}

void from_json(const Engine::Json& j, ItemData& v) {
    JsonField::Read(j, "itemType", v.itemType);
    JsonField::Read(j, "num", v.num);
    JsonField::Read(j, "showAdIcon", v.showAdIcon);
}

}  // namespace Framework
