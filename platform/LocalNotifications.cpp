/*
 * Keeps scheduled notifications in memory and mirrors them to a JSON file. The constructor loads
 * the file, then hooks a frame-loop handler that looks for due entries. Scheduling, cancelling and
 * delivering each rewrite the whole file when they change something, so ids and delivered marks
 * survive a restart. Channels stay in memory only. Until another implementation is installed, the
 * process-wide slot holds the recording fake.
 */
#include "platform/LocalNotifications.h"

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <regex>
#include <sstream>

#include "engine/json/Json.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/storage/AtomicFile.h"

namespace Platform {
namespace {

std::unique_ptr<LocalNotifications>& Slot() {
    static std::unique_ptr<LocalNotifications> slot = std::make_unique<FakeLocalNotifications>();
    return slot;
}

}  // namespace

LocalNotifications& LocalNotifications::Get() { return *Slot(); }
void LocalNotifications::Install(std::unique_ptr<LocalNotifications> notifications) {
    // Null is ignored and the present implementation stays, so Get has an object to return.
    if (notifications) Slot() = std::move(notifications);
}

// ---- desktop stand-in ----------------------------------------------------------------------------

DesktopLocalNotifications::DesktopLocalNotifications(std::string folder)
    : m_Path((std::filesystem::path(folder) / "notifications.json").string()) {
    // Loaded before the handler is added, so the first check already sees the stored entries.
    Read();
    m_Handler = Engine::FrameLoop::AddHandler(Engine::FrameStage::Timers, [this] {
        double now = Engine::Time::RealtimeSinceStartup();
        // The negative start value lets the first frame check at once, which delivers what fell
        // due while the game was closed. After a check at 10.0, a frame at 10.6 is skipped and one
        // at 11.0 checks again.
        if (m_LastCheck >= 0 && now - m_LastCheck < 1.0) return;
        m_LastCheck = now;
        DeliverDue();
    });
}

// The handler captures this, so it must be gone before the object is.
DesktopLocalNotifications::~DesktopLocalNotifications() { Engine::FrameLoop::RemoveHandler(m_Handler); }

void DesktopLocalNotifications::Read() {
    std::ifstream in(m_Path, std::ios::binary);
    // No file is the normal first start: no entries, ids from 1.
    if (!in) return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        auto json = Engine::Json::parse(text);
        int next = json.at("nextId").get<int>();
        // Filled apart from the members, so a failure halfway through the file leaves m_Entries
        // and m_NextId untouched.
        std::vector<Entry> entries;
        for (auto& e : json.at("entries")) {
            Entry entry;
            entry.id = e.at("id").get<int>();
            entry.title = e.at("title").get<std::string>();
            entry.text = e.at("text").get<std::string>();
            entry.channel = e.at("channel").get<std::string>();
            auto when = Engine::DateTime::ParseIso8601(e.at("fireTime").get<std::string>());
            if (!when) throw std::runtime_error("a fire time that is not a date");
            entry.fireTime = *when;
            entry.delivered = e.at("delivered").get<bool>();
            // Keeps the next id above every stored one: nextId 3 with an entry 5 goes on from 6.
            if (entry.id >= next) next = entry.id + 1;
            entries.push_back(std::move(entry));
        }
        m_NextId = next < 1 ? 1 : next;
        m_Entries = std::move(entries);
    } catch (const std::exception& e) {
        // Set aside, never reused: the ids it gave may still be held by the game.
        std::error_code ec;
        // The error_code form keeps a failed rename from throwing out of the constructor.
        std::filesystem::rename(m_Path, m_Path + ".unreadable", ec);
        // Picks ids out of the raw text, since the JSON could not be used. Nine digits at most
        // keep stoi within int. A found "nextId" of 8 continues from 9, which skips a number but
        // repeats none.
        static const std::regex number(R"re("(?:id|nextId)"\s*:\s*(\d{1,9}))re");
        for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
            m_NextId = std::max(m_NextId, std::stoi((*it)[1].str()) + 1);
        Engine::Log::Error("notifications: unreadable " + m_Path + " (" + e.what() + "); set aside, ids go on from " +
                           std::to_string(m_NextId));
    }
}

// Read demands each of these keys, so a key dropped or renamed here makes the next start treat the
// file as unreadable.
void DesktopLocalNotifications::Write() const {
    auto json = Engine::Json::object();
    json["nextId"] = m_NextId;
    auto entries = Engine::Json::array();
    for (auto& e : m_Entries) {
        auto o = Engine::Json::object();
        o["id"] = e.id;
        o["title"] = e.title;
        o["text"] = e.text;
        o["channel"] = e.channel;
        o["fireTime"] = e.fireTime.ToIso8601();
        o["delivered"] = e.delivered;
        entries.push_back(std::move(o));
    }
    json["entries"] = std::move(entries);
    if (!Engine::WriteFileAtomically(m_Path, json.dump(2))) Engine::Log::Error("notifications: cannot write " + m_Path);
}

// Only the id is kept, once; the name, description and importance are not used here.
void DesktopLocalNotifications::RegisterChannel(const std::string& id, const std::string&, const std::string&, int) {
    if (std::find(m_Channels.begin(), m_Channels.end(), id) == m_Channels.end()) m_Channels.push_back(id);
}

int DesktopLocalNotifications::Schedule(const std::string& title, const std::string& text,
                                        Engine::DateTime localFireTime, const std::string& channel) {
    // The raised m_NextId is saved with the entry, so an id is not given again after a cancel and
    // a restart. A time already past is accepted and falls due at the next check.
    Entry e{m_NextId++, title, text, channel, localFireTime, false};
    m_Entries.push_back(e);
    Write();
    return e.id;
}

bool DesktopLocalNotifications::Cancel(int id) {
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == m_Entries.end()) return false;
    // Delivered entries stay in the list too, so cancelling one succeeds and removes it.
    m_Entries.erase(it);
    Write();
    return true;
}

void DesktopLocalNotifications::DeliverDue() {
    auto now = Engine::Time::Now();
    bool changed = false;
    for (auto& e : m_Entries) {
        if (e.delivered || e.fireTime > now) continue;
        e.delivered = true;
        changed = true;
        Engine::Log::Message("notification " + std::to_string(e.id) + " delivered: " + e.title + " - " + e.text);
    }
    // One write covers all entries delivered in this pass, and an idle check does not touch the
    // disk.
    if (changed) Write();
}

}  // namespace Platform
