#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace Framework {

// An observable value: assigning a different value stores it, then calls OnChange with the new
// value and OnChangeWithOldVal with the old and the new.
template <class T>
class BindableProperty {
public:
    explicit BindableProperty(T value = T{}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T v) {
        if (v == _value) return;
        T old = std::exchange(_value, std::move(v));
        for (auto& h : OnChange) h(_value);
        for (auto& h : OnChangeWithOldVal) h(old, _value);
    }
    BindableProperty& operator=(T v) {
        SetValue(std::move(v));
        return *this;
    }
    operator const T&() const { return _value; }

    // The default value, without calling handlers.
    void Clear() { _value = T{}; }
    std::string ToString() const {
        std::ostringstream out;
        out << _value;
        return out.str();
    }

    std::vector<std::function<void(const T&)>> OnChange;
    std::vector<std::function<void(const T&, const T&)>> OnChangeWithOldVal;

private:
    T _value;
};

}  // namespace Framework
