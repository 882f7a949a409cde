/*
 * Checks the shared helpers for screen shape, debug mode and server choice, support mail, and the
 * two timed bee rules. The fixture starts the saved data and swaps the link opener for a recorder,
 * so a mail is checked by taking its link apart again. The timed tests move a test clock up to and
 * past each limit. Some of these queries also write: asking after the time has run out resets the
 * saved state, so the order of calls in those tests matters.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/screen/Screen.h"

#include "framework/CommonUtil.h"
#include "framework/Const.h"
#include "framework/DataMgr.h"
#include "framework/PlatformUtil.h"
#include "framework/PrefUtil.h"
#include "framework/TagMgr.h"
#include "platform/Device.h"
#include "platform/UrlOpener.h"
#include "tests/framework/DataTestEnv.h"

using namespace Framework;

namespace {

// The value of one field of a mailto: link, decoded; also counts how many fields the link has.
std::map<std::string, std::string> LinkFields(const std::string& link, std::string* address) {
    // Splits at the first '?' and then at each '&', and decodes values afterwards. An '&' left
    // unescaped in a value therefore shows up as an extra field, which is what the mail test looks
    // for.
    auto q = link.find('?');
    *address = link.substr(0, q);
    std::map<std::string, std::string> fields;
    std::string query = link.substr(q + 1);
    size_t start = 0;
    while (start <= query.size()) {
        size_t amp = query.find('&', start);
        std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        auto eq = pair.find('=');
        std::string value, raw = pair.substr(eq + 1);
        for (size_t i = 0; i < raw.size(); ++i) {
            // Decodes when two characters follow the '%', so "%23" becomes '#' and a cut-off "%2"
            // stays as it is. Bytes are decoded one by one, which puts multi-byte UTF-8 characters
            // back together.
            if (raw[i] == '%' && i + 2 < raw.size() + 0) {
                value += char(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                value += raw[i];
            }
        }
        fields[pair.substr(0, eq)] = value;
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return fields;
}

}  // namespace

class CommonUtilTest : public DataTestEnv {
protected:
    void SetUp() override {
        DataTestEnv::SetUp();
        DataMgr::Init();
        auto opener = std::make_unique<Platform::RecordingUrlOpener>();
        // Owned by UrlOpener after the move below; kept to read the links.
        urls = opener.get();
        Platform::UrlOpener::Install(std::move(opener));
    }
    Platform::RecordingUrlOpener* urls = nullptr;
};

TEST(CommonUtil, IsPadIsARatioBelow167) {
    struct Case {
        int w, h;
        bool pad;
    };
    for (auto c : {Case{1536, 2048, true}, Case{1080, 1920, false}, Case{1080, 2400, false}, Case{1000, 1670, false},
                   Case{1000, 1669, true}, Case{2048, 1536, true}})
        EXPECT_EQ(CommonUtil::IsPad(c.w, c.h), c.pad) << c.w << " x " << c.h;
}

TEST(CommonUtil, IsPadReadsTheScreen) {
    Engine::Screen::SetResolution(Engine::Screen::kTabletWidth, Engine::Screen::kTabletHeight);
    EXPECT_TRUE(CommonUtil::IsPad());
    Engine::Screen::UsePhone();
    EXPECT_FALSE(CommonUtil::IsPad());
}

// The argument of IsDebug says whether to ignore the saved force-release flag. With the flag set,
// IsDebug(false) is false and IsDebug(true) still follows the build. The server goes by the
// latter, so forcing release does not move a debug build to the live server.
TEST_F(CommonUtilTest, TheForceReleaseFlagTurnsDebugOffUnlessIgnored) {
    CommonUtil::OverrideDebugBuild(true);
    EXPECT_TRUE(CommonUtil::IsDebug(false));
    CommonUtil::SetForceToRelease(true);
    EXPECT_EQ(PrefUtil::GetInt(CommonUtil::ForceToReleaseKey), 1);
    EXPECT_FALSE(CommonUtil::IsDebug(false));
    EXPECT_TRUE(CommonUtil::IsDebug(true));
    EXPECT_EQ(Const::ServerUrl(), "http://test-server.example.invalid:8085/api") << "the server follows IsDebug(true)";
    CommonUtil::OverrideDebugBuild(false);
    EXPECT_FALSE(CommonUtil::IsDebug(true));
    EXPECT_EQ(Const::ServerUrl(), "https://game-server.example.invalid/api");
}

TEST(CommonUtil, ATestDeviceUsesTheTestServerInAReleaseBuild) {
    // The advertising id is read once per run: set it before anything asks.
    Engine::Prefs::Install(Engine::PrefStore::InMemory());
    // With debug off, the device listing is what leads to the test server.
    CommonUtil::OverrideDebugBuild(false);
    Platform::Device::SetAdvertisingId("0A1B2C3D-0000-4000-8000-000000000007");
    EXPECT_TRUE(CommonUtil::IsTestDevices());
    EXPECT_EQ(Const::ServerUrl(), "http://test-server.example.invalid:8085/api");
}

TEST(CommonUtil, TestDevicesCompareExactly) {
    Platform::Device::SetAdvertisingId("0a1b2c3d-0000-4000-8000-000000000007");  // listed in upper case only
    EXPECT_FALSE(CommonUtil::IsTestDevices());
}

TEST_F(CommonUtilTest, TheSupportMailBody) {
    PlatformUtil::OnAppSetId("user-42");
    DataMgr::SetPlatformId("fb-7");
    TagMgr::SetGroup(TagKey::Level, TagGroup::B);
    Platform::Device::SetOperatingSystem("Linux 6.1");
    Platform::Device::SetSystemLanguage("English");
    // The full-width colon, in UTF-8. The Group and Project lines use a plain colon and a space
    // instead, so the two kinds must not be evened out.
    const std::string c = "\uFF1A";
    EXPECT_EQ(CommonUtil::EmailBody("Hello"),
              "\n\n***Please don't delete the information below.***\n"
              "-----------------------------------------------\n"
              "UserId" + c + "user-42\n"
              "LoginId" + c + "fb-7\n"
              "OS" + c + "Linux 6.1\n"
              "AppVersion" + c + "1.1.9\n"
              "Language" + c + "English\n"
              "Group: B\n"
              "Subject" + c + "Hello\n"
              "Project: Clueway\n"
              "-----------------------------------------------\n"
              "***Please don't delete the information above.***");
    DataMgr::SetPlatformId(std::nullopt);
    EXPECT_NE(CommonUtil::EmailBody("").find("LoginId" + c + "\n"), std::string::npos) << "no login: empty";
}

TEST_F(CommonUtilTest, SendEmailEncodesSoTheClueCannotCutOrAddFields) {
    // Each special character here would do harm unescaped: '#' would cut the link off, '&' would
    // start a new field, and "?body=x" looks like one.
    const std::string subject = "Clue #3: salt & pepper?body=x";
    CommonUtil::SendEmail(subject, Const::APP_EMAIL());
    ASSERT_EQ(urls->Opened().size(), 1u);
    const std::string& link = urls->Opened()[0];
    EXPECT_EQ(link.find('#'), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    std::string address;
    auto fields = LinkFields(link, &address);
    EXPECT_EQ(address, "mailto:support@example.invalid");
    ASSERT_EQ(fields.size(), 2u) << link;
    EXPECT_EQ(fields["subject"], subject);
    // The line breaks and full-width colons of the body must survive the encoding too.
    EXPECT_EQ(fields["body"], CommonUtil::EmailBody(subject));
}

TEST_F(CommonUtilTest, ReturningPlayerBeesLastThirtyMinutes) {
    auto& local = *DataMgr::localData;
    local.GetBackGiftTime = Engine::Time::Now();
    local.BackGiftState = 2;
    EXPECT_EQ(CommonUtil::GetTimeLimitBeeLeftTime(), 30);
    struct Step {
        double at;  // seconds after the claim
        int left;
        bool inTime;
        int state;
    };
    double now = 0;
    // Whole minutes left, rounded down: at 10 s there are 1790 s left, which is 29, and at 61 s
    // there are 1739 s, which is 28. From 1741 s on the count is 0 though the bees still run, up
    // to and including 1800 s.
    for (auto s : {Step{10, 29, true, 2}, Step{60, 29, true, 2}, Step{61, 28, true, 2}, Step{1799, 0, true, 2},
                   Step{1800, 0, true, 2}}) {
        // Advance is relative while the steps give absolute times, so the time already passed is
        // subtracted.
        clock->Advance(s.at - now);
        now = s.at;
        EXPECT_EQ(CommonUtil::GetTimeLimitBeeLeftTime(), s.left) << s.at;
        EXPECT_EQ(CommonUtil::IsIimelimit8BeeInTime(), s.inTime) << s.at;
        EXPECT_EQ(local.BackGiftState.Value(), s.state) << s.at;
    }
    clock->Advance(1);  // 1801 s
    // Asking for the time left is what ends the gift: the state drops to 0 in memory and in the
    // preferences. The default of -1 below keeps a missing key from passing as a saved 0.
    EXPECT_EQ(CommonUtil::GetTimeLimitBeeLeftTime(), 0);
    EXPECT_EQ(local.BackGiftState.Value(), 0);
    EXPECT_EQ(PrefUtil::GetInt("LocalData.BackGiftState", -1), 0);
    EXPECT_FALSE(CommonUtil::IsIimelimit8BeeInTime());
}

TEST_F(CommonUtilTest, AClockSetBackKeepsTheBeesWithinThirtyMinutes) {
    auto& local = *DataMgr::localData;
    local.GetBackGiftTime = Engine::Time::Now();
    local.BackGiftState = 2;
    // The claim now lies five hours ahead. Without a cap the time left would come to 330 minutes;
    // it must stay at 30.
    clock->SetUtcNow(Engine::Time::UtcNow().AddHours(-5));
    EXPECT_TRUE(CommonUtil::IsIimelimit8BeeInTime());
    EXPECT_EQ(CommonUtil::GetTimeLimitBeeLeftTime(), 30);
}

// Just state 2 among those tested has running bees. For 0 and 1 the queries must also leave the
// state alone.
TEST_F(CommonUtilTest, OtherGiftStatesHaveNoBees) {
    for (int state : {0, 1}) {
        DataMgr::localData->BackGiftState = state;
        EXPECT_FALSE(CommonUtil::IsIimelimit8BeeInTime());
        EXPECT_EQ(CommonUtil::GetTimeLimitBeeLeftTime(), 0);
        EXPECT_EQ(DataMgr::localData->BackGiftState.Value(), state);
    }
}

TEST_F(CommonUtilTest, ThePreLevelBeeOfferStaysOffForTwelveHours) {
    auto& local = *DataMgr::localData;
    EXPECT_FALSE(CommonUtil::IsCBBeeDisableInTime()) << "unset";
    local.GetCBBDisableTime = Engine::Time::Now();
    // Twelve hours are 43200 s: one second short the offer is still off, and at 43200 exactly it
    // is back.
    clock->Advance(43199);
    EXPECT_TRUE(CommonUtil::IsCBBeeDisableInTime());
    clock->Advance(1);
    EXPECT_FALSE(CommonUtil::IsCBBeeDisableInTime());
    // The query that finds the time over also clears it to MinValue. The saved date is read with
    // the current time as default, so a key that was not written would fail.
    EXPECT_EQ(local.GetCBBDisableTime.Value(), Engine::DateTime::MinValue());
    EXPECT_EQ(PrefUtil::GetDate("GetCBBDisableTime", Engine::Time::Now()), Engine::DateTime::MinValue());
}
