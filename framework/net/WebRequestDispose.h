#pragma once

#include "framework/net/WebRequest.h"

// Releases a request when the scope ends, also when the action in it throws.
class DisposeAfter {
public:
    DisposeAfter(WebRequestPtr request, bool enabled) : m_Request(std::move(request)), m_Enabled(enabled) {}
    ~DisposeAfter() {
        if (m_Enabled && m_Request) m_Request->Dispose();
    }
    DisposeAfter(const DisposeAfter&) = delete;
    DisposeAfter& operator=(const DisposeAfter&) = delete;

private:
    WebRequestPtr m_Request;
    bool m_Enabled;
};
