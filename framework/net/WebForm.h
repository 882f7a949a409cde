#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"

// A form to POST: URL-encoded while it holds only fields, multipart once a binary section is added.
class WebForm {
public:
    void AddField(std::string name, std::string value) { m_Fields.emplace_back(std::move(name), std::move(value)); }
    void AddBinaryData(std::string name, std::string data, std::string fileName = "file.dat",
                       std::string contentType = "application/octet-stream") {
        m_Binary.push_back({std::move(name), std::move(data), std::move(fileName), std::move(contentType)});
    }
    bool IsMultipart() const { return !m_Binary.empty(); }

    // The request in the form's own encoding.
    Engine::HttpRequest ToPost(std::string url) const {
        if (!IsMultipart()) return Engine::HttpRequest::PostForm(std::move(url), m_Fields);
        std::vector<Engine::HttpMultipartSection> sections;
        for (auto& [name, value] : m_Fields) sections.push_back({name, value, "", ""});
        for (auto& b : m_Binary) sections.push_back(b);
        return Engine::HttpRequest::PostMultipart(std::move(url), std::move(sections));
    }

private:
    Engine::HttpHeaders m_Fields;
    std::vector<Engine::HttpMultipartSection> m_Binary;
};
