/*
 * Runs a local HTTP server in place of the analytics endpoint and the game server, and reads the
 * received requests back as JSON. The constructor starts the server and writes its addresses into
 * the settings; the readers then filter the server's request list by path on every call, and the
 * waiting methods run frames until a condition holds.
 */
#include "support/RowCollector.h"

#include <fstream>
#include <sstream>

#include "engine/net/HttpClient.h"
#include "platform/Settings.h"
#include "services/BQReport.h"

namespace TestSupport {

namespace {

// Read from disk on the first call and then kept for the whole process, so successive SetSetting
// calls add up instead of each starting from the file.
Engine::Json& SettingsJson() {
    static Engine::Json root = [] {
        std::ifstream in(Platform::Settings::DefaultPath());
        std::stringstream buf;
        buf << in.rdbuf();
        return Engine::Json::parse(buf.str());
    }();
    return root;
}

}  // namespace

void SetSetting(std::string_view key, const Engine::Json& value) {
    Engine::Json* node = &SettingsJson();
    while (true) {
        // For "GameServer.ReleaseUrl" the dot is at 10: the node steps into "GameServer", the key
        // shrinks to "ReleaseUrl", and the next pass finds no dot and assigns.
        auto dot = key.find('.');
        std::string part(key.substr(0, dot));
        if (dot == std::string_view::npos) {
            (*node)[part] = value;
            break;
        }
        node = &(*node)[part];
        key.remove_prefix(dot + 1);
    }
    Platform::Settings::LoadText(SettingsJson().dump());
}

RowCollector::RowCollector(HttpTestServer::Handler handler, Options options)
    : m_Server(std::make_unique<HttpTestServer>(std::move(handler), HttpTestServer::Options{.tls = options.tls})) {
    SetSetting("AnalyticsUrl", m_Server->Url("/ingest"));
    SetSetting("GameServer.ReleaseUrl", m_Server->Url("/api"));
    // Called in every case, so a CA file set by an earlier collector is replaced. TLS with trustCa
    // off leaves this server's CA unregistered.
    Engine::HttpClient::SetExtraCaFile(options.tls && options.trustCa ? m_Server->CaFile() : "");
}

std::vector<Engine::Json> RowCollector::Rows(std::string_view table) const {
    std::vector<Engine::Json> out;
    for (auto& r : m_Server->Requests()) {
        if (r.path != "/ingest") continue;
        auto j = Engine::Json::parse(r.body);
        // A row without a "table" field counts as having an empty name, so it is returned only
        // when no table is asked for.
        if (table.empty() || j.value("table", "") == table) out.push_back(std::move(j));
    }
    return out;
}

std::vector<Engine::Json> RowCollector::ServerMessages() const {
    std::vector<Engine::Json> out;
    for (auto& r : m_Server->Requests())
        if (r.path == "/api") out.push_back(Engine::Json::parse(r.body));
    return out;
}

bool RowCollector::Settle(double realSeconds) const {
    return TickUntil([] { return BQReport::InFlightCount() == 0; }, realSeconds);
}

bool RowCollector::WaitForRows(std::string_view table, size_t n, double realSeconds) const {
    // Counts all rows since the server started, not since this call.
    return TickUntil([&] { return Rows(table).size() >= n; }, realSeconds);
}

}  // namespace TestSupport
