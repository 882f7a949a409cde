/*
 * Tests how a folder of files becomes a catalogue of addressed and typed assets. AddressOfFile and
 * TypeOfFile work from the file name alone, while Scan reads a whole root, merges in the labels
 * and aliases of catalog.json, and returns null with an error text when something does not fit.
 * The scanning tests first write a small tree into a scratch folder and then compare what Scan
 * makes of it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/assets/AssetCatalog.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A scratch asset root, removed at the end.
class TempRoot {
public:
    // The random number in the name keeps test processes that run at the same time out of each
    // other's folders.
    TempRoot() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("clueway-cat-" + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempRoot() {
        // With an error code, a file that cannot be removed does not throw out of the destructor,
        // which would end the program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // Parent folders are made first because ofstream does not create them. The stream is a
    // temporary, so the file is closed and complete when the statement ends, before Scan reads it.
    void Write(const std::string& rel, const std::string& text = "{}") {
        fs::create_directories((path / rel).parent_path());
        std::ofstream(path / rel) << text;
    }
    fs::path path;
};

}  // namespace

TEST(AssetCatalog, FileNamesGiveAddressesAndTypes) {
    struct Case {
        const char* file;
        const char* address;
        AssetType type;
    };
    // View, atlas and mixer files lose their double suffix in the address, while controllers and
    // all the other files here keep their full name. A bare ".view.json" would be left with an
    // empty address, so it counts as plain text under its own name.
    const Case cases[] = {
        {"Home/HomeUI.view.json", "Home/HomeUI", AssetType::ViewTemplate},
        {"Common/CommonAtlas.atlas.json", "Common/CommonAtlas", AssetType::SpriteAtlas},
        {"Sound/Mixer.mixer.json", "Sound/Mixer", AssetType::AudioMixer},
        {"Anim/Window.controller.json", "Anim/Window.controller.json", AssetType::AnimatorController},
        {"Levels/1.json", "Levels/1.json", AssetType::Text},
        {"Home/btn_normal.wav", "Home/btn_normal.wav", AssetType::AudioClip},
        {"Pics/cat.png", "Pics/cat.png", AssetType::Sprite},
        {"Words/list.txt", "Words/list.txt", AssetType::Text},
        {"Data/table.bytes", "Data/table.bytes", AssetType::Text},
        {".view.json", ".view.json", AssetType::Text},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(AssetCatalog::AddressOfFile(c.file), c.address);
        EXPECT_EQ(AssetCatalog::TypeOfFile(c.file), c.type);
    }
}

TEST(AssetCatalog, ScansTheTreeAndAddsLabelsAndAliasesFromCatalogJson) {
    TempRoot root;
    root.Write("Home/HomeUI.view.json");
    root.Write("Atlas/A.atlas.json");
    root.Write("Atlas/B.atlas.json");
    root.Write("Text/t.txt", "x");
    root.Write("README.md", "not an asset");
    root.Write(".git/config", "hidden");
    // Atlas/A repeats its label to show that it is kept once, and Alias gives Text/t.txt a second
    // address.
    root.Write("catalog.json", R"({"entries":[
        {"address":"Atlas/B","labels":["Preload"]},
        {"address":"Atlas/A","labels":["Preload","Preload"]},
        {"address":"Alias","file":"Text/t.txt","type":"Text","labels":["Other"]}]})");
    std::string error;
    auto cat = AssetCatalog::Scan(root.path.string(), error);
    ASSERT_TRUE(cat) << error;
    // The view, the two atlases, Text/t.txt and Alias make five. README.md, the hidden folder and
    // catalog.json itself add no entry.
    EXPECT_EQ(cat->Count(), 5u);
    EXPECT_TRUE(cat->Find("Home/HomeUI"));
    EXPECT_FALSE(cat->Find("home/homeui")) << "addresses compare as exact text";
    EXPECT_FALSE(cat->Find("README.md"));
    auto preload = cat->WithLabel("Preload", AssetType::SpriteAtlas);
    ASSERT_EQ(preload.size(), 2u);
    // catalog.json lists Atlas/B first, so the result does not follow the order of that file.
    EXPECT_EQ(preload[0].address, "Atlas/A");
    EXPECT_EQ(preload[0].labels.size(), 1u);
    // The label alone is not enough; the type has to match too.
    EXPECT_TRUE(cat->WithLabel("Preload", AssetType::Sprite).empty());
    EXPECT_EQ(cat->Find("Alias")->file, "Text/t.txt");
    EXPECT_TRUE(cat->HasLabel("Other"));
    EXPECT_FALSE(cat->HasLabel("Nope"));
}

TEST(AssetCatalog, RefusesClashesMalformedEntriesAndPathsOutsideTheRoot) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        const char* fragment;
    };
    // In the first case both files shorten to the address X/Y. Paths that climb out of the root or
    // start at "/" are refused for their form, whether or not the file exists.
    const Case cases[] = {
        {"two files, one address", {{"X/Y.view.json", "{}"}, {"X/Y.atlas.json", "{}"}}, "claimed by both"},
        {"catalog not JSON", {{"catalog.json", "{oops"}}, "catalog.json (JSON asset): not valid JSON at byte 2"},
        {"catalog not an object", {{"catalog.json", "[]"}}, "not a JSON object"},
        {"label for a missing address", {{"catalog.json", R"({"entries":[{"address":"Ghost","labels":["L"]}]})"}}, "no file has"},
        {"file outside the root", {{"catalog.json", R"({"entries":[{"address":"E","file":"../etc/passwd"}]})"}}, "not under the root"},
        {"absolute file", {{"catalog.json", R"({"entries":[{"address":"E","file":"/etc/passwd"}]})"}}, "not under the root"},
        {"unknown type", {{"a.txt", "x"}, {"catalog.json", R"({"entries":[{"address":"a.txt","type":"Shader"}]})"}}, "unknown type"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh root for each case, so files left by one cannot cause the error expected of the
        // next.
        TempRoot root;
        for (auto& [file, text] : c.files) root.Write(file, text);
        std::string error;
        EXPECT_FALSE(AssetCatalog::Scan(root.path.string(), error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(AssetCatalog::Scan("/nonexistent/clueway", error));
    EXPECT_NE(error.find("is not a folder"), std::string::npos);
}
