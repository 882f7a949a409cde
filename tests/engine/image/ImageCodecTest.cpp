/*
 * Round-trips small textures through the image codec and checks its refusals, then compares MD5
 * digests with well-known values. Pictures are made in code, so no image files are needed.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include "engine/image/ImageCodec.h"
#include "engine/image/Md5.h"

using Engine::ImageCodec;
using Engine::Texture2D;

namespace {

// Red and alpha vary by column, green by row and blue in a checker, so swapped axes or channels
// show up. Red stays below 256 up to x = 6.
Texture2D Checker(int w, int h) {
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, y, {uint8_t(x * 40), uint8_t(y * 30), uint8_t((x + y) % 2 ? 255 : 0), uint8_t(200 + x)});
    return t;
}

}  // namespace

TEST(ImageCodec, PngRoundTripKeepsSizeAndPixels) {
    Texture2D src = Checker(5, 3);
    auto png = ImageCodec::EncodePng(src);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto back = ImageCodec::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 5);
    EXPECT_EQ(back->Height(), 3);
    // PNG is lossless, so the pixels must match exactly.
    EXPECT_EQ(back->Pixels(), src.Pixels());
}

TEST(ImageCodec, DecodesJpegToRgba) {
    Texture2D src(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) src.SetPixel(x, y, {200, 40, 40, 255});
    std::vector<uint8_t> jpg;
    // The writer may deliver the file in several pieces, so the callback appends to the vector
    // passed as its context.
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &jpg, 8, 8, 4, src.Pixels().data(), 90);
    auto back = ImageCodec::Decode(jpg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 8);
    auto p = back->GetPixel(3, 3);
    // JPEG is lossy, hence the tolerance; the flat colour keeps the error small.
    EXPECT_NEAR(p.r, 200, 8);
    EXPECT_NEAR(p.g, 40, 8);
    // JPEG carries no alpha, so the decoder has to fill in 255.
    EXPECT_EQ(p.a, 255);
}

TEST(ImageCodec, RefusesWhatIsNotAPicture) {
    std::string error;
    // The PNG row has a good signature but ends right after it. Its length is given because the
    // bytes contain zeros.
    for (std::string_view bytes : {std::string_view(""), std::string_view("<html>404</html>"),
                                   std::string_view("\x89PNG\r\n\x1a\n\0\0\0", 11), std::string_view("GIF89a......")}) {
        error.clear();
        EXPECT_FALSE(ImageCodec::Decode(bytes, &error)) << bytes;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(ImageCodec::EncodePng(Texture2D()).empty());
}

TEST(Md5, KnownDigests) {
    EXPECT_EQ(Engine::Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Engine::Md5::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Engine::Md5::Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}
