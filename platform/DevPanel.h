#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/json/Json.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}

namespace Platform {

enum class DevValueType { Bool, Int, Float, Text, Enum };

// One member of the options object: a value with a getter and, when editable, a setter. Values
// travel as JSON: bool, a whole number, a number, a text, or an enumeration's member name.
struct DevOption {
    std::string name;
    std::string category;
    std::string label;  // UTF-8; empty shows the name
    DevValueType type = DevValueType::Bool;
    std::vector<std::string> enumNames;  // for Enum: the member names by value
    std::function<Engine::Json()> get;
    std::function<void(const Engine::Json&)> set;  // none: read-only
    std::optional<std::pair<double, double>> range;
    std::optional<double> step;
    std::optional<int> sortPriority;
};

// A method of the options object: a button.
struct DevMethod {
    std::string name;
    std::string category;
    std::string label;
    std::optional<int> sortPriority;
    std::function<void()> invoke;
};

// The developer options panel: what the game registers, and get, set and invoke by name. A value
// that does not read as the option's type changes nothing (logged); numbers are kept in range.
class DevPanel {
public:
    virtual ~DevPanel() = default;

    virtual void Register(DevOption option);
    virtual void Register(DevMethod method);
    std::optional<Engine::Json> Get(const std::string& name) const;
    virtual bool Set(const std::string& name, const Engine::Json& value);
    virtual bool Invoke(const std::string& name);

    const std::vector<DevOption>& Options() const { return m_Options; }
    const std::vector<DevMethod>& Methods() const { return m_Methods; }
    // The label shown for a member.
    static std::string Label(const std::string& name, const std::string& label) { return label.empty() ? name : label; }
    // The value as the panel writes it, e.g. "true", "3", "2.5", "Level".
    static std::string Format(const DevOption& option, const Engine::Json& value);
    // Reads typed text as the option's type; none when it does not read.
    static std::optional<Engine::Json> Parse(const DevOption& option, const std::string& text);

    // The process-wide panel; one that keeps what is registered and shows nothing.
    static DevPanel& Get();
    static void Install(std::unique_ptr<DevPanel> panel);

protected:
    // After each registration and edit: a drawn panel shows its values again.
    virtual void Refresh() {}
    const DevOption* Find(const std::string& name) const;

    std::vector<DevOption> m_Options;
    std::vector<DevMethod> m_Methods;
};

// For tests: records every call ("Register <name>", "Set <name> <value>", "Invoke <name>").
class RecordingDevPanel final : public DevPanel {
public:
    void Register(DevOption option) override;
    void Register(DevMethod method) override;
    bool Set(const std::string& name, const Engine::Json& value) override;
    bool Invoke(const std::string& name) override;

    std::vector<std::string> calls;
};

// The desktop's panel, drawn by the platform above the game: F12 shows and hides it; a row per
// member grouped by category. A tap toggles a switch, steps a number (wrapping in its range),
// cycles an enumeration or presses a button; a text or number field takes typed text after a tap
// on its value, Enter keeps it and Escape drops it. Values are read again after each edit.
class DesktopDevPanel final : public DevPanel {
public:
    static constexpr const char* kPanel = "PlatformDevPanel";

    DesktopDevPanel();
    ~DesktopDevPanel() override;

    bool IsShown() const;
    void Toggle();
    // The row object of a member, e.g. "PlatformDevPanel/Panel/Rows/GameSpeed".
    static std::string RowPath(const std::string& name) { return std::string(kPanel) + "/Panel/Rows/" + name; }

protected:
    void Refresh() override;

private:
    void Build();
    void OnKeyDown(Engine::Key key);
    void OnText(const std::string& text);
    void OnRowTap(const std::string& name);
    void Commit();

    Engine::Ref<Engine::GameObject> m_Root;
    std::optional<std::string> m_Editing;  // the member whose field takes typed text
    std::string m_Typed;
};

}  // namespace Platform
