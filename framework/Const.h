#pragma once

#include <string>

namespace Framework {

// Application constants.
class Const {
public:
    static constexpr const char* iOSVersion = "1.0.0";
    static constexpr const char* AndroidVersion = "1.1.9";
    static constexpr const char* Android = "Android";
    static constexpr const char* iOS = "iOS";
    static constexpr const char* LevelDBName = "Level";
    static constexpr const char* MainLevelDBName = "Main";
    static constexpr const char* DailyLevelDBName = "Daily";
    static constexpr const char* VersionKey = "version";
    static constexpr const char* DataKey = "Data";
    static constexpr int FirstFBLoginReward = 200;
    static constexpr int BeeGuideLevel = 2;
    static constexpr int SubsidyLevel = 2;
    static constexpr int FingerUnlockLevel = 0;
    static constexpr int BulbUnlockLevel = 4;
    static constexpr int LightningUnlockLevel = 7;
    static constexpr int ShopGuideLevel = 3;
    static constexpr int FingerGuideLevel = 1;
    static constexpr int BulbGuideLevel = 4;
    static constexpr int LightningGuideLevel = 7;
    // Minutes of free bees after the returning-player gift, and free bees per level in that time.
    static constexpr int Timelimit8bee = 30;
    static constexpr int Timelimit8beeFreeCount = 3;
    // Hours in which the pre-level bee offer stays off.
    static constexpr int TimeCBBee = 12;
    static constexpr int DailyGuideLevel = 2;
    static constexpr int IngameRewardVideoFrequency = 3;

    // The application version.
    static constexpr const char* Version = AndroidVersion;
    static constexpr const char* Platform = Android;

    // Addresses supplied with the build (settings).
    static std::string APP_EMAIL();
    static std::string WORD_EMAIL();
    static std::string PrivacyUrl();
    static std::string FBLoginUrl();
    // The test game server for debug builds (whatever the force-release flag says) and test
    // devices, the release server otherwise.
    static std::string ServerUrl();
};

}  // namespace Framework
