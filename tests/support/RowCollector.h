#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "support/HttpTestServer.h"

namespace TestSupport {

// A test stand-in for the analytics endpoint and the release game server: an HttpTestServer on
// 127.0.0.1 that the settings "AnalyticsUrl" and "GameServer.ReleaseUrl" point at (paths
// "/ingest" and "/api"), with its CA trusted when it serves TLS. Reads back what arrived as JSON.
struct RowCollectorOptions {
    bool tls = false;
    bool trustCa = true;
};

class RowCollector {
public:
    using Options = RowCollectorOptions;

    explicit RowCollector(HttpTestServer::Handler handler = {}, Options options = {});
    RowCollector(const RowCollector&) = delete;
    RowCollector& operator=(const RowCollector&) = delete;

    HttpTestServer& Server() { return *m_Server; }
    // The analytics rows received, in arrival order; only those of one table when it is given.
    std::vector<Engine::Json> Rows(std::string_view table = {}) const;
    // The level-statistics messages received by the game server.
    std::vector<Engine::Json> ServerMessages() const;
    // Runs frames until every analytics POST has ended (a bounded wall time).
    bool Settle(double realSeconds = 20) const;
    // Runs frames until n rows of the table have arrived.
    bool WaitForRows(std::string_view table, size_t n, double realSeconds = 20) const;

private:
    std::unique_ptr<HttpTestServer> m_Server;
};

// Replaces one setting (dot path), keeping the others of the shipped file.
void SetSetting(std::string_view key, const Engine::Json& value);

}  // namespace TestSupport
