/*
 * Makes textures from picture files, pictures in memory and computed discs, and keeps them for
 * reuse. File and Image upload the plain picture first, and their coloured forms pass its pixels
 * to TintOf, which keeps a few tinted copies beside it. Both forms of Disc share one coverage mask
 * per radius. Coloured copies are stamped with the frame they were last asked for and EndFrame
 * drops the stale ones, so their pointers must not be held across it; plain pictures, white discs
 * and masks stay.
 */
#include "engine/sdl/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/image/ImageCodec.h"
#include "engine/runtime/Log.h"

namespace Engine::Sdl {
namespace {

// Pixels already in the frame's own format, ARGB8888: the software renderer then blends without
// converting every pixel.
TexturePtr UploadArgb(SDL_Renderer* r, const uint32_t* argb, int w, int h) {
    TexturePtr t(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!t) return nullptr;
    SDL_UpdateTexture(t.get(), nullptr, argb, w * 4);
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    // Pictures are scaled to whatever the layout asks; smooth scaling keeps them readable.
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return t;
}

TexturePtr Upload(SDL_Renderer* r, const void* rgba, int w, int h) {
    // Left unfilled: the conversion writes every pixel.
    std::unique_ptr<uint32_t[]> argb(new uint32_t[size_t(w) * size_t(h)]);
    // RGBA32 names the byte order red, green, blue, alpha in memory on either endianness, which is
    // how the pixel vectors are laid out. Rows are packed with no padding, hence w * 4 for both
    // pitches.
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, w * 4, SDL_PIXELFORMAT_ARGB8888, argb.get(), w * 4);
    return UploadArgb(r, argb.get(), w, h);
}

}  // namespace

TextureCache::Entry TextureCache::File(const std::string& path) {
    auto it = m_Files.find(path);
    if (it == m_Files.end()) {
        FileEntry e;
        std::string error;
        auto bytes = detail::ReadWholeFile(path, error);
        auto picture = bytes ? ImageCodec::Decode(*bytes, &error) : std::nullopt;
        if (!picture) {
            Log::Error("could not read the picture " + path + ": " + error);
        } else {
            auto& rgba = picture->Pixels();
            e.texture = Upload(m_Renderer, rgba.data(), picture->Width(), picture->Height());
            e.width = picture->Width();
            e.height = picture->Height();
            e.opaque = true;
            // Alpha is the fourth byte of each pixel, so the scan starts at 3 and stops at the
            // first value below 255.
            for (size_t i = 3; i < rgba.size() && e.opaque; i += 4) e.opaque = rgba[i] == 255;
            // The pixels are moved out, so this has to follow the upload and the alpha scan. A
            // smaller picture keeps an empty vector, which TintOf turns down by its size check.
            if (e.texture && e.width * e.height >= kTintedPixels) e.rgba = std::move(rgba);
        }
        // A failed read is stored as an entry with a null texture, so later calls return that
        // without touching the file or logging again.
        it = m_Files.emplace(path, std::move(e)).first;
    }
    return {it->second.texture.get(), it->second.width, it->second.height, it->second.opaque};
}

TextureCache::Entry TextureCache::Image(const Engine::TexturePtr& image) {
    if (!image || image->Empty()) return {};
    auto it = m_Images.find(image.get());
    if (it == m_Images.end()) {
        FileEntry e;
        const auto& px = image->Pixels();
        e.texture = Upload(m_Renderer, px.data(), image->Width(), image->Height());
        e.width = image->Width();
        e.height = image->Height();
        e.opaque = true;
        for (size_t i = 3; i < px.size() && e.opaque; i += 4) e.opaque = px[i] == 255;
        // The entry holds the shared picture as well as its address: were the picture freed,
        // another could take the same address and be given this texture.
        it = m_Images.emplace(image.get(), ImageEntry{image, std::move(e)}).first;
    }
    const FileEntry& e = it->second.entry;
    return {e.texture.get(), e.width, e.height, e.opaque};
}

TextureCache::Entry TextureCache::File(const std::string& path, uint32_t rgb) {
    if ((rgb & 0xffffffu) == 0xffffffu) return File(path);
    if (!File(path).texture) return {};
    // The call above has put the path in the map, so the lookup cannot miss.
    FileEntry& e = m_Files.find(path)->second;
    return TintOf(e, e.rgba, rgb);
}

TextureCache::Entry TextureCache::Image(const Engine::TexturePtr& image, uint32_t rgb) {
    if ((rgb & 0xffffffu) == 0xffffffu) return Image(image);
    if (!Image(image).texture) return {};
    FileEntry& e = m_Images.find(image.get())->second.entry;
    // The size limit is tested here because the pixels come from the picture itself and are
    // present at any size; for files an empty rgba does the same job.
    if (image->Width() * image->Height() < kTintedPixels) return {};
    return TintOf(e, image->Pixels(), rgb);
}

TextureCache::Entry TextureCache::TintOf(FileEntry& base, const std::vector<uint8_t>& rgba, uint32_t rgb) {
    rgb &= 0xffffffu;
    // Also guards the loop below, which relies on four bytes for each pixel.
    if (rgba.size() != size_t(base.width) * base.height * 4) return {};
    for (Tint& t : base.tints)
        if (t.rgb == rgb) {
            t.lastUsed = m_Frame;
            return {t.texture.get(), base.width, base.height, base.opaque};
        }
    // With every place taken the caller gets a null texture and tints the plain picture itself,
    // until EndFrame frees a place.
    if (base.tints.size() >= kTints) return {};
    // Each channel as the renderer's colour modulation makes it: c * m / 255, rounded down.
    const uint32_t mod[3] = {rgb >> 16, (rgb >> 8) & 0xffu, rgb & 0xffu};
    std::vector<uint8_t> px(rgba);
    // Alpha is left as it is, so the copy is opaque exactly when its base is. A channel of 200
    // under a modulation of 128 becomes 25600 / 255 = 100.
    for (size_t i = 0; i < px.size(); i += 4)
        for (int k = 0; k < 3; ++k) px[i + size_t(k)] = uint8_t(px[i + size_t(k)] * mod[k] / 255);
    TexturePtr t = Upload(m_Renderer, px.data(), base.width, base.height);
    if (!t) return {};
    base.tints.push_back({rgb, std::move(t), m_Frame});
    return {base.tints.back().texture.get(), base.width, base.height, base.opaque};
}

namespace {

// The coverage of a disc of that radius on a square of side 2 * radius, one byte a pixel, with a
// soft one-pixel edge. Only the rim needs the square root; inside is full, outside empty.
std::vector<uint8_t> DiscCoverage(int radius) {
    const int side = radius * 2;
    std::vector<uint8_t> cover(size_t(side) * side, 255);
    const float c = float(radius);
    // Squared limits let most pixels be sorted without a root: for radius 10 they are 90.25 and
    // 110.25. The clamp to zero keeps a radius below one half from squaring a negative number into
    // a false inner area.
    const float inner = std::max(c - 0.5f, 0.f) * std::max(c - 0.5f, 0.f), outer = (c + 0.5f) * (c + 0.5f);
    for (int y = 0; y < side; ++y) {
        // Distances are taken from pixel centres, hence the half, which makes the disc symmetrical
        // on its even side.
        const float dy = float(y) + 0.5f - c;
        for (int x = 0; x < side; ++x) {
            const float dx = float(x) + 0.5f - c;
            const float d2 = dx * dx + dy * dy;
            uint8_t& alpha = cover[size_t(y) * side + x];
            if (d2 <= inner) continue;
            if (d2 >= outer) {
                alpha = 0;
                continue;
            }
            // Coverage falls from 1 to 0 across the pixel around the rim. For radius 10, the pixel
            // with dx 9.5 and dy 0.5 lies 9.513 from the centre, so its coverage is 0.987 and its
            // alpha 252.
            alpha = uint8_t(std::clamp(c - std::sqrt(d2) + 0.5f, 0.f, 1.f) * 255 + 0.5f);
        }
    }
    return cover;
}

// That coverage as the alpha of ARGB8888 pixels in one colour, written straight into the texture:
// a large disc's pixels are then touched once, not copied through a buffer of their own.
TexturePtr DiscTexture(SDL_Renderer* r, const std::vector<uint8_t>& cover, int side, uint32_t rgb) {
    TexturePtr t(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, side, side));
    void* pixels = nullptr;
    int pitch = 0;
    if (!t || SDL_LockTexture(t.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
    for (int y = 0; y < side; ++y) {
        // The locked texture's pitch may be larger than side * 4, so each row is found by pitch,
        // while the mask's rows are packed.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch));
        const uint8_t* from = cover.data() + size_t(y) * size_t(side);
        for (int x = 0; x < side; ++x) row[x] = uint32_t(from[x]) << 24 | rgb;
    }
    SDL_UnlockTexture(t.get());
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return t;
}

}  // namespace

TextureCache::Entry TextureCache::Disc(int radius) {
    // An out-of-range radius gives the nearest allowed disc, so callers should take the size from
    // the returned entry.
    radius = std::clamp(radius, 1, 512);
    auto it = m_Discs.find(radius);
    if (it == m_Discs.end()) {
        const int side = radius * 2;
        FileEntry e{DiscTexture(m_Renderer, Coverage(radius), side, 0xffffffu), side, side};
        it = m_Discs.emplace(radius, std::move(e)).first;
    }
    return {it->second.texture.get(), it->second.width, it->second.height};
}

TextureCache::Entry TextureCache::Disc(int radius, uint32_t rgb) {
    rgb &= 0xffffffu;
    if (rgb == 0xffffffu) return Disc(radius);
    radius = std::clamp(radius, 1, 512);
    // The colour fills the low 24 bits and the radius sits above it, so no two pairs share a key:
    // radius 10 in red is 0x0aff0000. The clamp comes first so that the key matches the disc made.
    const uint64_t key = uint64_t(radius) << 24 | rgb;
    auto it = m_TintedDiscs.find(key);
    if (it == m_TintedDiscs.end()) {
        const int side = radius * 2;
        FileEntry e{DiscTexture(m_Renderer, Coverage(radius), side, rgb), side, side};
        it = m_TintedDiscs.emplace(key, TintedDisc{std::move(e)}).first;
    }
    // A new entry starts with frame 0, so it needs this stamp too, or the next EndFrame could drop
    // it at once.
    it->second.lastUsed = m_Frame;
    const FileEntry& e = it->second.entry;
    return {e.texture.get(), e.width, e.height};
}

const std::vector<uint8_t>& TextureCache::Coverage(int radius) {
    auto it = m_Coverage.find(radius);
    if (it == m_Coverage.end()) it = m_Coverage.emplace(radius, DiscCoverage(radius)).first;
    // Map nodes do not move, so the reference survives later insertions.
    return it->second;
}

void TextureCache::EndFrame(int keepFrames) {
    ++m_Frame;
    std::erase_if(m_TintedDiscs, [&](const auto& kv) { return m_Frame - kv.second.lastUsed > uint64_t(keepFrames); });
    auto stale = [&](const Tint& t) { return m_Frame - t.lastUsed > uint64_t(keepFrames); };
    for (auto& [path, e] : m_Files) std::erase_if(e.tints, stale);
    for (auto& [image, e] : m_Images) std::erase_if(e.entry.tints, stale);
}

}  // namespace Engine::Sdl
