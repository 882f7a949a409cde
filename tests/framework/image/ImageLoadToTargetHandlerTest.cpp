/*
 * Checks the component that loads a picture and puts it on a UI target. LoadImage looks in the
 * shared ImageCacheManager first and goes to the network on a miss; its callback tells at once
 * whether the picture was ready, while a downloaded one appears on the target later. The fixture
 * gives each test its own data folder, a local server that returns one fixed picture, and an
 * object carrying both an Image and the handler.
 */
#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "engine/image/ImageCodec.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/AppPaths.h"
#include "framework/image/ImageCacheManager.h"
#include "framework/image/ImageLoadToTargetHandler.h"
#include "support/HttpTestServer.h"

using TestSupport::HttpTestServer;
using TestSupport::TickUntil;
using Target = ImageLoadToTargetHandler::ImageTargetType;

namespace {

class ImageLoadToTargetHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
        // The cache folder is made beneath this path, so set it before the handler loads anything.
        Framework::AppPaths::SetPersistentDataPath(dir.Path());
        auto* go = Engine::GameObject::Create("Picture");
        image = go->AddComponent<Engine::Image>();
        handler = go->AddComponent<ImageLoadToTargetHandler>();
    }
    TempDir dir;
    // Any path gets the same 6 by 4 picture, so tests tell requests apart by count and cache key.
    HttpTestServer server{[](const HttpTestServer::Request&) {
        auto png = Engine::ImageCodec::EncodePng(Engine::Texture2D(6, 4));
        return HttpTestServer::Response::Text(200, std::string(png.begin(), png.end()), "image/png");
    }};
    Engine::Image* image = nullptr;
    ImageLoadToTargetHandler* handler = nullptr;
};

}  // namespace

TEST_F(ImageLoadToTargetHandlerTest, ANetworkPictureIsShownLaterAndReportedFalseAtOnce) {
    handler->uiImageTarget = image;
    std::vector<bool> told;
    handler->LoadImage(server.Url("/p.png"), "pkey", [&](bool ok) { told.push_back(ok); });
    // The callback has already run with false when LoadImage returns. It is not called again when
    // the picture arrives, as the list of two answers further down shows.
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_TRUE(std::filesystem::is_directory(dir / "ImageStorage"));
    ASSERT_TRUE(TickUntil([&] { return image->GetSprite() != nullptr; }));
    EXPECT_TRUE(handler->Succeeded());
    EXPECT_EQ(image->GetSprite()->Size(), Engine::Vector2(6, 4));
    // The sprite names the stored file, which is found by the cache key and not by the URL.
    EXPECT_EQ(image->GetSprite()->TexturePath(), (dir / "ImageStorage" / "pkey").string());

    // Now cached: shown within the first step and reported true.
    image->SetSprite(nullptr);
    handler->LoadImage(server.Url("/p.png"), "pkey", [&](bool ok) { told.push_back(ok); });
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ImageLoadToTargetHandlerTest, UnassignedTargetsFailAndUnknownTypesReportFalse) {
    struct Case {
        Target type;
        const char* message;
    };
    // A missing target throws std::logic_error before any loading, with a message that names the
    // kind of target.
    for (auto c : {Case{Target::UI_Image, "UI Image target is not assigned."},
                   Case{Target::UI_RawImage, "UI RawImage target is not assigned."},
                   Case{Target::Renderer, "Renderer target is not assigned."}}) {
        handler->targetType = c.type;
        try {
            handler->LoadImage("http://x/", "k", nullptr);
            ADD_FAILURE() << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A value outside the three handled kinds does not throw. It reports false and sends no
    // request; told starts as true so that the report is visible.
    handler->targetType = Target(5);
    bool told = true;
    handler->LoadImage(server.Url("/p.png"), "k", [&](bool ok) { told = ok; });
    EXPECT_FALSE(told);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ImageLoadToTargetHandlerTest, RawImageTargetsReceiveTheTexture) {
    handler->targetType = Target::UI_RawImage;
    // The raw target takes an ordinary Image component here, and the texture is passed on through
    // onTexture rather than set as a sprite.
    handler->uiRawImageTarget = image;
    Engine::TexturePtr got;
    handler->onTexture = [&](Engine::Component* target, Engine::TexturePtr t) {
        EXPECT_EQ(target, image);
        got = t;
    };
    // Put in the memory cache first, so the load finishes inside the call and the URL is not
    // fetched.
    ImageCacheManager::Instance().GetMemoryCache()->Set("raw", std::make_shared<Engine::Texture2D>(2, 2));
    bool told = false;
    handler->LoadImage("http://unused/", "raw", [&](bool ok) { told = ok; });
    EXPECT_TRUE(told);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Width(), 2);
    // Clears the shared manager's cache, not just something held by this handler.
    handler->ClearCache();
    EXPECT_FALSE(ImageCacheManager::Instance().GetMemoryCache()->Contains("raw"));
}
