#pragma once

#include "engine/net/HttpClient.h"

// The certificate policy of every request the HTTP utilities send: a server certificate is
// accepted only when the ordinary validation accepts it (a chain to a trusted root, within its
// validity, issued for the requested host). Plain HTTP carries no certificate.
class WebCertificateHandler {
public:
    // The engine's client always verifies peer and host, and nothing here may loosen that; the
    // handler only states the policy on the request it is attached to.
    void Attach(Engine::HttpRequest& /*request*/) const {}
    static constexpr bool AcceptsOnlyValidatedCertificates() { return true; }
};
