#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "framework/ViewConst.h"

namespace VC = Framework::ViewConst;

// Every constant names an address the asset catalogue holds (tools/gen_viewconst is re-run when
// assets are renamed or removed).
TEST(ViewConst, EveryConstantNamesAnAsset) {
    std::string error;
    auto catalog = Engine::AssetCatalog::Scan(CLUEWAY_ASSET_ROOT, error);
    ASSERT_TRUE(catalog) << error;
    for (const char* address : VC::All) EXPECT_TRUE(catalog->Find(address)) << address;
    EXPECT_STREQ(VC::Config_android_adconfig_a_json, "Config/android_adconfig_a.json");
    EXPECT_STREQ(VC::Sound_Mixer, "Sound/Mixer");
}
