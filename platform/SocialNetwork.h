#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}

namespace Platform {

// The social network's access token of a logged-in player.
struct SocialAccessToken {
    std::string userId;
    std::string tokenString;
    Engine::DateTime expiry;  // UTC
};

struct SocialLoginResult {
    enum class Status { LoggedIn, Cancelled, Error };
    Status status = Status::Error;
    std::optional<SocialAccessToken> token;  // set when logged in
    std::string error;
};

// The answer of a profile (graph) request: an error text, or a JSON body.
struct SocialGraphAnswer {
    std::optional<std::string> error;
    Engine::Json body;
};

// The social-network service: initialisation, login with read permissions, token refresh and
// graph requests. Answers come on the main thread, as the real service's do.
class SocialNetwork {
public:
    using LoginCallback = std::function<void(const SocialLoginResult&)>;
    using TokenCallback = std::function<void(std::optional<SocialAccessToken>)>;
    // Null: the request ended without any answer.
    using GraphCallback = std::function<void(std::optional<SocialGraphAnswer>)>;

    virtual ~SocialNetwork() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    virtual void RefreshCurrentAccessToken(TokenCallback callback) = 0;
    // NOTE: the token travels apart from the path, so it never becomes part of a URL that a proxy
    // or a log keeps.
    virtual void GraphRequest(const std::string& path, const std::string& accessToken, GraphCallback callback) = 0;

    // The process-wide service; one whose logins fail until the application installs another.
    static SocialNetwork& Get();
    static void Install(std::unique_ptr<SocialNetwork> service);
};

// A scripted service for tests: answers at once with what it is told and records every call.
class ScriptedSocialNetwork final : public SocialNetwork {
public:
    struct Call {
        std::string operation;  // "Init", "ActivateApp", "LogIn", "Refresh", "Graph"
        std::vector<std::string> args;
    };

    // The next logins' answer.
    SocialLoginResult loginAnswer{SocialLoginResult::Status::LoggedIn,
                                  SocialAccessToken{"fb-user-1", "token-1", Engine::DateTime(2100, 1, 1)}, ""};
    // Graph answers in turn; when empty a request gets none at all.
    std::deque<std::optional<SocialGraphAnswer>> graphAnswers;
    std::optional<SocialAccessToken> refreshAnswer;
    bool initialized = false;

    std::vector<Call> Calls() const;
    size_t Count(const std::string& operation) const;

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) override;
    bool IsLoggedIn() const override { return m_Token.has_value(); }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return m_Token; }
    void RefreshCurrentAccessToken(TokenCallback callback) override;
    void GraphRequest(const std::string& path, const std::string& accessToken, GraphCallback callback) override;

private:
    void Record(std::string operation, std::vector<std::string> args);
    mutable std::mutex m_Mutex;
    std::vector<Call> m_Calls;
    std::optional<SocialAccessToken> m_Token;
};

// The desktop's stand-in: a login is a panel the platform draws (log in, cancel, fail); the user
// id is made once and kept in the stand-in's own file in the data folder. Profile requests
// answer with that id and no picture.
class DesktopSocialNetwork final : public SocialNetwork {
public:
    static constexpr const char* kPanel = "PlatformSocialLogin";
    static constexpr const char* kFileName = "social_user.txt";

    explicit DesktopSocialNetwork(std::string dataFolder);

    bool IsInitialized() const override { return m_Initialized; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) override;
    bool IsLoggedIn() const override { return m_Token.has_value(); }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return m_Token; }
    void RefreshCurrentAccessToken(TokenCallback callback) override;
    void GraphRequest(const std::string& path, const std::string& accessToken, GraphCallback callback) override;

private:
    void Answer(SocialLoginResult::Status status);
    std::string UserId();
    SocialAccessToken NewToken();

    std::string m_File;
    bool m_Initialized = false;
    std::optional<SocialAccessToken> m_Token;
    LoginCallback m_Pending;
    Engine::Ref<Engine::GameObject> m_Panel;
};

}  // namespace Platform
