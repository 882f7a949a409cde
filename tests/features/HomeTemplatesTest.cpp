/*
 * Checks a static table of template addresses, each with a list of lookups: a path below the
 * template's root and a predicate for the object found there. Small builders turn plain path lists
 * into lookups for buttons or texts, and Join chains them into one list per template. The
 * parameterised test makes each template, follows its paths in order and applies the predicates,
 * so covering a newly used path needs only a table entry and no new test code.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/HomeComponents.h"
#include "tests/framework/ui/UITestEnv.h"

// Every path that the home screen, the reward dialog and the gift windows look up exists in their
// shipped template, with the component the code uses there (pictures where a picture is taken).

namespace {

using Check = std::function<bool(const Engine::Transform&)>;
// Makes a predicate that looks for C on the found object itself, not on its children or parents.
// The lambda captures nothing, so it can be copied freely into the table.
template <class C>
Check With() {
    return [](const Engine::Transform& t) { return t.GetComponent<C>() != nullptr; };
}
// Stands for "the path existing is enough". It is defined ahead of Lookup because that struct
// copies it as its default.
const Check Any = [](const Engine::Transform&) { return true; };

struct Lookup {
    // Relative to the template's root; an empty string means the root object itself.
    std::string path;
    // The default keeps entries such as {"Content/UI/ProGroup"} callable: an empty std::function
    // would throw when the test invokes it.
    Check has = Any;
};
struct TemplateCase {
    std::string address;
    std::vector<Lookup> lookups;
};
// GoogleTest finds this through the argument's namespace and prints the address for a failing
// parameter instead of a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const TemplateCase& c) { return os << c.address; }

std::vector<Lookup> Buttons(std::initializer_list<const char*> paths) {
    std::vector<Lookup> out;
    for (auto* p : paths) out.push_back({p, With<Engine::Button>()});
    return out;
}
std::vector<Lookup> Texts(std::initializer_list<const char*> paths) {
    std::vector<Lookup> out;
    for (auto* p : paths) out.push_back({p, With<Engine::Text>()});
    return out;
}
// Keeps the order of the parts and drops no duplicates, so one path may appear twice with
// different predicates, as the root of the reward dialog does for its Canvas and its Animator.
std::vector<Lookup> Join(std::vector<std::vector<Lookup>> parts) {
    std::vector<Lookup> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Builds the address around the kind: Fly("Coin") gives "Basic/RewardCoinFly". Its only lookup is
// the root, with a predicate satisfied by a text in its children, so the text's exact path is left
// free.
TemplateCase Fly(const char* kind) {
    return {std::string("Basic/Reward") + kind + "Fly", {{"", [](const Engine::Transform& t) {
                                                             return t.GetComponentInChildren<Engine::Text>(true) != nullptr;
                                                         }}}};
}

const std::vector<TemplateCase>& Cases() {
    // Built once, on the first call, and returned by reference afterwards. The list inside can
    // therefore be computed by a lambda without repeating that work.
    static const std::vector<TemplateCase> cases = {
        {"Reward/CommonRewardDialog",
         Join({{{"", With<Engine::Canvas>()}, {"", With<Engine::Animator>()}},
               Buttons({"Content/UI/Btn/CommonBtn/BtnPress", "Content/UI/Btn/VideoBtn/BtnPress"}),
               Texts({"Content/UI/Btn/VideoBtn/BtnPress/Img_Bg/Icon/Text", "Content/UI/Text_Title",
                      "Content/UI/ProGroup/Finger/BtnFinger/BtnPress/Text_Num",
                      "Content/UI/ProGroup/Damp/BtnDamp/BtnPress/Text_Num",
                      "Content/UI/ProGroup/Light/BtnLight/BtnPress/Text_Num",
                      "Content/UI/ProGroup/Bee/BtnBee/BtnPress/Text_Num",
                      "Content/UI/ProGroup/Shop/RubyBalanceSlider/BtnPress/AniPack/Image/Text_coin"}),
               {{"Content/UI/Btn/CommonBtn"}, {"Content/UI/Btn/VideoBtn"}, {"Content/UI/Btn/VideoBtn/BtnPress/Img_Bg/Icon"},
                {"Content/UI/Reward_root/Layout_Top"}, {"Content/UI/Reward_root/Layout_Bottom"}, {"Content/UI/ProGroup"},
                {"Content/UI/ProGroup/Finger"}, {"Content/UI/ProGroup/Damp"}, {"Content/UI/ProGroup/Light"},
                {"Content/UI/ProGroup/Bee"}, {"Content/UI/ProGroup/Bee/BtnBee/BtnPress/Img_limit"},
                {"Content/UI/ProGroup/Shop/RubyBalanceSlider"}}})},
        {"Reward/CommonRewardItem",
         Join({{{"", With<Engine::Animator>()}, {"item/Img_Watch"}},
               Texts({"item/Img_Bg/Text_Num", "item/Img_Bg/Text_Title"}),
               {{"item/Img_Bg/Img_Reward_Coin"}, {"item/Img_Bg/Img_Reward_Finger"}, {"item/Img_Bg/Img_Reward_Bulb"},
                {"item/Img_Bg/Img_Reward_Lightning"}, {"item/Img_Bg/Img_Reward_Bee"},
                {"item/Img_Bg/Img_Reward_RemoveAD"}, {"item/Img_Bg/TimeLimitBee"}}})},
        Fly("Coin"),
        Fly("Finger"),
        Fly("Bulb"),
        Fly("Lightning"),
        Fly("Bee"),
        Fly("TimeLimitBee"),
        {"UI/HomeUI",
         Join({Buttons({"BtnGroup/PlayButton/BtnPress", "BtnArry/SettingButton/BtnPress", "BtnArry/FBLoginButton/BtnPress",
                        "BtnArry/FanPageButton/BtnPress", "Email_Button/BtnPress", "BtnGroup/DailyButton/BtnPress"}),
               Texts({"BtnGroup/PlayButton/BtnPress/ThemeName", "Wisdom/Text_Wisdom_Num",
                      "RubyBalanceSlider/BtnPress/AniPack/Image/Text_coin"}),
               {{"BtnArry/SettingButton/BtnPress/Img_point"}, {"BtnGroup/DailyButton/New_Img"},
                {"RubyBalanceSlider", With<Game::RubyBalance>()}}})},
        {"Home/HomeScene", {{"Bg", With<Game::HomeBG>()}, {"Bg", With<Engine::Image>()}, {"BeeCount", [](const Engine::Transform& t) {
                                // The component alone is not enough here: its object and text
                                // references must also be filled in by the template. The null test
                                // comes first so that the fields are read only when the component
                                // exists.
                                auto* bee = t.GetComponent<Game::BeeCount>();
                                return bee && bee->normalObj && bee->timeLimitBeeObj && bee->countText && bee->timeText &&
                                       bee->btn;
                            }}}},
        {"SignReward/DailySevenDaysRewardsUI",
         [] {
             // The list is computed by a lambda called on the spot. It comes to 47 lookups: 1
             // click area, 5 for each of 7 slots, 2 more for each of 3 slots, and 5 prop pictures.
             std::vector<Lookup> out = {{"Content/ClickArea", With<Engine::Button>()}};
             // The position in this array is the day index d used below, so reordering it would
             // move the second-reward checks to other slots.
             const char* slots[] = {"Top/One", "Top/Two", "Top/Three", "Center/Four", "Center/Five", "Center/Six", "Bottom/Week"};
             for (int d = 0; d < 7; ++d) {
                 std::string slot = std::string("Content/RewardUI/") + slots[d];
                 // These marks need only exist. For d = 0 the first path is
                 // "Content/RewardUI/Top/One/Finish".
                 for (auto* mark : {"/Finish", "/Avaliable", "/Common"}) out.push_back({slot + mark});
                 out.push_back({slot + "/Reward/Img", With<Engine::Image>()});
                 out.push_back({slot + "/Reward/Text", With<Engine::Text>()});
                 // Indexes 2, 5 and 6 are Top/Three, Center/Six and Bottom/Week, the slots that
                 // carry a second picture and text.
                 if (d == 2 || d == 5 || d == 6) {
                     out.push_back({slot + "/Reward/Img2", With<Engine::Image>()});
                     out.push_back({slot + "/Reward/Text2", With<Engine::Text>()});
                 }
             }
             for (auto* p : {"CoinImage", "FingerImage", "BulbImage", "LightingImage", "BeeImage"})
                 out.push_back({std::string("PropImages/") + p, [](const Engine::Transform& t) {
                                    // An Image without a sprite fails too, since these objects
                                    // must have a picture to give.
                                    auto* img = t.GetComponent<Engine::Image>();
                                    return img && img->GetSprite();
                                }});
             return out;
         }()},
        {"Basic/BackGiftDialog", Join({Buttons({"Content/CommonBtn/BtnPress"}), Texts({"Content/Coin/Text_Num"})})},
        {"Basic/SubsidyDialog",
         Join({Buttons({"Content/OKBtn/BtnPress"}), Texts({"Content/Bee/Text_Num", "Content/Coin/Text_Num (1)"})})},
        {"Basic/FanPageFollowDialog", Buttons({"Content/Get/BtnPress", "Content/CloseBtn/BtnPress"})},
    };
    return cases;
}

class HomeTemplatesTest : public UITestEnv, public ::testing::WithParamInterface<TemplateCase> {
protected:
    bool WantsOverlay() const override { return false; }
};

// Runs once per table entry. A missing template or path ends that entry at once, while a missing
// component is noted and the remaining lookups still run.
TEST_P(HomeTemplatesTest, EveryPathTheCodeLooksUpExists) {
    const auto& c = GetParam();
    std::string error;
    auto* view = Engine::Assets::InstantiateNow(c.address);
    ASSERT_NE(view, nullptr) << c.address << " cannot be made";
    for (auto& lookup : c.lookups) {
        // The root is taken directly for an empty path, so the result does not depend on how Find
        // treats an empty string.
        auto* t = lookup.path.empty() ? view->GetTransform() : view->GetTransform()->Find(lookup.path);
        // Must be fatal, because the predicate on the next line dereferences the pointer.
        ASSERT_NE(t, nullptr) << c.address << " has no " << lookup.path;
        EXPECT_TRUE(lookup.has(*t)) << c.address << ": " << lookup.path << " lacks what the code uses there";
    }
    Engine::Object::Destroy(view);
}

// The last argument names each case after its address. GoogleTest needs names that are unique and
// made of letters, digits and underscores, so "UI/HomeUI" becomes "UI_HomeUI"; two addresses that
// differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Shipped, HomeTemplatesTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) {
                             std::string name;
                             // The cast matters because isalnum has undefined behaviour for
                             // negative values, which a plain char can hold.
                             for (char ch : info.param.address) name += std::isalnum((unsigned char)ch) ? ch : '_';
                             return name;
                         });

}  // namespace
