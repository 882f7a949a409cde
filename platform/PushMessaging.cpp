/*
 * Connects the game to a push service held in one process-wide slot, silent until Install fills
 * it. The scripted service stores the handlers from Start and calls them when a test delivers
 * something; the desktop one makes up a token and reports it once. Both run handlers on a thread
 * other than the caller's, and a delivery before Start reaches nobody.
 */
#include "platform/PushMessaging.h"

#include <random>

#include "engine/runtime/Log.h"

namespace Platform {

namespace {

class SilentPushMessaging final : public PushMessaging {
public:
    void Start(TokenHandler, MessageHandler) override {}
    void Subscribe(const std::string&) override {}
};

std::unique_ptr<PushMessaging>& Slot() {
    static std::unique_ptr<PushMessaging> service = std::make_unique<SilentPushMessaging>();
    return service;
}

}  // namespace

PushMessaging& PushMessaging::Get() { return *Slot(); }

void PushMessaging::Install(std::unique_ptr<PushMessaging> service) {
    // Null puts the silent service back, so the slot is never left empty.
    Slot() = service ? std::move(service) : std::make_unique<SilentPushMessaging>();
}

void ScriptedPushMessaging::Start(TokenHandler onToken, MessageHandler onMessage) {
    std::lock_guard lock(m_Mutex);
    ++m_Starts;
    m_OnToken = std::move(onToken);
    m_OnMessage = std::move(onMessage);
}

void ScriptedPushMessaging::Subscribe(const std::string& topic) {
    std::lock_guard lock(m_Mutex);
    m_Topics.push_back(topic);
}

void ScriptedPushMessaging::DeliverToken(const std::string& token) {
    TokenHandler handler;
    {
        std::lock_guard lock(m_Mutex);
        // Copied so that it runs with the lock released: join waits for the handler, and one that
        // calls Subscribe needs the same mutex.
        handler = m_OnToken;
    }
    if (handler) std::thread([&] { handler(token); }).join();
}

void ScriptedPushMessaging::DeliverMessage(const Engine::Json& data) {
    MessageHandler handler;
    {
        std::lock_guard lock(m_Mutex);
        handler = m_OnMessage;
    }
    if (handler) std::thread([&] { handler(data); }).join();
}

std::vector<std::string> ScriptedPushMessaging::Subscriptions() const {
    std::lock_guard lock(m_Mutex);
    return m_Topics;
}

DesktopPushMessaging::~DesktopPushMessaging() {
    // Destroying a joinable std::thread ends the program, so the token callback is waited for.
    if (m_Worker.joinable()) m_Worker.join();
}

void DesktopPushMessaging::Start(TokenHandler onToken, MessageHandler) {
    // The worker stays joinable after it has finished, so a second Start hands out no new token.
    if (m_Worker.joinable() || !onToken) return;
    std::random_device rd;
    std::string token = "desktop-push-" + std::to_string(rd()) + std::to_string(rd());
    m_Worker = std::thread([onToken = std::move(onToken), token] { onToken(token); });
}

void DesktopPushMessaging::Subscribe(const std::string& topic) {
    Engine::Log::Message("Online services: push topic \"" + topic + "\" subscribed (desktop stand-in)");
}

}  // namespace Platform
