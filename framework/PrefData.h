#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Delegate.h"
#include "framework/PrefUtil.h"

namespace Framework {

// Every live preference value, so that a wipe of the store can reset them all. NOTE: a wipe that
// deleted the keys alone would leave the held values, and the next assignment (a counter's
// increment, a save at quit) would write the old account's values back.
class LivePrefValue {
public:
    // Every live value back to its default, without writing the store.
    static void ResetAllToDefaults();

protected:
    LivePrefValue();
    virtual ~LivePrefValue();
    LivePrefValue(const LivePrefValue&) = delete;
    LivePrefValue& operator=(const LivePrefValue&) = delete;
    virtual void ResetToDefault() = 0;
};

// A typed value bound to one preference key. The store is read once, when the value is created;
// every later read returns the held value. Assignment writes the store first (by the variant's
// rule) and then changes the held value. Values are bound to their key for life: not copyable.
template <class T>
class PrefData : public LivePrefValue {
public:
    using ValueType = T;

    virtual ~PrefData() = default;
    PrefData(const PrefData&) = delete;
    PrefData& operator=(const PrefData&) = delete;

    const T& Value() const { return m_Data; }
    void SetValue(T v) {
        Set(m_Key, v);
        m_Data = std::move(v);
        OnValueChanged();
    }
    PrefData& operator=(T v) {
        SetValue(std::move(v));
        return *this;
    }
    operator const T&() const { return m_Data; }

    // Writes the held value again (needed after an in-place change of a JSON value). The int and
    // bool variants write nothing here: the value equals the one held.
    void Save() { Set(m_Key, m_Data); }

    const std::string& Key() const { return m_Key; }
    const T& LastValue() const { return m_LastData; }
    void SetLastValue(T v) { m_LastData = std::move(v); }
    virtual void ResetLastValue() { m_LastData = m_Data; }
    bool IsChanged() const {
        if constexpr (std::equality_comparable<T>)
            return !(m_LastData == m_Data);
        else
            return false;
    }

    // Raised after every assignment.
    Engine::Signal<> ValueChanged;

protected:
    explicit PrefData(std::string key) : m_Key(std::move(key)) {}
    // Called from the variant's constructor, where Get dispatches to the variant.
    void Load(const T& defVal) {
        m_Default = defVal;
        m_Data = Get(m_Key, defVal);
        m_LastData = m_Data;
    }
    void ResetToDefault() override {
        m_Data = m_Default;
        m_LastData = m_Default;
        OnReset();
    }
    // After a reset (the held value changed without an assignment).
    virtual void OnReset() {}

    virtual void OnValueChanged() { ValueChanged(); }
    virtual T Get(std::string_view key, const T& defVal) const = 0;
    virtual void Set(std::string_view key, const T& val) = 0;

    std::string m_Key;
    T m_Data{};
    T m_LastData{};
    T m_Default{};
};

class IntPrefData final : public PrefData<int> {
public:
    IntPrefData(std::string key, int defVal) : PrefData(std::move(key)) { Load(defVal); }
    using PrefData::operator=;

protected:
    int Get(std::string_view key, const int& defVal) const override { return PrefUtil::GetInt(key, defVal); }
    // Only a change is written: a key never assigned another value stays absent.
    void Set(std::string_view key, const int& val) override {
        if (val != m_Data) PrefUtil::SetInt(key, val);
    }
};

class BoolPrefData final : public PrefData<bool> {
public:
    BoolPrefData(std::string key, bool defVal) : PrefData(std::move(key)) { Load(defVal); }
    using PrefData::operator=;

protected:
    bool Get(std::string_view key, const bool& defVal) const override { return PrefUtil::GetBool(key, defVal); }
    void Set(std::string_view key, const bool& val) override {
        if (val != m_Data) PrefUtil::SetBool(key, val);
    }
};

class FloatPrefData final : public PrefData<float> {
public:
    FloatPrefData(std::string key, float defVal) : PrefData(std::move(key)) { Load(defVal); }
    using PrefData::operator=;

protected:
    float Get(std::string_view key, const float& defVal) const override { return PrefUtil::GetFloat(key, defVal); }
    void Set(std::string_view key, const float& val) override { PrefUtil::SetFloat(key, val); }
};

class DoublePrefData final : public PrefData<double> {
public:
    DoublePrefData(std::string key, double defVal) : PrefData(std::move(key)) { Load(defVal); }
    using PrefData::operator=;

protected:
    double Get(std::string_view key, const double& defVal) const override { return PrefUtil::GetDouble(key, defVal); }
    void Set(std::string_view key, const double& val) override { PrefUtil::SetDouble(key, val); }
};

// Text that may be null: assigning nullopt deletes the key (the next launch reads the default).
class StringPrefData : public PrefData<std::optional<std::string>> {
public:
    StringPrefData(std::string key, std::optional<std::string> defVal) : PrefData(std::move(key)) { Load(defVal); }
    using PrefData::operator=;
    StringPrefData& operator=(const char* v) {
        SetValue(v ? std::optional<std::string>(v) : std::nullopt);
        return *this;
    }
    // The text, empty for null.
    std::string Text() const { return m_Data.value_or(""); }

protected:
    std::optional<std::string> Get(std::string_view key, const std::optional<std::string>& defVal) const override {
        if (!PrefUtil::HasKey(key)) return defVal;
        return PrefUtil::GetString(key);
    }
    void Set(std::string_view key, const std::optional<std::string>& val) override {
        if (val)
            PrefUtil::SetString(key, *val);
        else
            PrefUtil::DeleteKey(key);
    }
};

class DatePrefData final : public PrefData<Engine::DateTime> {
public:
    explicit DatePrefData(std::string key, Engine::DateTime defVal = Engine::DateTime::MinValue())
        : PrefData(std::move(key)) {
        Load(defVal);
    }
    using PrefData::operator=;

protected:
    Engine::DateTime Get(std::string_view key, const Engine::DateTime& defVal) const override {
        return PrefUtil::GetDate(key, defVal);
    }
    void Set(std::string_view key, const Engine::DateTime& val) override { PrefUtil::SetDate(key, val); }
};

// Comma-joined text with its parsed forms. Pieces are split at every ",", empty pieces kept; an int
// piece that is not a decimal number reads 0.
class StringArrayPrefData final : public StringPrefData {
public:
    StringArrayPrefData(std::string key, std::optional<std::string> defVal);
    StringArrayPrefData(std::string key, const std::optional<std::vector<std::string>>& defVal);
    StringArrayPrefData(std::string key, const std::optional<std::vector<int>>& defVal);
    using StringPrefData::operator=;

    const std::vector<std::string>& StrArray() const { return m_StrArray; }
    const std::vector<int>& IntArray() const { return m_IntArray; }
    // Joins with "," and assigns the text; nullopt assigns null (deletes the key).
    void SetStrArray(const std::optional<std::vector<std::string>>& v);
    void SetIntArray(const std::optional<std::vector<int>>& v);

    static std::optional<std::string> Join(const std::optional<std::vector<std::string>>& v);
    static std::optional<std::string> Join(const std::optional<std::vector<int>>& v);

protected:
    void OnValueChanged() override;
    void OnReset() override { Parse(); }

private:
    void Parse();
    std::vector<int> m_IntArray;
    std::vector<std::string> m_StrArray;
};

// An object that tells its holder about in-place changes. Value copies serve as clones.
class PrefObject {
public:
    virtual ~PrefObject() = default;
    void SetChangeListener(std::function<void()> onChange) { m_OnChange = std::move(onChange); }
    void OnDataChange() {
        if (m_OnChange) m_OnChange();
    }
    virtual bool IsEqual(const PrefObject& other) const { return this == &other; }

private:
    std::function<void()> m_OnChange;
};

// An empty holder.
struct TempData {};

// A JSON object bound to one key. Its object may be changed in place (through -> or Mutable) and is
// then written by Save. Unreadable stored JSON is logged, deleted and replaced by the default.
template <class T>
class ObjectPrefData final : public PrefData<T> {
public:
    ObjectPrefData(std::string key, T defVal) : PrefData<T>(std::move(key)) {
        this->Load(defVal);
        Bind();
    }
    using PrefData<T>::operator=;

    T& Mutable() { return this->m_Data; }
    T* operator->() { return &this->m_Data; }
    const T* operator->() const { return &this->m_Data; }
    T& operator*() { return this->m_Data; }

    // Assigns op(current value).
    void UpdateValue(const std::function<T(const T&)>& op) { this->SetValue(op(this->m_Data)); }
    void OnObjDataChanged() { this->SetValue(this->m_Data); }
    void ResetLastValue() override { this->m_LastData = this->m_Data; }

protected:
    T Get(std::string_view key, const T& defVal) const override { return PrefUtil::GetObject<T>(key, defVal); }
    void Set(std::string_view key, const T& val) override { PrefUtil::SetObject(key, val); }
    void OnValueChanged() override {
        Bind();
        PrefData<T>::OnValueChanged();
    }
    void OnReset() override { Bind(); }

private:
    void Bind() {
        if constexpr (std::is_base_of_v<PrefObject, T>) this->m_Data.SetChangeListener([this] { OnObjDataChanged(); });
    }
};

}  // namespace Framework
