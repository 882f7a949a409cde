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

private:
    std::vector<std::string> m_Opened;
};

}  // namespace Platform
