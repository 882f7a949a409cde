/*
 * Runs view templates, sprite atlases and label loads against fixture assets, with time moved by
 * hand so that an asynchronous load finishes on a known frame. The fixture installs a manual
 * clock, sets the asset root and initializes Assets; tests then start a request, tick frames and
 * read the result, while the Now calls are read without a tick. Parsing rules are checked more
 * directly, by handing JSON text to ViewTemplate::FromJson or SpriteAtlas::FromJson and searching
 * the error for a fragment. Scene, Time, Assets and the colour palette are static state shared by
 * all the tests, so setup and teardown matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class ViewTemplateTest : public ::testing::Test {
protected:
    // The clock must be in place before Frames runs, because Frames advances it. Initialization is
    // itself a task, so one frame is ticked before its result is read. If the assertion fails
    // here, gtest skips the test body.
    void SetUp() override {
        clock = std::make_shared<ManualClock>();
        Time::SetClock(clock);
        Assets::SetRoot(CLUEWAY_SOURCE_DIR "/tests/fixtures/assets");
        auto init = Assets::Initialize();
        Frames(1);
        ASSERT_TRUE(init.Result());
    }
    // Objects left behind by one test would otherwise still be in the scene for the next, and one
    // test expects Scene::Roots to be empty.
    void TearDown() override { Scene::DestroyAll(); }
    // Advances the clock before the tick, so the work done in a tick already sees the new time.
    // Zero or a negative count does nothing.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60);
            FrameLoop::Tick();
        }
    }
    // Time holds the same pointer since SetUp, so advancing the clock here is what the engine sees
    // as time passing.
    std::shared_ptr<ManualClock> clock;
};

// Builds a template from text, as the loader would.
std::shared_ptr<ViewTemplate> Build(const char* text, std::string& error) {
    // The address shows up in the expected errors: a root without a name of its own takes the last
    // part, so a child Title is reported as "Test/View: View/Title". No template source is passed,
    // so these texts stand alone.
    return ViewTemplate::FromJson("Test/View", Json::parse(text), error);
}

}  // namespace

TEST_F(ViewTemplateTest, InstantiateMakesTheViewUnderItsParentAndEveryPathIsThere) {
    auto* root = GameObject::Create("UIRoot", nullptr, TransformKind::Rect);
    auto task = Assets::InstantiateAsync("Common/MsgBox", root->GetTransform());
    // The request must not finish inside the call, even for a good address; the result comes with
    // the next tick.
    EXPECT_FALSE(task.IsDone());
    Frames(1);
    ASSERT_TRUE(task.IsDone());
    // The raw pointer is asserted before use, as the rest of the test dereferences it.
    GameObject* view = task.Result().Get();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Name(), "MsgBox");
    EXPECT_EQ(view->Parent(), root);
    EXPECT_TRUE(view->InScene());
    EXPECT_TRUE(Assets::IsTrackedInstance(view));

    for (const char* path : {"Content", "Content/Title", "Content/Desc", "Content/Btns/Ok", "Content/Btns/No", "Fx"})
        EXPECT_TRUE(view->GetTransform()->Find(path)) << path;
    // A path that does not exist must give null, or the loop above would prove nothing.
    EXPECT_FALSE(view->GetTransform()->Find("Content/Btns/Cancel"));

    // The cast gives null both when the path is missing and when the node has a plain Transform,
    // so one assertion covers both.
    auto* ok = dynamic_cast<RectTransform*>(view->GetTransform()->Find("Content/Btns/Ok"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->AnchoredPosition(), Vector2(-150, -200));
    EXPECT_EQ(ok->SizeDelta(), Vector2(240, 100));
    // Find reaches the node although it is inactive; ActiveSelf reads the node's own flag.
    EXPECT_FALSE(view->GetTransform()->Find("Content/Btns/No")->GetGameObject()->ActiveSelf());
    auto* fx = view->GetTransform()->Find("Fx");
    EXPECT_FALSE(fx->GetRectTransform()) << "transformKind plain";
    EXPECT_EQ(fx->LocalScale(), Vector3(2, 2, 2));

    auto* animator = view->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    ASSERT_TRUE(animator->Controller());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "idle");
    auto* source = view->GetComponent<AudioSource>();
    // The order of the operands matters: the source is tested before it is dereferenced, and the
    // group must exist for the Name call that follows.
    ASSERT_TRUE(source && source->Clip() && source->OutputAudioMixerGroup());
    EXPECT_EQ(source->OutputAudioMixerGroup()->Name(), "SFX");
    auto* particles = fx->GetComponent<ParticleSystem>();
    ASSERT_TRUE(particles);
    EXPECT_FLOAT_EQ(particles->Duration(), 1.5f);

    // Two instances are separate copies of one template.
    auto second = Assets::InstantiateAsync("Common/MsgBox", root->GetTransform());
    // Each asynchronous request needs a tick of its own before its result can be read.
    Frames(1);
    ASSERT_TRUE(second.Result());
    EXPECT_NE(second.Result().Get(), view);
    EXPECT_EQ(root->ChildCount(), 2u);

    // No frame is ticked between this call and the checks, which is the difference from
    // InstantiateAsync. The child count goes from 2 to 3 at once.
    auto* now = Assets::InstantiateNow("Common/MsgBox", root->GetTransform());
    ASSERT_TRUE(now) << "made in the same frame";
    EXPECT_TRUE(Assets::IsTrackedInstance(now));
    EXPECT_EQ(root->ChildCount(), 3u);
    // An unknown address gives null here, and the parent argument may be left out.
    EXPECT_FALSE(Assets::InstantiateNow("Common/Nope"));

    // Releasing destroys the view and reports true for an instance that Assets made. An object
    // created directly through GameObject is not tracked, so releasing it reports false.
    EXPECT_TRUE(Assets::ReleaseInstance(view));
    EXPECT_FALSE(view->IsAlive());
    EXPECT_FALSE(Assets::ReleaseInstance(GameObject::Create("Plain")));
}

TEST_F(ViewTemplateTest, AMissingTemplateOrADestroyedParentGivesNoView) {
    // Capture starts before the requests, so a message logged at any point of the load is seen.
    LogCapture log;
    auto missing = Assets::InstantiateAsync("Common/Nope");
    auto* parent = GameObject::Create("Parent", nullptr, TransformKind::Rect);
    auto orphan = Assets::InstantiateAsync("Common/MsgBox", parent->GetTransform());
    // The parent is alive when the request is made and gone before the tick that would attach the
    // view, which is the case the warning below is about.
    Object::Destroy(parent);
    Frames(1);
    // Failure still means a finished task, with an empty result; a caller waiting on it is not
    // left hanging.
    ASSERT_TRUE(missing.IsDone() && orphan.IsDone());
    EXPECT_FALSE(missing.Result());
    EXPECT_FALSE(orphan.Result());
    EXPECT_TRUE(log.Contains(LogType::Error, "Common/Nope"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "parent was destroyed"));
    // The orphaned view must not end up at the top level of the scene in place of its lost parent.
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(ViewTemplateTest, BrokenTemplatesAreRefusedWithEveryProblemNamed) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Each row pairs a bad template with part of the message it must cause. Some rows are wrong in
    // structure, some in a reference to a controller or mixer group, and the last five in a key or
    // value that is not known. The longer fragments also fix the node path, so a maintainer who
    // changes the wording or the path format has to change them too.
    const Case cases[] = {
        {R"({"components": [{"type": "Wobbler"}]})", "unknown component type \"Wobbler\""},
        {R"({"components": [{"alpha": 1}]})", "needs a \"type\""},
        {R"({"children": [{"rect": {}}]})", "every child needs a \"name\""},
        {R"({"children": {"name": "A"}})", "\"children\" must be an array"},
        {R"({"components": [{"type": "Animator", "controller": "Anim/Missing.controller.json"}]})", "Anim/Missing.controller.json"},
        {R"({"components": [{"type": "AudioSource", "mixer": "Sound/Mixer", "output": "Voice"}]})", "no group \"Voice\""},
        {R"({"children": [{"name": "P", "transformKind": "plain", "rect": {"sizeDelta": [1, 1]}}]})", "plain Transform"},
        {R"([1, 2])", "JSON object"},
        // Strict: a key no field reads, a value no field knows, a node key that does not exist.
        {R"({"children": [{"name": "Title", "components": [{"type": "Text", "colour": "#FFFFFF"}]}]})",
         "Test/View: View/Title: Text has no field \"colour\""},
        {R"({"components": [{"type": "Text", "fontStyle": "bold"}]})",
         "Test/View: View: Text: \"fontStyle\" has no value \"bold\" (one of Normal, Bold, Italic, BoldItalic)"},
        {R"({"components": [{"type": "Image", "shape": "Oval"}]})", "\"shape\" has no value \"Oval\""},
        {R"({"children": [{"name": "A", "rect": {"anchorMin": [0, 0], "pivott": [0, 0]}}]})",
         "View/A: RectTransform has no field \"pivott\""},
        {R"({"children": [{"name": "A", "activ": false}]})", "Test/View: View/A has no key \"activ\""},
    };
    for (auto& c : cases) {
        // Adds the JSON to any failure message, since all rows share the same two checks.
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(Build(c.json, error));
        // A template refused for the wrong reason would pass the check above, so the reason is
        // compared as well.
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    std::string error;
    auto ok = Build(R"({"name": "Named", "active": false, "children": [{"name": "A"}, {"name": "B", "children": [{"name": "C"}]}]})", error);
    ASSERT_TRUE(ok) << error;
    // The root counts as a node: Named, A, B and the C under B make 4.
    EXPECT_EQ(ok->NodeCount(), 4u);
    EXPECT_EQ(ok->Root().Name(), "Named");
    EXPECT_FALSE(ok->Root().ActiveSelf());
}

TEST_F(ViewTemplateTest, SpritesComeFromAtlasesAndPictures) {
    std::string error;
    // An address with brackets picks one sprite out of an atlas; Pics/cat.png further down is a
    // whole picture used as a sprite.
    auto btn = Assets::LoadSpriteNow("Atlas/A[btn_green]", &error);
    ASSERT_TRUE(btn) << error;
    EXPECT_EQ(btn->Size(), Vector2(32, 32));
    EXPECT_EQ(btn->Border(), (SpriteBorder{8, 8, 8, 8}));
    EXPECT_EQ(btn->GetShape(), Sprite::Shape::Texture);
    // Comparing the ending keeps the test independent of the folder that comes before it.
    EXPECT_TRUE(btn->TexturePath().ends_with("Atlas/sheet.png"));
    auto dot = Assets::LoadSpriteNow("Atlas/B[dot]", &error);
    ASSERT_TRUE(dot);
    // An atlas entry can be a drawn shape with a colour instead of a region of a texture.
    EXPECT_EQ(dot->GetShape(), Sprite::Shape::Circle);
    EXPECT_EQ(dot->GetColor(), Color::Parse("#F39147"));
    auto cat = Assets::LoadSpriteNow("Pics/cat.png", &error);
    ASSERT_TRUE(cat) << error;
    EXPECT_EQ(cat->Size(), Vector2(8, 6));
    EXPECT_FALSE(Assets::LoadSpriteNow("Atlas/A[nope]", &error));
    // The message names the sprite that was not found, not just the atlas.
    EXPECT_NE(error.find("no sprite \"nope\""), std::string::npos);
    // Images in templates find their sprites the same way.
    EXPECT_EQ(SpriteLibrary::Find("Atlas/A[star]"), Assets::LoadSpriteNow("Atlas/A[star]"));

    struct Case {
        const char* json;
        const char* fragment;
    };
    // The texture size is given as 64 by 32 in the call below. In the first row the rect starts at
    // x 40 and is 32 wide, so it ends at 72, past 64, while its height of 32 just fits. The last
    // row leaves the asset root through "..", which is refused by path alone.
    const Case bad[] = {
        {R"({"texture": "Atlas/sheet.png", "sprites": [{"name": "x", "rect": [40, 0, 32, 32]}]})", "outside the 64x32"},
        {R"({"sprites": [{"name": "x", "rect": [0, 0, 8, 8]}]})", "needs the atlas \"texture\""},
        {R"({"sprites": [{"name": "x", "shape": "star"}]})", "unknown shape"},
        {R"({"sprites": [{"name": "x"}, {"name": "x"}]})", "twice"},
        {R"({"sprites": [{"name": "x", "color": "#GG0000"}]})", "\"color\""},
        {R"({"texture": "../secret.png", "sprites": []})", "under the asset root"},
    };
    for (auto& c : bad) {
        SCOPED_TRACE(c.json);
        // Cleared so that a message from the previous row, or from the failed lookup above, cannot
        // satisfy this one.
        error.clear();
        EXPECT_FALSE(SpriteAtlas::FromJson("x", Json::parse(c.json), "/root", std::pair(64, 32), error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    // Six bytes with a GIF signature: the wrong format, and shorter than the 8-byte PNG signature,
    // so the reader must also cope with short input.
    const uint8_t notPng[] = {'G', 'I', 'F', '8', '9', 'a'};
    EXPECT_FALSE(ReadPngSize(notPng));
}

TEST_F(ViewTemplateTest, ThreeAtlasesOfALabelReportAThirdEachThenComplete) {
    std::vector<float> progress;
    bool completed = false;
    // The callbacks write to locals of this test by reference, so the load has to finish before
    // the test returns; the three frames below see to that.
    auto h = Assets::LoadLabelAsync<SpriteAtlas>("Preload", [&](float p) { progress.push_back(p); });
    h.GetTask().Then([&](const auto&) { completed = true; });
    Frames(1);
    // One atlas completes in the first frame, so progress is reported once and stands at 1/3.
    // Loading all three in one tick would fail here.
    EXPECT_EQ(progress, std::vector<float>{1.f / 3});
    EXPECT_FALSE(completed);
    Frames(2);
    // The floats are compared exactly, and the whole list at once, so a repeated, skipped or extra
    // report fails too.
    EXPECT_EQ(progress, (std::vector<float>{1.f / 3, 2.f / 3, 1.f}));
    EXPECT_TRUE(completed);
    ASSERT_EQ(h.Result().size(), 3u);
    // Results are indexed in a fixed order, with Atlas/B second; this matters to callers that go
    // by position.
    EXPECT_EQ(h.Result()[1]->Name(), "Atlas/B");
    EXPECT_TRUE(Assets::IsLoaded("Atlas/C"));
}

TEST_F(ViewTemplateTest, AFieldOfTheWrongTypeFailsTheLoadInsteadOfLeavingItPending) {
    // Valid JSON whose values have the wrong types: every load must still finish, failed.
    const fs::path root = fs::temp_directory_path() / ("clueway-bad-assets-" + std::to_string(std::random_device{}()));
    // The random number in the folder name keeps two runs on one machine from using the same
    // files.
    fs::create_directories(root / "Bad");
    // Each file puts the wrong type in a different place: a number as a name, a number as a
    // transform kind, and a string inside an array of numbers.
    const std::pair<const char*, const char*> files[] = {
        {"Bad/Name.view.json", R"({"name": 5})"},
        {"Bad/Kind.view.json", R"({"children": [{"name": "A", "transformKind": 3}]})"},
        {"Bad/Padding.view.json", R"({"components": [{"type": "HorizontalLayoutGroup", "padding": [1, 2, "x", 4]}]})"},
    };
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the assets are initialized again.
    for (auto& [file, text] : files) std::ofstream(root / file) << text;
    // SetUp has already initialized Assets for the fixture folder, so the new root needs a second
    // Initialize and a tick.
    Assets::SetRoot(root.string());
    auto init = Assets::Initialize();
    Frames(1);
    ASSERT_TRUE(init.Result());

    LogCapture log;
    auto* parent = GameObject::Create("Parent", nullptr, TransformKind::Rect);
    std::vector<Task<Ref<GameObject>>> views;
    for (auto* address : {"Bad/Name", "Bad/Kind", "Bad/Padding"}) {
        SCOPED_TRACE(address);
        // The asynchronous request is still pending when the immediate one for the same address
        // runs, so both ways of loading meet the same broken file.
        views.push_back(Assets::InstantiateAsync(address, parent->GetTransform()));
        EXPECT_EQ(Assets::InstantiateNow(address, parent->GetTransform()), nullptr);
    }
    Frames(1);
    for (auto& v : views) {
        // Being done is asserted first, because it is the point of the test and Result is meant to
        // be read after it.
        ASSERT_TRUE(v.IsDone());
        EXPECT_FALSE(v.Result());
    }
    // Three delayed and three immediate attempts were made under this parent, and none may leave a
    // half-built child.
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_TRUE(log.Contains(LogType::Error, "Bad/Padding"));
    fs::remove_all(root);
}

TEST_F(ViewTemplateTest, ANodeUsesAnotherTemplateWithOverridesAndPaletteColours) {
    // A colour written with @ is looked up by name in this palette. Only "accept" is defined, so
    // "@nope" in the last error case has nothing to match.
    Color::SetPalette({{"accept", Color::FromBytes(0x4C, 0xAF, 0x6A)}});
    // Takes the place of template files, keyed by address. Common/Loop has a child that uses
    // Common/Loop again, for the recursion case.
    const std::map<std::string, std::string> files = {
        {"Common/Button", R"({"rect": {"sizeDelta": [340, 130]},
            "components": [{"type": "Image", "color": "@accept"}, {"type": "Button"}],
            "children": [{"name": "Label", "components": [{"type": "Text", "text": ""}]}]})"},
        {"Common/Loop", R"({"children": [{"name": "Again", "template": "Common/Loop"}]})"},
    };
    // Called with the address a node names in "template". On a miss it fills `why` and returns
    // nothing, and that text becomes the end of the build error, as the Common/Missing row shows.
    ViewTemplate::TemplateSource source = [&](const std::string& address, std::string& why) -> std::optional<Json> {
        auto it = files.find(address);
        if (it == files.end()) {
            why = "no view template has that address";
            return std::nullopt;
        }
        return Json::parse(it->second);
    };
    // Like Build above, but with the source attached, so nodes may refer to other templates.
    auto build = [&](const char* text, std::string& error) {
        return ViewTemplate::FromJson("Test/Dialog", Json::parse(text), error, source);
    };

    std::string error;
    // Ok changes the text of the label inside its template, moves itself and adds a child of its
    // own. No changes the colour of its Image. Overrides are keyed by node path, then component
    // type, then field.
    auto dialog = build(R"({"children": [
        {"name": "Ok", "template": "Common/Button", "rect": {"anchoredPosition": [190, 0]},
         "overrides": {"Label": {"Text": {"text": "OK"}}},
         "children": [{"name": "Badge"}]},
        {"name": "No", "template": "Common/Button", "overrides": {"": {"Image": {"color": "#B8B9D6"}}}}]})",
                        error);
    ASSERT_TRUE(dialog) << error;
    const Transform* root = dialog->Root().GetTransform();
    const Transform* ok = root->Find("Ok");
    // Label comes from the template and Badge from the node that uses it; children from both
    // places must be present.
    ASSERT_TRUE(ok && ok->Find("Label") && ok->Find("Badge"));
    EXPECT_EQ(ok->Find("Label")->GetComponent<Text>()->GetText(), "OK");
    // Ok does not override its Image, so the palette colour set by the template remains.
    EXPECT_EQ(ok->GetComponent<Image>()->GetColor(), Color::FromBytes(0x4C, 0xAF, 0x6A));
    // The static cast holds because the template gives this node a "rect", which a plain Transform
    // refuses.
    auto* okRect = static_cast<const RectTransform*>(ok);
    // The two "rect" objects are merged key by key: the size comes from the template and the
    // position from the node.
    EXPECT_EQ(okRect->SizeDelta(), Vector2(340, 130)) << "the template's own rect keys stay";
    EXPECT_EQ(okRect->AnchoredPosition(), Vector2(190, 0));
    EXPECT_EQ(root->Find("No")->GetComponent<Image>()->GetColor(), Color::FromBytes(0xB8, 0xB9, 0xD6));
    // The override on Ok's label must not leak into the label of No, which is built from the same
    // template.
    EXPECT_EQ(root->Find("No/Label")->GetComponent<Text>()->GetText(), "");

    struct Case {
        const char* json;
        const char* fragment;
    };
    // The rows cover a template that is not there, one that contains itself, which could otherwise
    // expand without end, overrides for a node or component the template lacks, and an unknown
    // palette name.
    for (auto& c : {Case{R"({"children": [{"name": "A", "template": "Common/Missing"}]})",
                         "Test/Dialog: Dialog/A uses \"Common/Missing\": no view template has that address"},
                    Case{R"({"children": [{"name": "A", "template": "Common/Loop"}]})", "uses \"Common/Loop\" inside itself"},
                    Case{R"({"children": [{"name": "A", "template": "Common/Button", "overrides": {"Icon": {}}}]})",
                         "overrides \"Icon\", which is not in \"Common/Button\""},
                    Case{R"({"children": [{"name": "A", "template": "Common/Button", "overrides": {"": {"Slider": {}}}}]})",
                         "no Slider component there to override"},
                    Case{R"({"components": [{"type": "Image", "color": "@nope"}]})",
                         "\"color\" has no colour \"@nope\" in the palette"}}) {
        SCOPED_TRACE(c.json);
        EXPECT_FALSE(build(c.json, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}
