/*
 * Provides three social networks behind one process-wide slot: an absent one that reports failure,
 * a scripted one that replays prepared answers, and a desktop one that asks the player through a
 * panel. Most calls answer through their callback before they return. The desktop login is the
 * exception: its callback waits in m_Pending until a button, or a newer login, leads to Answer. A
 * successful login sets the token that later refreshes and graph requests depend on.
 */
#include "platform/SocialNetwork.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "platform/Overlay.h"

namespace Platform {

namespace {

class AbsentSocialNetwork final : public SocialNetwork {
public:
    bool IsInitialized() const override { return false; }
    // The callback is dropped and never runs, in contrast to the requests below, which answer with
    // an error or an empty value.
    void Init(std::function<void()>) override {}
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>&, LoginCallback callback) override {
        if (callback) callback({SocialLoginResult::Status::Error, std::nullopt, "no social-network service"});
    }
    bool IsLoggedIn() const override { return false; }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return std::nullopt; }
    void RefreshCurrentAccessToken(TokenCallback callback) override {
        if (callback) callback(std::nullopt);
    }
    void GraphRequest(const std::string&, const std::string&, GraphCallback callback) override {
        if (callback) callback(SocialGraphAnswer{"no social-network service", nullptr});
    }
};

std::unique_ptr<SocialNetwork>& Slot() {
    static std::unique_ptr<SocialNetwork> service = std::make_unique<AbsentSocialNetwork>();
    return service;
}

std::string RandomHex(int digits) {
    std::random_device rd;
    // Two draws from the random device fill the high and low halves of the 64-bit seed.
    std::mt19937_64 gen((uint64_t(rd()) << 32) ^ rd());
    std::uniform_int_distribution<int> hex(0, 15);
    std::string out;
    for (int i = 0; i < digits; ++i) out += "0123456789abcdef"[hex(gen)];
    return out;
}

}  // namespace

SocialNetwork& SocialNetwork::Get() { return *Slot(); }

// Null puts the absent service back, so the slot is never empty. The replaced service is
// destroyed.
void SocialNetwork::Install(std::unique_ptr<SocialNetwork> service) {
    Slot() = service ? std::move(service) : std::make_unique<AbsentSocialNetwork>();
}

// ---- scripted ------------------------------------------------------------------------------------

void ScriptedSocialNetwork::Record(std::string operation, std::vector<std::string> args) {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back({std::move(operation), std::move(args)});
}

std::vector<ScriptedSocialNetwork::Call> ScriptedSocialNetwork::Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

size_t ScriptedSocialNetwork::Count(const std::string& operation) const {
    size_t n = 0;
    // Calls takes the lock and returns a copy, so the counting itself needs no lock.
    for (auto& c : Calls()) n += c.operation == operation;
    return n;
}

void ScriptedSocialNetwork::Init(std::function<void()> onInitComplete) {
    Record("Init", {});
    initialized = true;
    if (onInitComplete) onInitComplete();
}

void ScriptedSocialNetwork::ActivateApp() { Record("ActivateApp", {}); }

void ScriptedSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
    Record("LogIn", permissions);
    // A login that does not succeed also clears the token of an earlier one. The token is set
    // before the callback, which can therefore already read it.
    m_Token = loginAnswer.status == SocialLoginResult::Status::LoggedIn ? loginAnswer.token : std::nullopt;
    if (callback) callback(loginAnswer);
}

void ScriptedSocialNetwork::RefreshCurrentAccessToken(TokenCallback callback) {
    Record("Refresh", {});
    // An empty answer leaves the current token in place, although the callback receives the empty
    // answer.
    if (refreshAnswer) m_Token = refreshAnswer;
    if (callback) callback(refreshAnswer);
}

void ScriptedSocialNetwork::GraphRequest(const std::string& path, const std::string& accessToken, GraphCallback callback) {
    Record("Graph", {path, accessToken});
    std::optional<SocialGraphAnswer> answer;
    // Answers are used up in order, one per request, even when there is no callback. With the
    // queue empty the callback gets no answer at all.
    if (!graphAnswers.empty()) {
        answer = std::move(graphAnswers.front());
        graphAnswers.pop_front();
    }
    if (callback) callback(std::move(answer));
}

// ---- desktop -------------------------------------------------------------------------------------

DesktopSocialNetwork::DesktopSocialNetwork(std::string dataFolder)
    : m_File((std::filesystem::path(dataFolder) / kFileName).string()) {}

void DesktopSocialNetwork::Init(std::function<void()> onInitComplete) {
    m_Initialized = true;
    Engine::Log::Message("Online services: social network started (desktop stand-in)");
    if (onInitComplete) onInitComplete();
}

// The first line of the file is the user id, so the same user returns at the next launch. A
// missing file or an empty first line leads to a new id: "desktop-" and 16 hex digits, 24
// characters in all. If it cannot be written, the id still serves this call.
std::string DesktopSocialNetwork::UserId() {
    std::string id;
    if (std::ifstream in(m_File); in) std::getline(in, id);
    if (!id.empty()) return id;
    id = "desktop-" + RandomHex(16);
    std::ofstream out(m_File, std::ios::trunc);
    out << id << '\n';
    if (!out) Engine::Log::Error("Online services: cannot keep the desktop social user in " + m_File);
    return id;
}

// The user stays the same, but the token text is new each time and runs for 60 days from now.
SocialAccessToken DesktopSocialNetwork::NewToken() {
    return {UserId(), RandomHex(32), Engine::Time::UtcNow().AddDays(60)};
}

void DesktopSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>&, LoginCallback callback) {
    // Only one login can wait at a time. The older one must be cancelled before the new callback
    // is stored, or the cancellation would go to the new caller.
    if (m_Pending) Answer(SocialLoginResult::Status::Cancelled);
    m_Pending = std::move(callback);
    using S = SocialLoginResult::Status;
    m_Panel = Overlay::Open(kPanel, "Social network", "Log in to link your progress?",
                            {{"LogIn", "Log in", [this] { Answer(S::LoggedIn); }},
                             {"Cancel", "Cancel", [this] { Answer(S::Cancelled); }},
                             {"Fail", "Fail", [this] { Answer(S::Error); }}});
}

// Ends the waiting login for all three buttons and for a login that is replaced. Cancelling or
// failing leaves a token from an earlier login untouched.
void DesktopSocialNetwork::Answer(SocialLoginResult::Status status) {
    if (auto* panel = m_Panel.Get()) Overlay::Close(panel);
    m_Panel = {};
    SocialLoginResult result{status, std::nullopt, ""};
    if (status == SocialLoginResult::Status::LoggedIn) {
        m_Token = NewToken();
        result.token = m_Token;
    } else if (status == SocialLoginResult::Status::Error) {
        result.error = "the desktop login was made to fail";
    }
    // The callback is taken out and the member cleared before the call, because the callback may
    // start another login; clearing afterwards would lose that login's callback.
    auto callback = std::move(m_Pending);
    m_Pending = nullptr;
    if (callback) callback(result);
}

void DesktopSocialNetwork::RefreshCurrentAccessToken(TokenCallback callback) {
    // Without a login there is nothing to renew, and the callback gets an empty token.
    if (m_Token) m_Token = NewToken();
    if (callback) callback(m_Token);
}

void DesktopSocialNetwork::GraphRequest(const std::string&, const std::string& accessToken, GraphCallback callback) {
    if (!callback) return;
    // Only the newest token text is accepted, so one kept from before a refresh is refused.
    if (!m_Token || accessToken != m_Token->tokenString) {
        callback(SocialGraphAnswer{"invalid access token", nullptr});
        return;
    }
    // The path is not looked at: any request with the current token gets the user's id.
    callback(SocialGraphAnswer{std::nullopt, Engine::Json{{"id", m_Token->userId}}});
}

}  // namespace Platform
