/*
 * Turns a catalogue location into a built asset. LoadAssetFile calls LoadFile, which reads the
 * file whole, as bytes or through ReadJson, and passes the content to the builder for the
 * location's type. Failure comes back as null with the reason in error, and exceptions are folded
 * into the same form. The result is a shared_ptr<void>, so the caller must know the type and cast
 * back to exactly that class. Nothing is cached here: each call reads the disk again.
 */
#include "engine/assets/AssetLoaders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/json/Json.h"
#include "engine/json/JsonInput.h"

namespace Engine::detail {
namespace {

std::optional<Json> ReadJson(const std::string& path, std::string& error, JsonKind kind = JsonKind::Asset) {
    auto text = ReadWholeFile(path, error);
    if (!text) return std::nullopt;
    auto json = JsonInput::Read(*text, kind, path);
    if (!json) {
        error = json.error;
        return std::nullopt;
    }
    return std::move(json.value);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot open the file: ") + std::strerror(errno);
        return std::nullopt;
    }
    // One read of the size the file has; a file that grows meanwhile is read to its end.
    struct stat st {};
    std::string out;
    // The extra byte lets the end be noticed without growing: a 100-byte file fills 100 of 101,
    // and the next read returns 0. A size of 0 or a failed fstat starts with 4096 instead, as some
    // special files report no size although they have content.
    out.resize(::fstat(fd, &st) == 0 && st.st_size > 0 ? size_t(st.st_size) + 1 : 4096);
    size_t used = 0;
    while (true) {
        // Reading into a full buffer would ask for 0 bytes and return 0, which looks like the end
        // of the file, so the buffer has to grow first.
        if (used == out.size()) out.resize(out.size() * 2);
        const ssize_t n = ::read(fd, out.data() + used, out.size() - used);
        // A signal interrupted the call before any data came, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The message is built before close, which may change errno.
            error = std::string("cannot read the file: ") + std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        used += size_t(n);
    }
    ::close(fd);
    // Cuts off the unused tail. An empty file yields an empty string, not nullopt.
    out.resize(used);
    return out;
}

namespace {

std::shared_ptr<void> LoadFile(const AssetCatalog& catalog, const AssetLocation& loc, std::string& error) {
    const std::string path = catalog.FullPath(loc);
    switch (loc.type) {
        case AssetType::Text: {
            auto text = ReadWholeFile(path, error);
            return text ? std::make_shared<TextAsset>(loc.address, std::move(*text)) : nullptr;
        }
        case AssetType::AudioClip: {
            auto bytes = ReadWholeFile(path, error);
            if (!bytes) return nullptr;
            return AudioClip::FromWav(loc.address, path,
                                      std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), error);
        }
        case AssetType::AudioMixer: {
            auto json = ReadJson(path, error);
            return json ? AudioMixer::FromJson(loc.address, *json, error) : nullptr;
        }
        case AssetType::AnimatorController: {
            auto json = ReadJson(path, error);
            return json ? AnimatorController::FromJson(loc.address, *json, error) : nullptr;
        }
        case AssetType::Sprite: {
            auto bytes = ReadWholeFile(path, error);
            if (!bytes) return nullptr;
            // Only the size is taken from the bytes. The sprite covers the whole picture and is
            // given the path, not the pixels.
            auto size = ReadPngSize(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
            if (!size) {
                error = "not a PNG picture";
                return nullptr;
            }
            return Sprite::FromTexture(loc.address, path, Rect(0, 0, float(size->first), float(size->second)));
        }
        case AssetType::SpriteAtlas: {
            auto json = ReadJson(path, error);
            if (!json) return nullptr;
            std::optional<std::pair<int, int>> textureSize;
            if (auto texture = SpriteAtlas::TextureOf(*json); !texture.empty() && texture.find("..") == std::string::npos) {
                // Kept apart from error, so that the final message can say that the texture failed
                // and not the atlas file itself.
                std::string why;
                auto bytes = ReadWholeFile(catalog.Root() + "/" + texture, why);
                if (!bytes) {
                    error = "its texture \"" + texture + "\": " + why;
                    return nullptr;
                }
                textureSize = ReadPngSize(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
                if (!textureSize) {
                    error = "its texture \"" + texture + "\" is not a PNG picture";
                    return nullptr;
                }
            }
            return SpriteAtlas::FromJson(loc.address, *json, catalog.Root(), textureSize, error);
        }
        case AssetType::ViewTemplate: {
            auto json = ReadJson(path, error, JsonKind::Template);
            // Nested templates are read from the same catalogue.
            auto source = [&catalog](const std::string& address, std::string& why) -> std::optional<Json> {
                // The lambda borrows the catalogue, so it is valid only while that lives. The type
                // check below keeps other assets, such as a plain text, from being nested as a
                // template.
                const AssetLocation* nested = catalog.Find(address);
                if (!nested || nested->type != AssetType::ViewTemplate) {
                    why = "no view template has that address";
                    return std::nullopt;
                }
                return ReadJson(catalog.FullPath(*nested), why, JsonKind::Template);
            };
            return json ? ViewTemplate::FromJson(loc.address, *json, error, source) : nullptr;
        }
        // Reached by Any, which names no kind of file.
        default: error = "assets of type " + std::string(AssetTypeName(loc.type)) + " cannot be loaded"; return nullptr;
    }
}

}  // namespace

std::shared_ptr<void> LoadAssetFile(const AssetCatalog& catalog, const AssetLocation& loc, std::string& error) {
    // A value of the wrong type in a file makes the JSON reader throw; that is a malformed asset,
    // and it must fail like one, or an asynchronous load would never finish.
    try {
        return LoadFile(catalog, loc, error);
    } catch (const std::exception& e) {
        error = std::string("malformed: ") + e.what();
        return nullptr;
    }
}

}  // namespace Engine::detail
