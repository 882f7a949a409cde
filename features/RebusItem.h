#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/RebusPictureCollectionConfig.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ImageDownloader;

namespace Game {

// The collection's rules.
namespace RebusRules {
// The rows in display order: the collected ones, then the others, each half in table order.
std::vector<Config::RebusPictureCollectionConfig> DisplayOrder(const std::vector<Config::RebusPictureCollectionConfig>& rows,
                                                               const std::vector<int>& collected);
// The content host's address of a picture; none for a name that is not a plain file name.
std::optional<std::string> DownloadUrl(const Config::RebusPictureCollectionConfig& row);
}  // namespace RebusRules

// One cell of the collection browser. A collected picture comes from the level download cache,
// else the shipped "CardImage/" picture, else the content host; until one arrives the cover shows.
// Cells are reused as the list scrolls: a picture that arrives for the row the cell held before is
// dropped. Fields set in the template: m_image, m_button, m_notAcquired.
class RebusItem final : public Engine::ComponentBase<RebusItem> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    void SetUI(const Config::RebusPictureCollectionConfig& row);
    void SetImage();
    // The picture of the level download cache; null when there is none (SetImage then loads the
    // shipped one, else downloads it).
    std::shared_ptr<const Engine::Sprite> LoadLocalImage(int levelId, int version, const std::string& picture);
    // Gives back the shipped picture the cell holds, if any.
    void ReleaseResource();
    static std::string env();

    const Config::RebusPictureCollectionConfig& Row() const { return m_rebusPictureCollectionConfig; }
    const std::shared_ptr<const Engine::Sprite>& Picture() const { return m_sprite; }

    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::GameObject> m_notAcquired;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
    void Show(std::shared_ptr<const Engine::Sprite> sprite);

    Engine::AssetHandle<Engine::Sprite> m_handle;
    Config::RebusPictureCollectionConfig m_rebusPictureCollectionConfig;
    std::shared_ptr<ImageDownloader> m_imageDownloader;
    std::shared_ptr<const Engine::Sprite> m_sprite;
    // Rises with every SetUI: a load or download started for an earlier row finds it changed.
    int m_Generation = 0;
};

}  // namespace Game
