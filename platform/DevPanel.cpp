/*
 * Manages named developer options and buttons: values are read and written through callbacks held
 * by each option, and a desktop panel draws them as tappable rows. A written value goes through
 * Set, which has Normalise check its type and range before the option's callback sees it. On the
 * desktop, a tap either writes the next value at once or starts typing, where keyboard events
 * collect text until Commit parses it and calls Set. Refresh rewrites the option rows after
 * changes, finding them by the names Build gave them.
 */
#include "platform/DevPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Overlay.h"

namespace Platform {

namespace {

std::unique_ptr<DevPanel>& Slot() {
    static std::unique_ptr<DevPanel> panel = std::make_unique<DevPanel>();
    return panel;
}

// The whole text must be one finite number: "12" reads, while "12x" and " 12" do not. from_chars
// also accepts "inf" and "nan", which is why isfinite is checked.
std::optional<double> ParseNumber(const std::string& text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The value as the option's type, kept in range; none when it does not read.
std::optional<Engine::Json> Normalise(const DevOption& o, const Engine::Json& value) {
    auto ranged = [&](double v) {
        if (o.range) v = std::clamp(v, o.range->first, o.range->second);
        return v;
    };
    switch (o.type) {
        case DevValueType::Bool:
            if (value.is_boolean()) return value;
            return std::nullopt;
        case DevValueType::Int:
            if (!value.is_number()) return std::nullopt;
            // Clamping comes before truncation towards zero: with a range of 0 to 10, 12.7 becomes
            // 10 and 7.9 becomes 7.
            return Engine::Json(int64_t(std::trunc(ranged(value.get<double>()))));
        case DevValueType::Float:
            if (!value.is_number()) return std::nullopt;
            return Engine::Json(ranged(value.get<double>()));
        case DevValueType::Text:
            if (value.is_string()) return value;
            return std::nullopt;
        case DevValueType::Enum:
            if (value.is_string() &&
                std::find(o.enumNames.begin(), o.enumNames.end(), value.get<std::string>()) != o.enumNames.end())
                return value;
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

DevPanel& DevPanel::Get() { return *Slot(); }

void DevPanel::Install(std::unique_ptr<DevPanel> panel) {
    // Null puts back a plain DevPanel, so Get still has a panel to return. The old panel is
    // destroyed with its registered options, so register after installing.
    Slot() = panel ? std::move(panel) : std::make_unique<DevPanel>();
}

void DevPanel::Register(DevOption option) {
    m_Options.push_back(std::move(option));
    Refresh();
}

void DevPanel::Register(DevMethod method) {
    m_Methods.push_back(std::move(method));
    Refresh();
}

const DevOption* DevPanel::Find(const std::string& name) const {
    for (auto& o : m_Options)
        if (o.name == name) return &o;
    return nullptr;
}

std::optional<Engine::Json> DevPanel::Get(const std::string& name) const {
    const DevOption* o = Find(name);
    if (!o || !o->get) return std::nullopt;
    return o->get();
}

bool DevPanel::Set(const std::string& name, const Engine::Json& value) {
    const DevOption* o = Find(name);
    if (!o || !o->set) {
        Engine::Log::Warning("developer options: " + name + " cannot be written");
        return false;
    }
    // Both refusals return before the setter runs, so a value of the wrong type leaves the option
    // as it was; a number outside the range is clamped, not refused.
    auto v = Normalise(*o, value);
    if (!v) {
        Engine::Log::Warning("developer options: " + value.dump() + " is not a value of " + name + "; nothing changed");
        return false;
    }
    o->set(*v);
    Refresh();
    return true;
}

bool DevPanel::Invoke(const std::string& name) {
    for (auto& m : m_Methods)
        if (m.name == name && m.invoke) {
            m.invoke();
            Refresh();
            return true;
        }
    Engine::Log::Warning("developer options: no button " + name);
    return false;
}

std::string DevPanel::Format(const DevOption& o, const Engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // Integers are tested before numbers in general, as is_number is true for them too.
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number()) {
        std::string text = value.dump();
        return text;
    }
    (void)o;
    return value.is_null() ? "" : value.dump();
}

std::optional<Engine::Json> DevPanel::Parse(const DevOption& o, const std::string& text) {
    switch (o.type) {
        case DevValueType::Bool:
            if (text == "true") return Engine::Json(true);
            if (text == "false") return Engine::Json(false);
            return std::nullopt;
        case DevValueType::Int:
        case DevValueType::Float:
            // An Int also comes back as a double here; Set clamps and truncates it later, so
            // typing "7.9" for an Int without a range hands 7 to the setter.
            if (auto v = ParseNumber(text)) return Engine::Json(*v);
            return std::nullopt;
        case DevValueType::Text:
        // Enum names are not checked here; Normalise turns down an unknown one when Set is called.
        case DevValueType::Enum: return Engine::Json(text);
    }
    return std::nullopt;
}

// ---- recording -----------------------------------------------------------------------------------

void RecordingDevPanel::Register(DevOption option) {
    calls.push_back("Register " + option.name);
    DevPanel::Register(std::move(option));
}

void RecordingDevPanel::Register(DevMethod method) {
    calls.push_back("Register " + method.name);
    DevPanel::Register(std::move(method));
}

bool RecordingDevPanel::Set(const std::string& name, const Engine::Json& value) {
    // The call is recorded before it is tried, so refused writes appear in calls too.
    calls.push_back("Set " + name + " " + value.dump());
    return DevPanel::Set(name, value);
}

bool RecordingDevPanel::Invoke(const std::string& name) {
    calls.push_back("Invoke " + name);
    return DevPanel::Invoke(name);
}

// ---- desktop -------------------------------------------------------------------------------------

DesktopDevPanel::DesktopDevPanel() {
    Engine::Keyboard::OnKeyDown().Add(Engine::Delegate<void(Engine::Key)>::Bind<&DesktopDevPanel::OnKeyDown>(this));
    Engine::Keyboard::OnTextInput().Add(
        Engine::Delegate<void(const std::string&)>::Bind<&DesktopDevPanel::OnText>(this));
}

DesktopDevPanel::~DesktopDevPanel() {
    // Both keyboard events hold delegates bound to this object, so they must be removed before it
    // goes; the rows' click handlers hold it too, hence the canvas is closed as well.
    Engine::Keyboard::OnKeyDown().RemoveObject(this);
    Engine::Keyboard::OnTextInput().RemoveObject(this);
    if (auto* root = m_Root.Get()) Overlay::Close(root);
}

bool DesktopDevPanel::IsShown() const { return m_Root.Get() != nullptr; }

// m_Root tells open from closed. Closing also drops an edit in progress without writing it, and
// each opening builds the rows afresh from what is registered by then.
void DesktopDevPanel::Toggle() {
    if (auto* root = m_Root.Get()) {
        Overlay::Close(root);
        m_Root = {};
        m_Editing.reset();
        return;
    }
    // Nothing registered (a release build on another device): there is no panel.
    if (m_Options.empty() && m_Methods.empty()) return;
    Build();
}

void DesktopDevPanel::OnKeyDown(Engine::Key key) {
    if (key == Engine::Key::F12) {
        Toggle();
        return;
    }
    if (!m_Editing) return;
    if (key == Engine::Key::Enter) {
        Commit();
    } else if (key == Engine::Key::Escape) {
        m_Editing.reset();
        Refresh();
    } else if (key == Engine::Key::Backspace && !m_Typed.empty()) {
        // One code point: continuation bytes go with their lead byte.
        size_t cut = m_Typed.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(m_Typed[cut]) & 0xC0) == 0x80) --cut;
        // For "a" and a two-byte character (61 C3 A9) cut moves from 2 to 1, so both bytes of the
        // last character go and "a" stays.
        m_Typed.erase(cut);
        Refresh();
    }
}

void DesktopDevPanel::OnText(const std::string& text) {
    if (!m_Editing || !m_Root) return;
    m_Typed += text;
    Refresh();
}

void DesktopDevPanel::Commit() {
    // m_Editing must hold a name, which OnKeyDown has checked. The name is copied because the
    // reset destroys the original, and the reset precedes Set so that a refresh during it would
    // show the stored value, not the typed text.
    std::string name = *m_Editing;
    m_Editing.reset();
    if (const DevOption* o = Find(name)) {
        if (auto v = Parse(*o, m_Typed))
            Set(name, *v);
        else
            Engine::Log::Warning("developer options: \"" + m_Typed + "\" is not a value of " + name + "; nothing changed");
    }
    m_Typed.clear();
    Refresh();
}

// An option takes precedence over a button of the same name, and one lacking a getter or setter
// ignores the tap. Bools, enums and Ints with a range change at once; the rest switch to typing,
// which Enter commits and Escape drops.
void DesktopDevPanel::OnRowTap(const std::string& name) {
    if (const DevOption* o = Find(name)) {
        if (!o->set || !o->get) return;
        Engine::Json v = o->get();
        switch (o->type) {
            case DevValueType::Bool: Set(name, !(v.is_boolean() && v.get<bool>())); return;
            case DevValueType::Enum: {
                auto it = std::find(o->enumNames.begin(), o->enumNames.end(), v.is_string() ? v.get<std::string>() : "");
                // Wraps after the last name: with three names, index 2 gives 3 % 3 = 0. A value
                // not in the list starts at 0, and an empty list takes that branch too, which
                // avoids a modulo by zero.
                size_t next = it == o->enumNames.end() ? 0 : size_t(it - o->enumNames.begin() + 1) % o->enumNames.size();
                if (!o->enumNames.empty()) Set(name, o->enumNames[next]);
                return;
            }
            case DevValueType::Int:
                if (o->range && v.is_number()) {
                    double step = o->step.value_or(1), n = v.get<double>() + step;
                    // Going past the maximum wraps to the minimum: with range 0 to 10 and step 4,
                    // 8 gives 12 and so writes 0, while a sum of exactly 10 is kept.
                    Set(name, n > o->range->second ? o->range->first : n);
                    return;
                }
                [[fallthrough]];
            case DevValueType::Float:
            case DevValueType::Text:
                m_Editing = name;
                m_Typed.clear();
                Refresh();
                return;
        }
    }
    Invoke(name);
}

void DesktopDevPanel::Build() {
    using namespace Engine;
    GameObject* root = Overlay::CreateCanvas(kPanel);
    m_Root = Ref<GameObject>(root);
    GameObject* panel = GameObject::CreateChild(*root, "Panel", TransformKind::Rect);
    panel->GetRectTransform()->SetSizeDelta({1000, 1840});
    auto* bg = panel->AddComponent<Image>();
    bg->SetColor(Color(0.08f, 0.08f, 0.1f, 0.92f));
    GameObject* rows = GameObject::CreateChild(*panel, "Rows", TransformKind::Rect);
    rows->GetRectTransform()->SetSizeDelta({960, 1800});

    // Categories in the order first registered; in each, sort priority first, then declared order,
    // values before buttons.
    struct Row {
        std::string name, category, label;
        int priority;
        size_t order;
    };
    std::vector<std::string> categories;
    std::vector<Row> list;
    auto add = [&](const std::string& name, const std::string& category, const std::string& label,
                   std::optional<int> priority) {
        if (std::find(categories.begin(), categories.end(), category) == categories.end()) categories.push_back(category);
        // The last field is the index the row is about to get; options are added before methods,
        // which puts values ahead of buttons on equal priority. A missing priority counts as
        // 1048576 and so sorts behind smaller ones.
        list.push_back({name, category, DevPanel::Label(name, label), priority.value_or(1 << 20), list.size()});
    };
    for (auto& o : m_Options) add(o.name, o.category, o.label, o.sortPriority);
    for (auto& m : m_Methods) add(m.name, m.category, m.label, m.sortPriority);
    std::stable_sort(list.begin(), list.end(), [&](const Row& a, const Row& b) {
        auto ca = std::find(categories.begin(), categories.end(), a.category);
        auto cb = std::find(categories.begin(), categories.end(), b.category);
        if (ca != cb) return ca < cb;
        if (a.priority != b.priority) return a.priority < b.priority;
        return a.order < b.order;
    });
    float y = 880;
    std::string category;
    for (auto& r : list) {
        // A heading is made when the category changes, so this relies on the sort having put equal
        // categories next to each other. A first heading at 880 has its rows at 828, 778 and so
        // on.
        if (r.category != category) {
            category = r.category;
            GameObject* head = GameObject::CreateChild(*rows, "Category " + category, TransformKind::Rect);
            head->GetRectTransform()->SetSizeDelta({940, 50});
            head->GetRectTransform()->SetAnchoredPosition({0, y});
            auto* t = head->AddComponent<Text>();
            t->SetText(category);
            t->SetFontSize(34);
            t->SetColor(Color(1.f, 0.8f, 0.4f, 1));
            t->SetRaycastTarget(false);
            y -= 52;
        }
        GameObject* row = GameObject::CreateChild(*rows, r.name, TransformKind::Rect);
        row->GetRectTransform()->SetSizeDelta({940, 46});
        row->GetRectTransform()->SetAnchoredPosition({0, y});
        auto* image = row->AddComponent<Image>();
        image->SetColor(Color(1, 1, 1, 0.08f));
        auto* button = row->AddComponent<Engine::Button>();
        button->SetTargetGraphic(image);
        // The click handler outlives list, so it captures a copy of the name, not r.
        std::string name = r.name;
        button->onClick.Add([this, name] { OnRowTap(name); });
        GameObject* label = GameObject::CreateChild(*row, "Label", TransformKind::Rect);
        label->GetRectTransform()->Stretch();
        auto* t = label->AddComponent<Text>();
        t->SetText(r.label);
        t->SetFontSize(30);
        t->SetColor(Color::White());
        t->SetRaycastTarget(false);
        y -= 50;
    }
    Refresh();
}

void DesktopDevPanel::Refresh() {
    auto* root = m_Root.Get();
    if (!root) return;
    auto* rows = root->GetTransform()->Find("Panel/Rows");
    if (!rows) return;
    for (auto& o : m_Options) {
        auto* row = rows->Find(o.name + "/Label");
        // An option registered while the panel is open has no row until the panel is closed and
        // opened again.
        if (!row) continue;
        auto* t = row->GetGameObject()->GetComponent<Engine::Text>();
        if (!t) continue;
        // The row being edited shows the typed text with a trailing underscore, such as "12_", in
        // place of the stored value.
        std::string value = m_Editing == o.name ? m_Typed + "_" : (o.get ? Format(o, o.get()) : "");
        t->SetText(DevPanel::Label(o.name, o.label) + ": " + value + (o.set ? "" : "  (read only)"));
    }
}

}  // namespace Platform
