/*
 * Orders the collection rows, decides where a picture may be fetched from and fills one list cell
 * with it. SetUI puts the cell back to its cover and, for a collected row, calls SetImage, which
 * tries the download cache, the shipped asset and then a download. The last two finish through
 * callbacks that carry the generation number current at their start, and they reach Show only
 * while that number still matches. A tap hands the row and whatever sprite the cell holds to the
 * detail window.
 */
#include "features/RebusItem.h"

#include <algorithm>

#include "board/LevelPicture.h"
#include "engine/assets/Assets.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "features/RebusDialog.h"
#include "framework/DataMgr.h"
#include "framework/UIMgr.h"
#include "framework/image/ImageDownloader.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"

namespace Game {

// ---- rules ---------------------------------------------------------------------------------------

std::vector<Config::RebusPictureCollectionConfig> RebusRules::DisplayOrder(
    const std::vector<Config::RebusPictureCollectionConfig>& rows, const std::vector<int>& collected) {
    // Order comes from the table, not from the collected list: rows 1, 2, 3, 4 with collected {4,
    // 2} give 2, 4, 1, 3. A collected id without a row adds nothing.
    std::vector<Config::RebusPictureCollectionConfig> acquired, others;
    for (auto& row : rows) {
        const bool has = std::find(collected.begin(), collected.end(), row.Id) != collected.end();
        (has ? acquired : others).push_back(row);
    }
    acquired.insert(acquired.end(), others.begin(), others.end());
    return acquired;
}

std::optional<std::string> RebusRules::DownloadUrl(const Config::RebusPictureCollectionConfig& row) {
    // The name becomes part of an address: one that could reach another path or query is refused.
    if (!LevelPicture::IsPlainName(row.Picture)) return std::nullopt;
    return ThemePuzzleRemoteDataFetcher::PictureUrl(row.LevelId, row.LevelVersion, row.Picture);
}

// ---- the cell ------------------------------------------------------------------------------------

void RebusItem::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(m_image, *this, json, "m_image");
    context.Link(m_button, *this, json, "m_button");
    context.Link(m_notAcquired, *this, json, "m_notAcquired");
}

// Cells are clones of a template, so the copied links go through the map to refer to the clone's
// own image, button and cover.
void RebusItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_image);
    map.Remap(m_button);
    map.Remap(m_notAcquired);
}

std::string RebusItem::env() { return ThemePuzzleRemoteDataFetcher::env(); }

void RebusItem::Start() {
    if (auto* b = m_button.Get()) b->onClick.Add(Engine::Delegate<void()>::Bind<&RebusItem::OnClick>(this));
}

void RebusItem::OnDestroy() {
    // The click delegate is bound to the bare pointer, so it has to go before this object does.
    if (auto* b = m_button.Get()) b->onClick.RemoveObject(this);
    ReleaseResource();
    m_imageDownloader.reset();
}

void RebusItem::SetUI(const Config::RebusPictureCollectionConfig& row) {
    // Raised before anything is released, so a late callback of the former row finds a mismatch: a
    // load started at 4 returns without effect once the cell is at 5.
    ++m_Generation;
    ReleaseResource();
    m_imageDownloader.reset();
    m_rebusPictureCollectionConfig = row;
    // A reused cell still displays the former row's picture. It is blanked and covered here, and a
    // row that is not collected stays that way.
    if (auto* image = m_image.Get()) image->SetSprite(nullptr);
    if (auto* cover = m_notAcquired.Get()) cover->SetActive(true);
    const auto& collected = Framework::DataMgr::AcquiredRebusIds();
    if (std::find(collected.begin(), collected.end(), row.Id) != collected.end()) SetImage();
}

void RebusItem::Show(std::shared_ptr<const Engine::Sprite> sprite) {
    // Kept besides being given to the image, because OnClick passes it on to the detail window.
    m_sprite = std::move(sprite);
    if (auto* image = m_image.Get()) image->SetSprite(m_sprite);
    if (auto* cover = m_notAcquired.Get()) cover->SetActive(false);
}

std::shared_ptr<const Engine::Sprite> RebusItem::LoadLocalImage(int levelId, int version, const std::string& picture) {
    if (!LevelPicture::IsPlainName(picture)) return nullptr;
    // Level 12, version 3 and picture "cat" give the key "12/3/cat".
    const std::string key = std::to_string(levelId) + "/" + std::to_string(version) + "/" + picture;
    if (auto downloaded = ThemePuzzleRemoteDataFetcher::GetSprite(key)) return downloaded;
    return nullptr;
}

void RebusItem::SetImage() {
    const auto row = m_rebusPictureCollectionConfig;
    // Checked before any source is tried, since the name goes into a cache key, an asset path and
    // a download address.
    if (!LevelPicture::IsPlainName(row.Picture)) {
        Engine::Log::Error("rebus " + std::to_string(row.Id) + ": picture name \"" + row.Picture +
                           "\" is not a plain file name; the cover stays");
        return;
    }
    if (auto cached = LoadLocalImage(row.LevelId, row.LevelVersion, row.Picture)) {
        Show(std::move(cached));
        return;
    }
    // The Ref covers a cell destroyed while the picture is on its way, the generation a cell
    // reused for another row; the callbacks below need both.
    const int generation = m_Generation;
    Engine::Ref<RebusItem> self(this);
    const std::string shipped = "CardImage/" + row.Picture;
    // Existence settles the source: once a shipped picture is found no download starts, even if
    // loading it fails.
    if (Engine::Assets::Exists(shipped)) {
        // Stored in the member because ReleaseResource can give back only what m_handle holds.
        m_handle = Engine::Assets::LoadAsync<Engine::Sprite>(shipped);
        m_handle.Completed([self, generation](const Engine::AssetHandle<Engine::Sprite>& h) {
            auto* cell = self.Get();
            if (!cell || cell->m_Generation != generation) return;  // reused meanwhile: released there
            if (h.Succeeded()) cell->Show(h.Result());
            // A failed load ends here: the cell keeps its cover.
        });
        return;
    }
    auto url = RebusRules::DownloadUrl(row);
    if (!url) return;
    // Held in a member since the download goes on after this function returns; SetUI and OnDestroy
    // drop it.
    m_imageDownloader = std::make_shared<ImageDownloader>(3);
    const std::string name = row.Picture;
    m_imageDownloader->OnImageDownloaded().Add([self, generation, name](Engine::TexturePtr texture) {
        auto* cell = self.Get();
        // Without a texture the cover simply stays.
        if (!cell || cell->m_Generation != generation || !texture) return;
        if (auto sprite = Engine::Sprite::FromImage(name, texture, {0, 0})) cell->Show(std::move(sprite));
    });
    // Captures just the id, so it needs no check on the cell. Both handlers are added before the
    // download starts, so an early result is not missed.
    m_imageDownloader->OnErrorMessage().Add([id = row.Id](std::string why) {
        Engine::Log::Warning("rebus " + std::to_string(id) + ": " + why);
    });
    m_imageDownloader->DownloadImage(*url);
}

void RebusItem::ReleaseResource() {
    // Runs on enqueue, on reuse and on destruction, so it must bear repeated calls: blanking the
    // handle afterwards keeps it from being released twice. A cached or downloaded sprite has no
    // handle here and is merely let go.
    if (m_handle.IsValid()) Engine::Assets::Release(m_handle);
    m_handle = {};
    m_sprite.reset();
}

void RebusItem::OnClick() {
    // The sprite is null for a row not collected or still loading, which the detail window
    // accepts.
    Framework::UIMgr::Open<RebusDetailDialogWindow>(m_rebusPictureCollectionConfig, m_sprite);
}

}  // namespace Game
