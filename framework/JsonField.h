#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonInput.h"
#include "engine/runtime/DateTime.h"

// The stored JSON form of the game's records: declared member names in declaration order, null for
// an absent text, enums as numbers, map keys as text, floats in their shortest form and dates in
// ISO 8601 round-trip form. A member missing from the text keeps its default; a member of the
// wrong type throws (the caller treats the text as unreadable).
//
// A record lists its members once, for writing and reading alike (the configuration tables do the
// same), and its ADL functions are one line each:
//     template <class Self, class V>
//     static void VisitFields(Self& r, V&& v) { v("itemType", r.itemType); v("num", r.num); }
//     void to_json(Engine::Json& j, const ItemData& v) { JsonField::WriteFields(j, v); }
//     void from_json(const Engine::Json& j, ItemData& v) { JsonField::ReadFields(j, v); }
// A derived record visits its base first (Base::VisitFields(r, v)). EmptyAsNull(r.text) stores an
// empty text as null; WriteOnly(value) is written for readers of the stored copy, never read.
namespace Framework::JsonField {

template <class S>
struct EmptyAsNullText {
    S& text;  // std::string, const when writing
};
template <class S>
EmptyAsNullText<S> EmptyAsNull(S& text) {
    return {text};
}
template <class T>
struct WriteOnlyValue {
    T value;
};
template <class T>
WriteOnlyValue<T> WriteOnly(T value) {
    return {std::move(value)};
}
template <class T>
struct IsEmptyAsNull : std::false_type {};
template <class S>
struct IsEmptyAsNull<EmptyAsNullText<S>> : std::true_type {};
template <class T>
struct IsWriteOnly : std::false_type {};
template <class T>
struct IsWriteOnly<WriteOnlyValue<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        return std::to_string(static_cast<long long>(key));
}

template <class K>
K KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        using Whole = std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        Whole v{};
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || p != text.data() + text.size())
            throw std::invalid_argument("map key \"" + Engine::JsonInput::QuoteText(text) + "\" is not a whole number of its type");
        return static_cast<K>(v);
    }
}

// A number that does not fit T is an error: a count of 3000000000 must not read as a negative
// count, nor a huge float be cast with undefined result.
template <class T>
T ReadNumber(const Engine::Json& j) {
    auto tooBig = [&j] { return std::invalid_argument("number out of range: " + Engine::JsonInput::Quote(j)); };
    if constexpr (std::is_floating_point_v<T>) {
        double d = j.get<double>();
        if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<T>::max())) throw tooBig();
        return static_cast<T>(d);
    } else if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<T>::max())) throw tooBig();
        return static_cast<T>(u);
    } else if (j.is_number_integer()) {
        auto i = j.get<int64_t>();
        if (!std::in_range<T>(i)) throw tooBig();
        return static_cast<T>(i);
    } else {
        double d = j.get<double>();
        // A whole number written with a fraction part (7.0) reads; 7.5 is no count, id or level.
        if (d != std::trunc(d)) throw std::invalid_argument("not a whole number: " + Engine::JsonInput::Quote(j));
        // Within (min - 1, max + 1) the truncated value fits.
        if (!(d > double(std::numeric_limits<T>::min()) - 1.0 && d < double(std::numeric_limits<T>::max()) + 1.0))
            throw tooBig();
        return static_cast<T>(d);
    }
}

template <class T>
Engine::Json ToJson(const T& value) {
    if constexpr (IsEmptyAsNull<T>::value) {
        return value.text.empty() ? Engine::Json(nullptr) : Engine::Json(value.text);
    } else if constexpr (IsWriteOnly<T>::value) {
        return ToJson(value.value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Engine::JsonUtil::FloatValue(value);
    } else if constexpr (std::is_same_v<T, Engine::DateTime>) {
        return Engine::JsonUtil::FromDate(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value) : Engine::Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Engine::Json a = Engine::Json::array();
        for (const auto& e : value) a.push_back(ToJson(e));
        return a;
    } else if constexpr (IsMap<T>::value) {
        Engine::Json o = Engine::Json::object();
        for (const auto& [k, v] : value) o[KeyText(k)] = ToJson(v);
        return o;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return Engine::Json(value);
    }
}

template <class T>
void FromJson(const Engine::Json& j, T& out) {
    if constexpr (IsEmptyAsNull<T>::value) {
        FromJson(j, out.text);
    } else if constexpr (IsWriteOnly<T>::value) {
        (void)j;
    } else if constexpr (std::is_same_v<T, Engine::DateTime>) {
        auto d = Engine::JsonUtil::ToDate(j);
        if (!d) throw std::invalid_argument("not a date: " + Engine::JsonInput::Quote(j));
        out = *d;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type v{};
            FromJson(j, v);
            out = std::move(v);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) throw std::invalid_argument("not a list: " + Engine::JsonInput::Quote(j));
        T list;
        for (const auto& e : j) {
            typename T::value_type v{};
            FromJson(e, v);
            list.push_back(std::move(v));
        }
        out = std::move(list);
    } else if constexpr (IsMap<T>::value) {
        if (!j.is_object()) throw std::invalid_argument("not a map: " + Engine::JsonInput::Quote(j));
        T map;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type v{};
            FromJson(*it, v);
            map[KeyFromText<typename T::key_type>(it.key())] = std::move(v);
        }
        out = std::move(map);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw std::invalid_argument("not a bool: " + Engine::JsonInput::Quote(j));
        out = j.get<bool>();
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if (!j.is_number()) throw std::invalid_argument("not a number: " + Engine::JsonInput::Quote(j));
        if constexpr (std::is_enum_v<T>)
            out = static_cast<T>(ReadNumber<std::underlying_type_t<T>>(j));
        else
            out = ReadNumber<T>(j);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A null text reads as empty: records written elsewhere may carry null titles.
        if (j.is_null()) {
            out.clear();
            return;
        }
        if (!j.is_string()) throw std::invalid_argument("not a text: " + Engine::JsonInput::Quote(j));
        out = j.get<std::string>();
    } else {
        from_json(j, out);  // a record
    }
}

// Writes one member.
template <class T>
void Write(Engine::Json& j, const char* name, const T& value) {
    j[name] = ToJson(value);
}

// Reads one member when present; a missing member keeps the default already in out.
template <class T>
void Read(const Engine::Json& j, const char* name, T& out) {
    if (!j.is_object()) throw std::invalid_argument("not an object: " + Engine::JsonInput::Quote(j));
    auto it = j.find(name);
    if (it == j.end()) return;
    try {
        FromJson(*it, out);
    } catch (const std::exception& e) {
        throw std::invalid_argument(std::string("member ") + name + ": " + e.what());
    }
}

// A whole record through its VisitFields, in its declared order.
template <class R>
void WriteFields(Engine::Json& j, const R& record) {
    if (!j.is_object()) j = Engine::Json::object();
    R::VisitFields(record, [&j](const char* name, const auto& value) { Write(j, name, value); });
}
template <class R>
void ReadFields(const Engine::Json& j, R& record) {
    if (!j.is_object()) throw std::invalid_argument("not an object: " + Engine::JsonInput::Quote(j));
    R::VisitFields(record, [&j](const char* name, auto&& value) { Read(j, name, value); });
}
// As ReadFields, but a null member, or a text that is no object at all, keeps the defaults: for
// answers of outside servers.
template <class R>
void ReadFieldsLenient(const Engine::Json& j, R& record) {
    if (!j.is_object()) return;
    R::VisitFields(record, [&j](const char* name, auto&& value) {
        if (auto it = j.find(name); it != j.end() && !it->is_null()) Read(j, name, value);
    });
}

}  // namespace Framework::JsonField
