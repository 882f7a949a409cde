/*
 * Turns an attribution record into the ids and names of a user-pool row. FromAttribution prefers
 * the JSON install referrer and falls back to splitting the "Name (id)" texts with SplitNameAndId.
 * Input that can't be read leaves fields null instead of throwing.
 */
#include "services/AttributionRules.h"

#include "engine/runtime/Log.h"

namespace AttributionRules {

NameAndId SplitNameAndId(std::string_view text) {
    size_t open = text.rfind('(');
    // A "(" at position 0 would leave an empty name, so it counts as no bracket.
    if (open == std::string_view::npos || open == 0) return {};
    size_t close = text.rfind(')');
    if (close == std::string_view::npos || close < open) {
        Engine::Log::Warning("attribution: \"" + std::string(text) + "\" has no \")\" after its \"(\"; read without id");
        return {};
    }
    // "Summer (42)" gives the name "Summer ", with its trailing blank, and the id "42".
    return {std::string(text.substr(0, open)), std::string(text.substr(open + 1, close - open - 1))};
}

std::optional<InstallReferrer> ParseInstallReferrer(std::string_view text) {
    // With exceptions off, bad JSON yields a discarded value, which the object check below turns
    // away.
    Engine::Json j = Engine::Json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Engine::Log::Error("attribution: the install referrer is not a JSON object; read as empty");
        return std::nullopt;
    }
    auto field = [&](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    InstallReferrer r;
    r.fb_install_referrer_campaign_group_id = field("fb_install_referrer_campaign_group_id");
    r.fb_install_referrer_campaign_group_name = field("fb_install_referrer_campaign_group_name");
    r.fb_install_referrer_adgroup_id = field("fb_install_referrer_adgroup_id");
    r.fb_install_referrer_adgroup_name = field("fb_install_referrer_adgroup_name");
    r.fb_install_referrer_campaign_id = field("fb_install_referrer_campaign_id");
    r.fb_install_referrer_campaign_name = field("fb_install_referrer_campaign_name");
    return r;
}

UserPoolFields FromAttribution(const Platform::AttributionRecord& record, std::string_view clickLabelPrefix) {
    UserPoolFields f;
    f.adgroupId = record.adgroup;
    std::optional<InstallReferrer> referrer;
    if (record.fbInstallReferrer && !record.fbInstallReferrer->empty())
        referrer = ParseInstallReferrer(*record.fbInstallReferrer);
    if (referrer) {
        // The levels shift by one: the referrer's campaign group fills the campaign, its campaign
        // the ad group, and its adgroup the ad.
        f.campaignId = referrer->fb_install_referrer_campaign_group_id;
        f.campaignName = referrer->fb_install_referrer_campaign_group_name;
        f.adgroupId = referrer->fb_install_referrer_campaign_id;
        f.adgroupName = referrer->fb_install_referrer_campaign_name;
        f.adId = referrer->fb_install_referrer_adgroup_id;
        f.adName = referrer->fb_install_referrer_adgroup_name;
    } else {
        auto split = [](const std::optional<std::string>& text, std::optional<std::string>& id,
                         std::optional<std::string>& name) {
            if (!text || text->empty()) return;
            NameAndId parts = SplitNameAndId(*text);
            // A text without brackets leaves the ad group's whole text as its id.
            if (!parts.id && text->find('(', 1) == std::string::npos) return;
            // A text that has a bracket but can't be split, such as "Foo (12", clears both fields,
            // so an ad group id set earlier becomes null.
            id = parts.id;
            name = parts.name;
        };
        split(record.campaign, f.campaignId, f.campaignName);
        split(record.creative, f.adId, f.adName);
        split(record.adgroup, f.adgroupId, f.adgroupName);
    }
    const std::string& label = record.clickLabel.value_or("");
    // With the prefix "g_", the label "g_17" gives "17". A label equal to the prefix gives an
    // empty id, not null.
    if (!clickLabelPrefix.empty() && label.size() >= clickLabelPrefix.size() &&
        std::string_view(label).substr(0, clickLabelPrefix.size()) == clickLabelPrefix)
        f.gamerId = label.substr(clickLabelPrefix.size());
    return f;
}

}  // namespace AttributionRules
