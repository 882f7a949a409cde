/*
 * Moves the player record to and from JSON and, for the cloud, converts its three dates.
 * LastSignDate is the one that changes kind each way: local in the record, UTC in the document.
 */
#include "framework/OnlineData.h"

#include "engine/runtime/Time.h"
#include "framework/JsonField.h"

namespace Framework {
namespace {

Engine::DateTime ToUtc(const Engine::DateTime& d) {
    // A date that is not marked UTC is taken as local time: at an offset of +120 minutes, 10:00
    // becomes 08:00 UTC.
    if (d.Kind() == Engine::DateTimeKind::Utc) return d;
    // The minimum date is only relabelled, since subtracting a positive offset would go below it.
    if (d == Engine::DateTime::MinValue()) return d.WithKind(Engine::DateTimeKind::Utc);
    return d.AddMinutes(-Engine::Time::LocalOffsetMinutes()).WithKind(Engine::DateTimeKind::Utc);
}

Engine::DateTime ToLocal(const Engine::DateTime& d) {
    if (d.Kind() == Engine::DateTimeKind::Local) return d;
    if (d == Engine::DateTime::MinValue()) return d;
    return d.AddMinutes(Engine::Time::LocalOffsetMinutes()).WithKind(Engine::DateTimeKind::Local);
}

}  // namespace

void to_json(Engine::Json& j, const OnlineData& v) { JsonField::WriteFields(j, v); }

void from_json(const Engine::Json& j, OnlineData& v) {
    if (!j.is_object()) throw std::invalid_argument("the player record is not an object");
    JsonField::ReadFields(j, v);
}

Engine::Json OnlineData::ToCloudDocument() const {
    // The conversion works on a copy, so this record keeps its local LastSignDate.
    OnlineData utc = *this;
    utc.LastPayDate = ToUtc(LastPayDate);
    utc.LastSignDate = ToUtc(LastSignDate);
    utc.LastWinDailyDate = ToUtc(LastWinDailyDate);
    return JsonField::ToJson(utc);
}

OnlineData OnlineData::FromCloudDocument(const Engine::Json& doc) {
    OnlineData record;
    from_json(doc, record);
    record.LastPayDate = ToUtc(record.LastPayDate);
    record.LastSignDate = ToLocal(record.LastSignDate);
    record.LastWinDailyDate = ToUtc(record.LastWinDailyDate);
    return record;
}

}  // namespace Framework
