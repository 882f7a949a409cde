/*
 * Checks the small static helpers for random picks, shuffling, scene objects, time texts, weighted
 * draws, change notification, file names and encodings, and the download cache. Most cases call a
 * helper directly and compare its result, with edge inputs such as empty lists, null objects and
 * negative counts beside the normal ones. The scene case needs its fixture, which installs a
 * manual clock and the scene's frame hooks before any frame is ticked. The file cases work in
 * folders of their own under the test temp directory and remove them at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "framework/BindableProperty.h"
#include "framework/CTools.h"
#include "framework/CusRandom.h"
#include "framework/DownloadCacheFiles.h"
#include "framework/FileTool.h"
#include "framework/PluginExtension.h"
#include "framework/Util.h"

using namespace Framework;

namespace {

// Has no behaviour, so the component helpers can be tested by type and pointer alone.
class Marker : public Engine::ComponentBase<Marker> {};

class SceneHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
        Engine::Scene::EnsureFrameHooks();
    }
    // Relies on the manual clock installed in SetUp and moves it before the tick, so the loop sees
    // a new time.
    void Frame() {
        Engine::Time::Manual()->Advance(1.0 / 60);
        Engine::FrameLoop::Tick();
    }
};

}  // namespace

// Asking for as many elements as the list holds, or more, returns the whole list in its order;
// only a smaller request is random. The list's values are all different, so unequal results prove
// that no element was drawn twice.
TEST(Util, RandomPicks) {
    std::vector<int> list = {1, 2, 3, 4};
    EXPECT_EQ(Util::RandomFromList(list, 4), list) << "all of them, in order";
    EXPECT_EQ(Util::RandomFromList(list, 9), list);
    auto drawn = Util::RandomFromList(list, 2);
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4})) << "the given list keeps its elements";

    // Unlike RandomFromList, this takes the picked element out of the caller's list. An empty list
    // gives the type's default value, so for numbers a 0 can also mean that nothing was left.
    std::vector<int> one = {7};
    EXPECT_EQ(Util::RandomOneFromList(one), 7);
    EXPECT_TRUE(one.empty());
    EXPECT_EQ(Util::RandomOneFromList(one), 0);
    std::vector<std::string> none;
    EXPECT_EQ(Util::RandomOneFromList(none), "");
}

// Equal seeds must give equal orders. Lists of no or one element have nothing to swap and come
// back unchanged.
TEST(PluginExtension, ShuffleIsARepeatablePermutation) {
    std::vector<int> empty, single = {5};
    PluginExtension::Shuffle(empty, 3u);
    PluginExtension::Shuffle(single, 3u);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single, std::vector<int>{5});

    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    b = a;
    PluginExtension::Shuffle(a, 42u);
    PluginExtension::Shuffle(b, 42u);
    EXPECT_EQ(a, b);
    // Sorting a copy and comparing it with 0 to 19 proves that the shuffle neither lost nor
    // repeated an element.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    // An unchanged order would also be a valid permutation, so this check depends on the seed 42
    // used above.
    EXPECT_NE(a, expected);
    int calls = 0;
    PluginExtension::Times(3, [&] { ++calls; });
    // A negative count runs the action zero times, so the total stays 3.
    PluginExtension::Times(-1, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
}

// One long sequence on a single object: each position, rotation and component check builds on the
// state left by the steps before it, so the steps cannot be reordered freely.
TEST_F(SceneHelpersTest, ViewHelpers) {
    auto* root = Engine::GameObject::Create("Root");
    auto* child = Engine::GameObject::Create("Child", root->GetTransform());
    auto* marker = child->AddComponent<Marker>();

    // The helper takes a component but switches the game object that holds it, and SetParentActive
    // switches that object's parent. A null argument is ignored.
    Util::SetActive(marker, false);
    EXPECT_FALSE(child->ActiveSelf());
    Util::SetParentActive(marker, false);
    EXPECT_FALSE(root->ActiveSelf());
    Util::SetActive(nullptr, true);

    // The child already has a Marker, so that one is returned. The root has none and gets one,
    // which the second call then returns instead of adding another.
    EXPECT_EQ(Util::AddSingleComponent<Marker>(child), marker);
    EXPECT_NE(Util::AddSingleComponent<Marker>(root), nullptr);
    EXPECT_EQ(root->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(Util::AddSingleComponent<Marker>(root), root->GetComponent<Marker>());

    // Gives the root two children, so the helper must get through a list that shrinks as it goes.
    // The count is already 0 before the next frame runs.
    Engine::GameObject::Create("Second", root->GetTransform());
    Util::DestroyAllChildren(root->GetTransform());
    EXPECT_EQ(root->GetTransform()->ChildCount(), 0u);
    Frame();

    PluginExtension::SetLocalX(nullptr, 3);
    root->GetTransform()->SetLocalPosition({1, 2, 3});
    PluginExtension::SetLocalY(root->GetTransform(), 9);
    EXPECT_EQ(root->GetTransform()->LocalPosition(), Engine::Vector3(1, 9, 3));
    PluginExtension::MoveLocalXYZ(root->GetTransform(), 1, 1, 1);
    EXPECT_EQ(root->GetTransform()->LocalPosition(), Engine::Vector3(2, 10, 4));
    // The root stands at (2, 10, 4), so the direction in the plane is (0, 10), an angle of 90
    // degrees; z plays no part. Taking off 90 means that an object with no rotation counts as
    // facing up.
    PluginExtension::LookAt2D(root->GetTransform(), Engine::Vector3(2, 20, 0));  // straight up: 90 - 90
    EXPECT_NEAR(root->GetTransform()->RotationZ(), 0.f, 1e-4);
    // Here the direction is (10, 0), an angle of 0, and the optional last argument is added before
    // the 90 is taken off.
    PluginExtension::LookAt2D(root->GetTransform(), Engine::Vector3(12, 10, 0), 90);  // right: 0 + 90 - 90
    EXPECT_NEAR(root->GetTransform()->RotationZ(), 0.f, 1e-4);
    auto* label = root->AddComponent<Engine::Text>();
    CTools::SetLabelText(label, "Level 3");
    CTools::SetLabelText(nullptr, "ignored");
    EXPECT_EQ(label->GetText(), "Level 3");
    label->SetColor(Engine::Color(1, 0.5f, 0.25f, 1));
    PluginExtension::SetColorAlpha(label, 0.4f);
    EXPECT_EQ(label->GetColor(), Engine::Color(1, 0.5f, 0.25f, 0.4f));
    // Hides the whole game object that the label sits on, not just the label.
    CTools::SetObjectVisable(label, false);
    EXPECT_FALSE(root->ActiveSelf());
    Engine::Object::Destroy(root);
    Frame();
}

// The first three formats take milliseconds: 3725000 is 3725 seconds, or 3600 + 2 * 60 + 5. They
// differ in how many leading zero fields they keep, so 5000 gives "5", "00:05" or "00:00:05".
TEST(CTools, TimeFormats) {
    EXPECT_EQ(CTools::Get00TimeFormat(5000), "5");
    EXPECT_EQ(CTools::Get00TimeFormat(65000), "01:05");
    EXPECT_EQ(CTools::Get00TimeFormat(3725000), "01:02:05");
    EXPECT_EQ(CTools::Get00_00TimeFormat(5000), "00:05");
    EXPECT_EQ(CTools::Get00_00TimeFormat(3725000), "01:02:05");
    EXPECT_EQ(CTools::Get00_00_00TimeFormat(5000), "00:00:05");
    // From here the input is in seconds. The hour field appears exactly at 3600.
    EXPECT_EQ(CTools::Get00_00TimeFormatBySeconds(3599), "59:59");
    EXPECT_EQ(CTools::Get00_00TimeFormatBySeconds(3600), "01:00:00");
    // 300 seconds are 0 hours and 5 minutes, written without padding, while the next format pads
    // both fields.
    EXPECT_EQ(CTools::GetHourAndMinFormat(300), "0:5");
    EXPECT_EQ(CTools::Get00_00HourAndMinFormatBySecond(3900), "01:05");
    // The fraction is dropped, not rounded: 125 seconds are 2 * 60 + 5.
    EXPECT_EQ(CTools::GetMSTimeFormat(125.7f), "02:05");
    // The upper bound is exclusive, so (2, 4) can give only 2 or 3. Equal bounds return that
    // bound, and (-1, 9) is expected to return -1.
    EXPECT_EQ(CTools::GetRandom(5, 5), 5);
    EXPECT_EQ(CTools::GetRandom(-1, 9), -1);
    int r = CTools::GetRandom(2, 4);
    EXPECT_TRUE(r == 2 || r == 3);
}

TEST(CusRandom, WeightedDrawsWithoutReplacement) {
    CusRandom::SetSeed(11);
    CusRandom picker;
    std::vector<int> seen;
    // Picks are reported by the order of adding. Index 0 has no weight and can never win; indexes
    // 1 and 2 weigh the same and carry the data 1 and 2.
    picker.AddWeight(0).AddWeight(5, [&](std::any d) { seen.push_back(std::any_cast<int>(d)); }, 1).AddWeight(5, nullptr, 2);
    std::vector<std::any> data;
    // The first two draws use up both weighted entries in either order, so the third finds a total
    // of 0 and gives -1. That empty draw adds no data, which leaves two entries for three picks.
    auto picks = picker.StartWeightRandom(3, &data);
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_NE(picks[0], 0);
    EXPECT_NE(picks[1], 0);
    EXPECT_NE(picks[0], picks[1]);
    EXPECT_EQ(picks[2], -1) << "no weight left";
    EXPECT_EQ(data.size(), 2u);
    EXPECT_EQ(CusRandom::RandomByWeightStr(""), -1);
    // A part that is not a number weighs nothing, so the weights are 0, 0 and 3 and index 2 must
    // win.
    EXPECT_EQ(CusRandom::RandomByWeightStr("0,x,3"), 2);
}

TEST(BindableProperty, CallsHandlersOnlyOnAChange) {
    BindableProperty<int> p(1);
    std::vector<std::pair<int, int>> changes;
    int last = 0;
    p.OnChange.push_back([&](const int& v) { last = v; });
    p.OnChangeWithOldVal.push_back([&](const int& o, const int& n) { changes.emplace_back(o, n); });
    // Assigning the value already held calls nobody; the change to 4 reports the old 1 and the new
    // 4. Clear() resets to 0 silently, which is why the last value seen stays 4.
    p = 1;
    p = 4;
    p.Clear();
    EXPECT_EQ(last, 4);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 4}}));
    EXPECT_EQ(p.Value(), 0);
    EXPECT_EQ(p.ToString(), "0");
}

TEST(FileTool, NamesFiltersAndEncodings) {
    // Only the part after the last dot counts as the extension, and a name without a dot is
    // returned whole.
    EXPECT_EQ(FileTool::RemoveExpandName("a.b.txt"), "a.b");
    EXPECT_EQ(FileTool::RemoveExpandName("plain"), "plain");
    EXPECT_EQ(FileTool::GetExpandName("a.b.txt"), "txt");
    EXPECT_EQ(FileTool::GetFileNameBySring("x/y/z.png"), "z.png");
    // No list at all lets everything through. An empty list is different: it passes the name
    // without an extension but refuses "a.png".
    EXPECT_TRUE(FileTool::ExpandFilter("a.png", std::nullopt));
    EXPECT_TRUE(FileTool::ExpandFilter("README", std::vector<std::string>{}));
    EXPECT_FALSE(FileTool::ExpandFilter("a.png", std::vector<std::string>{}));
    EXPECT_TRUE(FileTool::ExpandFilter("a.png", std::vector<std::string>{"jpg", "png"}));

    // 0xC3 0xA9 is a complete two-byte character, and 0xFF can never occur in UTF-8. 0xE2
    // announces three bytes but only two are there, and such a cut-off character throws instead of
    // returning false.
    EXPECT_TRUE(FileTool::IsUTF8Bytes({'a', 0xC3, 0xA9}));
    EXPECT_FALSE(FileTool::IsUTF8Bytes({0xFF, 0xFE, 0x41, 0x00}));
    EXPECT_THROW(FileTool::IsUTF8Bytes({'a', 0xE2, 0x82}), std::runtime_error);

    auto dir = std::filesystem::path(testing::TempDir()) / "filetool-encoding";
    std::filesystem::create_directories(dir);
    std::string text = "Caf\xC3\xA9 \xF0\x9F\x90\x9D";  // café and a bee outside the basic plane
    ASSERT_TRUE(FileUtils::CreateTextFile((dir / "a.txt").string(), text));
    // The bee is U+1F41D, which UTF-16 must write as the surrogate pair 0xD83D 0xDC1D, so the
    // round trip also covers characters that do not fit in one unit.
    FileTool::ConvertFileEncoding((dir / "a.txt").string(), (dir / "b.txt").string(), TextEncoding::UTF16LE);
    EXPECT_EQ(FileTool::GetEncodingType((dir / "b.txt").string()), TextEncoding::UTF16LE);
    // Rewrites b.txt itself, the file read back next.
    FileTool::ConvertFileEncoding((dir / "b.txt").string(), "", TextEncoding::UTF8);
    // Binary mode keeps the bytes as they are, so a byte order mark left at the front would make
    // the comparison fail.
    std::ifstream back(dir / "b.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(back), {}), text);
    EXPECT_FALSE(FileUtils::CreateFile("", {}));
    std::filesystem::remove_all(dir);
}

TEST(DownloadCacheFiles, NamesCannotLeaveTheCacheFolder) {
    namespace Comm = Scripts_Game::Utils::Comm;
    auto dir = std::filesystem::path(testing::TempDir()) / "download-cache";
    // Clears what an interrupted earlier run may have left, since an old escape.png would fail the
    // check below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string folder = (dir / "Image").string();
    // Each of these names must be refused outright. The first would otherwise land in the parent
    // of the Image folder, which is where the next check looks.
    for (std::string bad : {"../escape.png", "a/b.png", "..", "", "/etc/passwd"})
        EXPECT_FALSE(Comm::FileUtils::CreateFile(folder, bad, {1, 2, 3})) << bad;
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.png"));
    // The test made only the parent folder, so a successful write also shows that CreateFile
    // creates the cache folder.
    EXPECT_TRUE(Comm::FileUtils::CreateFile(folder, "ok.png", {1, 2, 3}));
    EXPECT_TRUE(Comm::FileUtils::CheckFileExists(folder, "ok.png"));
    // A cached file that cannot be decoded is deleted by the failed load, so the cache stops
    // reporting it as present.
    EXPECT_FALSE(Comm::FileUtils::LoadTexture(folder, "ok.png")) << "not a picture";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "ok.png")) << "deleted";
    EXPECT_FALSE(Comm::FileUtils::CheckFileExists(folder, "ok.png"));
    std::filesystem::remove_all(dir);
}
