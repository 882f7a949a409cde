#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "platform/Attribution.h"

// How an attribution record becomes the fields of the user-pool row.
namespace AttributionRules {

// The social network's install-referrer record as the attribution carries it.
struct InstallReferrer {
    std::optional<std::string> fb_install_referrer_campaign_group_id;
    std::optional<std::string> fb_install_referrer_campaign_group_name;
    std::optional<std::string> fb_install_referrer_adgroup_id;
    std::optional<std::string> fb_install_referrer_adgroup_name;
    std::optional<std::string> fb_install_referrer_campaign_id;
    std::optional<std::string> fb_install_referrer_campaign_name;
};

struct UserPoolFields {
    std::optional<std::string> campaignId, campaignName, adId, adName, adgroupId, adgroupName, gamerId;
    bool operator==(const UserPoolFields&) const = default;
};

struct NameAndId {
    std::optional<std::string> name, id;
    bool operator==(const NameAndId&) const = default;
};

// "Name (id)": the name is the text before the last "(" (with its blank), the id the text between
// it and the last ")". A text with no "(" after its first character, or whose last ")" is missing
// or stands before that "(", gives neither.
NameAndId SplitNameAndId(std::string_view text);

// The referrer, or none (logged) when the text is not a JSON object; a field that is not text reads
// as null.
std::optional<InstallReferrer> ParseInstallReferrer(std::string_view text);

// The user-pool fields of a record. An install-referrer text that is present and readable wins over
// the campaign, creative and ad group texts; the gamer id is the click label after the prefix.
UserPoolFields FromAttribution(const Platform::AttributionRecord& record, std::string_view clickLabelPrefix);

}  // namespace AttributionRules
