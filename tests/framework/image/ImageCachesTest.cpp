/*
 * Checks the two picture caches apart from any loader. MemoryCache holds a bounded number of
 * textures and drops the one unused for longest; StorageCache keeps each picture as a PNG file
 * named by its key. The storage tests work in a temporary folder and look at the files directly,
 * so they cover what is on disk as well as what Get returns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "support/TempDir.h"
#include "framework/image/MemoryCache.h"
#include "framework/image/StorageCache.h"

namespace {

// One opaque grey throughout, so a single pixel is enough to recognise the picture later.
Engine::TexturePtr Tex(uint8_t shade) {
    auto t = std::make_shared<Engine::Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) t->SetPixel(x, y, {shade, shade, shade, 255});
    return t;
}

}  // namespace

TEST(MemoryCache, EvictsTheLeastRecentlyUsed) {
    MemoryCache cache(100);
    // 101 entries go into 100 places, so the oldest, k0, drops out and k1 stays.
    for (int i = 0; i < 101; ++i) cache.Set("k" + std::to_string(i), Tex(1));
    EXPECT_FALSE(cache.Contains("k0"));
    EXPECT_TRUE(cache.Contains("k1"));
    EXPECT_EQ(cache.Count(), 100u);

    MemoryCache touched(100);
    for (int i = 0; i < 100; ++i) touched.Set("k" + std::to_string(i), Tex(1));
    // Get counts as a use: k0 becomes the most recent, which leaves k1 as the one to drop when
    // k100 arrives.
    EXPECT_NE(touched.Get("k0"), nullptr);
    touched.Set("k100", Tex(1));
    EXPECT_TRUE(touched.Contains("k0"));
    EXPECT_FALSE(touched.Contains("k1"));
}

TEST(MemoryCache, SetOfAnExistingKeyReplacesAndRefreshes) {
    MemoryCache cache(2);
    cache.Set("a", Tex(1));
    cache.Set("b", Tex(2));
    auto replacement = Tex(3);
    cache.Set("a", replacement);  // a is now the most recent
    cache.Set("c", Tex(4));
    EXPECT_EQ(cache.Get("a"), replacement);
    EXPECT_FALSE(cache.Contains("b"));
    EXPECT_EQ(cache.Get("missing"), nullptr);
    cache.Remove("a");
    EXPECT_FALSE(cache.Contains("a"));
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
    MemoryCache none(0);
    none.Set("x", Tex(1));  // holds nothing, and does not fail
    EXPECT_EQ(none.Count(), 0u);
}

TEST(StorageCache, StoresPicturesAsPngFilesAndReadsThemBack) {
    TempDir dir;
    StorageCache cache(dir / "ImageStorage");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "ImageStorage"));
    ASSERT_TRUE(cache.Set("pic1", *Tex(77)));
    EXPECT_EQ(cache.GetFilePath("pic1"), dir / "ImageStorage" / "pic1");
    auto back = cache.Get("pic1");
    ASSERT_NE(back, nullptr);
    // PNG is lossless, so the shade comes back as exactly 77.
    EXPECT_EQ(back->GetPixel(1, 1).r, 77);
    EXPECT_EQ(cache.Get("never"), nullptr);
    cache.Remove("pic1");
    EXPECT_FALSE(std::filesystem::exists(dir / "ImageStorage" / "pic1"));
}

TEST(StorageCache, ClearDeletesFilesButKeepsSubfolders) {
    TempDir dir;
    StorageCache cache(dir.Path());
    cache.Set("a", *Tex(1));
    cache.Set("b", *Tex(2));
    std::filesystem::create_directory(dir / "sub");
    // Clear removes the files directly in its folder; a file one level down must survive.
    std::ofstream(dir / "sub" / "keep") << "x";
    cache.Clear();
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
    EXPECT_FALSE(std::filesystem::exists(dir / "b"));
    EXPECT_TRUE(std::filesystem::exists(dir / "sub" / "keep"));
}

TEST(StorageCache, KeysThatWouldLeaveTheFolderAreRefused) {
    TempDir dir;
    std::filesystem::create_directory(dir / "cache");
    std::ofstream(dir / "outside.png") << "precious";
    StorageCache cache(dir / "cache");
    // A key is used as a file name, so separators of either kind, dot names and the empty key are
    // refused. The explicit length 3 keeps the zero byte inside the last string, which would
    // otherwise end at "a".
    for (const std::string& key : std::vector<std::string>{"../outside.png", "..", ".", "", "/etc/passwd", "a/b", "a\\b", std::string("a\0b", 3)}) {
        EXPECT_TRUE(cache.GetFilePath(key).empty()) << key;
        EXPECT_FALSE(cache.Set(key, *Tex(1))) << key;
        EXPECT_EQ(cache.Get(key), nullptr) << key;
        // Remove reports nothing here; the checks after the loop show that it left the outside
        // file in place.
        cache.Remove(key);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "outside.png"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "cache"));
}

TEST(StorageCache, AFileThatIsNotAPictureReadsAsNothing) {
    TempDir dir;
    StorageCache cache(dir.Path());
    // A file that exists but can't be decoded gives null, the same answer as a missing key.
    std::ofstream(dir / "junk") << "<html>not found</html>";
    EXPECT_EQ(cache.Get("junk"), nullptr);
}
