#pragma once

#include <memory>
#include <string>

namespace Platform {

// The system clipboard. In memory by default (tests, headless runs); the desktop executable
// installs one that also fills the desktop's clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;

    static Clipboard& Get();
    static void Install(std::unique_ptr<Clipboard> clipboard);
};

class MemoryClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override { m_Text = text; }
    std::string GetText() const override { return m_Text; }

private:
    std::string m_Text;
};

}  // namespace Platform
