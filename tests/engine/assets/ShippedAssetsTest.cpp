#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "framework/Main.h"

using namespace Engine;

// Every asset the game ships loads: a broken template, controller, atlas, mixer, sound or picture
// fails here with its address and the reason, before any window test trips over it.
TEST(ShippedAssets, EveryAssetUnderTheRealRootLoads) {
    auto clock = std::make_shared<ManualClock>();
    Time::SetClock(clock);
    Log::SetEcho(false);
    // The shipped templates carry the game's own components too.
    Game::RegisterGameComponents();
    Assets::SetRoot(CLUEWAY_SOURCE_DIR "/assets");
    Assets::SetLatencyFrames(0);
    auto init = Assets::Initialize();
    ASSERT_TRUE(init.IsDone());
    ASSERT_TRUE(init.Result()) << "the shipped catalogue is broken (see the log)";
    for (const auto& loc : Assets::Catalog()->All()) {
        SCOPED_TRACE(loc.address);
        std::string error;
        std::shared_ptr<void> asset;
        switch (loc.type) {
            case AssetType::ViewTemplate: asset = Assets::LoadNow<ViewTemplate>(loc.address, &error); break;
            case AssetType::AnimatorController: asset = Assets::LoadNow<AnimatorController>(loc.address, &error); break;
            case AssetType::SpriteAtlas: asset = Assets::LoadNow<SpriteAtlas>(loc.address, &error); break;
            case AssetType::AudioMixer: asset = Assets::LoadNow<AudioMixer>(loc.address, &error); break;
            case AssetType::AudioClip: asset = Assets::LoadNow<AudioClip>(loc.address, &error); break;
            case AssetType::Sprite: asset = Assets::LoadNow<Sprite>(loc.address, &error); break;
            default: asset = Assets::LoadNow<TextAsset>(loc.address, &error); break;
        }
        EXPECT_TRUE(asset) << loc.file << ": " << error;
    }
}
