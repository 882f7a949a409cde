#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {

// Opens a link (web page, mailto:) with the desktop's handler. The link is passed as one argument
// to the handler, never through a shell.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the link was refused or the handler could not be started.
    virtual bool Open(const std::string& url) = 0;

    static UrlOpener& Get();
    static void Install(std::unique_ptr<UrlOpener> opener);

    // Opens a link the way a phone does: after an accepted open the app goes to the background
    // (paused on the next frame) and comes back (resumed) when its window next gains focus or is
    // pressed. False, with no pause, when the link was refused.
    static bool OpenLink(const std::string& url);
    // True from an accepted OpenLink until the app is back.
    static bool IsAwayForLink();
    // The player comes back to the app: resumes it when it is away for a link.
    static void ReturnToApp();
};

// xdg-open started with posix_spawnp and an argument vector.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

// Records the links instead of opening them (tests, headless runs).
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        m_Opened.push_back(url);
        return true;
    }
    const std::vector<std::string>& Opened() const { return m_Opened; }
    // What switching back from the browser does on a phone.
    static void ReturnToApp() { UrlOpener::ReturnToApp(); }

private:
    std::vector<std::string> m_Opened;
};

}  // namespace Platform
