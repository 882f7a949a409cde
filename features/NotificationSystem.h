#pragma once

// Local notifications (the returning-player notification).
// NOTE: minimal for now: created by SystemManager, it schedules nothing yet. The notifications fill
// this class in.
class NotificationSystem {
public:
    NotificationSystem() = default;
};
