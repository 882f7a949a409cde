#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/Json.h"

namespace Platform {

// Push messaging: a device token, data messages and topic subscriptions. NOTE: the handlers run on
// the service's own thread; whoever installs them posts their work to the main thread.
class PushMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    // The message's data, a JSON object whose values a sender may give any type.
    using MessageHandler = std::function<void(const Engine::Json& data)>;

    virtual ~PushMessaging() = default;
    virtual void Start(TokenHandler onToken, MessageHandler onMessage) = 0;
    virtual void Subscribe(const std::string& topic) = 0;

    // The process-wide service; one that never delivers until the application installs another.
    static PushMessaging& Get();
    static void Install(std::unique_ptr<PushMessaging> service);
};

// A scripted service for tests: Deliver* call the handlers on a worker thread (joined before they
// return), as the real service would; subscriptions are recorded.
class ScriptedPushMessaging final : public PushMessaging {
public:
    void Start(TokenHandler onToken, MessageHandler onMessage) override;
    void Subscribe(const std::string& topic) override;

    void DeliverToken(const std::string& token);
    void DeliverMessage(const Engine::Json& data);
    std::vector<std::string> Subscriptions() const;
    int StartCount() const { return m_Starts; }

private:
    mutable std::mutex m_Mutex;
    TokenHandler m_OnToken;
    MessageHandler m_OnMessage;
    std::vector<std::string> m_Topics;
    int m_Starts = 0;
};

// The desktop's stand-in: hands out one token (made from the process) on a worker thread and
// delivers no messages; subscriptions are logged.
class DesktopPushMessaging final : public PushMessaging {
public:
    ~DesktopPushMessaging() override;
    void Start(TokenHandler onToken, MessageHandler onMessage) override;
    void Subscribe(const std::string& topic) override;

private:
    std::thread m_Worker;
};

}  // namespace Platform
