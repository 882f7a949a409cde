#include "engine/assets/AssetLoaders.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/json/Json.h"

namespace Engine::detail {
namespace {

std::optional<Json> ReadJson(const std::string& path, std::string& error) {
    auto text = ReadWholeFile(path, error);
    if (!text) return std::nullopt;
    auto json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return json;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::string("cannot open the file: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

std::shared_ptr<void> LoadAssetFile(const AssetCatalog& catalog, const AssetLocation& loc, std::string& error) {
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
        default: error = "assets of type " + std::string(AssetTypeName(loc.type)) + " cannot be loaded"; return nullptr;
    }
}

}  // namespace Engine::detail
