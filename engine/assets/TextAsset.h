#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A text or data file loaded by address (".txt", ".json", ".bytes"): its bytes as they are.
class TextAsset {
public:
    TextAsset(std::string name, std::string text) : m_Name(std::move(name)), m_Text(std::move(text)) {}
    const std::string& Name() const { return m_Name; }
    const std::string& Text() const { return m_Text; }
    std::string_view Bytes() const { return m_Text; }

private:
    std::string m_Name, m_Text;
};

}  // namespace Engine
