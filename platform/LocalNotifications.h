#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/DateTime.h"

namespace Platform {

// Notifications the device shows at a set local time, on a channel of its own.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                                 int importance) = 0;
    // Schedules one notification; answers its id (rising from 1, never given twice).
    virtual int Schedule(const std::string& title, const std::string& text, Engine::DateTime localFireTime,
                         const std::string& channel) = 0;
    // False when no notification of that id can be cancelled.
    virtual bool Cancel(int id) = 0;
    // What the notification that opened the app carried; empty when the app was not opened by one.
    virtual std::string LastIntent() const = 0;

    static LocalNotifications& Get();
    static void Install(std::unique_ptr<LocalNotifications> notifications);
};

// The desktop stand-in: the scheduled notifications are kept in "notifications.json" in the data
// folder; one that falls due while the game runs is marked delivered and logged. An unreadable file
// is set aside ("notifications.json.unreadable") and ids go on rising past every id it held.
class DesktopLocalNotifications final : public LocalNotifications {
public:
    explicit DesktopLocalNotifications(std::string folder);
    ~DesktopLocalNotifications() override;

    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         int importance) override;
    int Schedule(const std::string& title, const std::string& text, Engine::DateTime localFireTime,
                 const std::string& channel) override;
    bool Cancel(int id) override;
    std::string LastIntent() const override { return {}; }

    struct Entry {
        int id = 0;
        std::string title, text, channel;
        Engine::DateTime fireTime;
        bool delivered = false;
    };
    const std::vector<Entry>& Entries() const { return m_Entries; }
    // Marks and logs the entries due by now (the frame loop calls it about once a second).
    void DeliverDue();

private:
    void Read();
    void Write() const;

    std::string m_Path;
    int m_NextId = 1;
    std::vector<Entry> m_Entries;
    std::vector<std::string> m_Channels;
    int m_Handler = 0;
    double m_LastCheck = -1;
};

// The scripted fake for tests: records every call, refuses Cancel for the chosen ids and answers
// the intent it is given.
class FakeLocalNotifications final : public LocalNotifications {
public:
    struct Scheduled {
        int id;
        std::string title, text, channel;
        Engine::DateTime fireTime;
    };
    struct Channel {
        std::string id, name, description;
        int importance;
    };

    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         int importance) override {
        channels.push_back({id, name, description, importance});
    }
    int Schedule(const std::string& title, const std::string& text, Engine::DateTime localFireTime,
                 const std::string& channel) override {
        scheduled.push_back({nextId, title, text, channel, localFireTime});
        return nextId++;
    }
    bool Cancel(int id) override {
        cancelled.push_back(id);
        return !failCancel.count(id);
    }
    std::string LastIntent() const override { return intent; }

    std::vector<Channel> channels;
    std::vector<Scheduled> scheduled;
    std::vector<int> cancelled;
    std::set<int> failCancel;
    std::string intent;
    int nextId = 1;
};

}  // namespace Platform
