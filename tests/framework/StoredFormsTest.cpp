/*
 * Pins the exact JSON text of stored records and server messages. Player, Reward and Mail build
 * sample records, and Stored dumps a record through its own JSON conversion. Each stored record is
 * checked both ways: the dump must equal a literal text, and parsing that text must give an equal
 * record. A renamed or reordered member, or an enumeration with other numbers, therefore fails
 * here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "framework/LocalData.h"
#include "framework/OnlineData.h"
#include "framework/PendingReward.h"
#include "framework/net/ServerProtocol.h"

using namespace Framework;

namespace {

// Every record with every member set, as the game stores and sends them.
OnlineData Player() {
    // Members not assigned here, such as Bulb, PlayerName and LastWinDailyDate, show up in the
    // expected text with their defaults: 0, null and 0001-01-01T00:00:00.
    OnlineData r;
    r.PlayerPay = true;
    r.ChainBuyData = {0.99f, 4.99f};
    r.IsRemoveAd = true;
    // The kind of a date decides its ending in the text: Utc is written with Z, Local with an
    // offset (+00:00 below), and the untouched default date with neither.
    r.LastPayDate = Engine::DateTime(2026, 3, 10, 9, 30, 5, Engine::DateTimeKind::Utc);
    r.SignDays = 3;
    r.LastSignDate = Engine::DateTime(2026, 3, 9, 0, 0, 0, Engine::DateTimeKind::Local);
    r.AppVersionQueue = {"1.1.8", "1.1.9"};
    r.Coin = 120;
    r.Bee = 2;
    r.CurrentCityLevelList = {1, 2};
    r.LevelId = 3;
    r.UserId = "app-set-1";
    r.PlatformType = LoginPlatform::Facebook;
    r.DataVersion = 1773135005;
    r.DailyLevelState["2026-03-10"] = DailyConfig{2, 1};
    r.AcquiredRebusIds = {7};
    return r;
}

PendingReward Reward() {
    PendingReward r;
    r.title = "City chest";
    // The third argument becomes showAdIcon and is false when left out. The item type is stored as
    // its number: Coin as 10, Bulb as 12.
    r.items = {ItemData(EItemType::Coin, 50), ItemData(EItemType::Bulb, 1, true)};
    r.itemSource = ItemSource::InShopBuy;
    r.adItem = ItemData(EItemType::Coin, 25, true);
    r.orderId = "GPA.1";
    return r;
}

Email Mail() {
    Email m;
    m.bodys = "Welcome";
    m.edate = 7;
    m.emailId = "e-1";
    m.enclosure = {EmailInfo{10, 100}};
    m.etime = 1773135005000;
    m.sender = "Clueway";
    m.title = "Hello";
    m.status = 1;
    return m;
}

template <class R>
std::string Stored(const R& record) {
    // Dump writes no spaces or line breaks, so the expected texts below must have none either.
    return Engine::JsonUtil::Dump(Engine::Json(record));
}

}  // namespace

// Texts as the game wrote them before the records listed their members once: they must read back
// to the same records and be written again byte for byte.
TEST(StoredForms, RecordsWrittenByEarlierBuildsReadBackAndAreWrittenTheSame) {
    // The float members must come out short: 0.99f simply widened to a double would print as
    // 0.9900000095367432 and break the match.
    const char* player = R"({"PlayerPay":true,"ChainBuyData":[0.99,4.99],"IsRemoveAd":true,"StarterPackStatus":false,"LastPayDate":"2026-03-10T09:30:05Z","SignDays":3,"SignTimes":0,"LastSignDate":"2026-03-09T00:00:00+00:00","AppVersionQueue":["1.1.8","1.1.9"],"DailyStreak":0,"MaxDailyStreak":0,"LastWinDailyDate":"0001-01-01T00:00:00","BrainPower":0,"Coin":120,"Finger":0,"Bulb":0,"Lightning":0,"Bee":2,"GameCountryId":1,"GameCityId":1,"CurrentCityLevelList":[1,2],"LevelId":3,"UASource":null,"UserCountryId":null,"UserId":"app-set-1","PlatformType":1,"PlatformId":null,"PlayerName":null,"PlayerImageUrl":null,"DataVersion":1773135005,"DailyLevelState":{"2026-03-10":{"levelState":2,"SelectedThemeId":1}},"AcquiredRebusIds":[7]})";
    const char* reward = R"({"title":"City chest","items":[{"itemType":10,"num":50,"showAdIcon":false},{"itemType":12,"num":1,"showAdIcon":true}],"itemSource":1,"adItem":{"itemType":10,"num":25,"showAdIcon":true},"adLocation":0,"orderId":"GPA.1"})";
    const char* mail = R"({"bodys":"Welcome","edate":7,"emailId":"e-1","enclosure":[{"itemId":10,"number":100}],"etime":1773135005000,"sender":"Clueway","showDownLoad":0,"showFanPage":0,"stime":0,"title":"Hello","types":0,"status":1})";
    EXPECT_EQ(Stored(Player()), player);
    EXPECT_EQ(Engine::Json::parse(player).get<OnlineData>(), Player());
    EXPECT_EQ(Stored(Reward()), reward);
    EXPECT_EQ(Engine::Json::parse(reward).get<PendingReward>(), Reward());
    EXPECT_EQ(Stored(Mail()), mail);
    EXPECT_EQ(Engine::Json::parse(mail).get<Email>(), Mail());
}

TEST(StoredForms, ServerMessagesKeepTheirFormAndAnswersReadLeniently) {
    // The code handed to the constructor is what appears as mId, here 111; the platform is filled
    // in without the test setting it.
    FBLoginRequest login(ServerCode::CreatFBAccount);
    login.deviceId = "d";
    login.fbId = "f";
    EXPECT_EQ(Stored(login), R"({"mId":111,"platform":"android","deviceId":"d","fbId":"f"})");
    BaseResponse<InitHeaderResponse> answer;
    answer.mId = 110;
    answer.code = 200;
    answer.data = {"p", "t", "u"};
    EXPECT_EQ(Stored(answer), R"({"mId":110,"code":200,"data":{"passportId":"p","token":"t","userName":"u"}})");
    // Three kinds of gap in one answer: code and token are null, and userName is absent. None of
    // them may make the read throw.
    auto read = Engine::Json::parse(R"({"mId":110,"code":null,"data":{"passportId":"p","token":null}})")
                    .get<BaseResponse<InitHeaderResponse>>();
    EXPECT_EQ(read.code, 0) << "null keeps the default";
    EXPECT_EQ(read.data.passportId, "p");
    EXPECT_EQ(Engine::Json::parse("[1]").get<BaseResponse<>>().code, 0) << "an answer that is no object reads as nothing";
}
