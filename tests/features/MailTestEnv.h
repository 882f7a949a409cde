/*
 * Puts mail documents into the fake cloud, runs the game's own fetch over them and reads the
 * outcome back from the mail system, the saved statuses or the cloud. A test plants mail with
 * PutPlayer or PutSystem, calls Start or Fetch, then checks Listed, CloudStatus or the coins from
 * ClaimAllRewards. The mail system is a singleton shared by these helpers, so Start empties its
 * list before each fetch.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/runtime/Time.h"
#include "features/EmailDataMgr.h"
#include "features/EmailSystem.h"
#include "framework/PrefUtil.h"
#include "framework/SystemManager.h"
#include "tests/features/RewardTestEnv.h"

// The reward dialog's setting with a device user id and mail in the in-memory cloud store.
class MailTestEnv : public RewardTestEnv {
protected:
    static constexpr const char* kUser = "player-1";
    static constexpr const char* kPlayer = "EmailPlayer/player-1/list";
    static constexpr const char* kSystem = "EmailSystem/android/1.1.9";

    void SetUp() override {
        RewardTestEnv::SetUp();
        // A fatal assertion inside the base setup only returns from that function, so without this
        // check the systems would start on a half-built environment.
        if (HasFatalFailure()) return;
        Game::SystemManager::Init();
    }
    // The id must equal the middle segment of kPlayer; if only one of them changes, PutPlayer and
    // CloudStatus work on another user's list.
    void InstallStore() override { Framework::PrefUtil::SetString("PlatformUtil.userID", kUser); }

    static Engine::Json Mail(const std::string& title, int64_t stime, int status = 1,
                             std::vector<std::pair<int, int>> items = {}) {
        Engine::Json enclosure = Engine::Json::array();
        for (auto [id, n] : items) enclosure.push_back({{"itemId", id}, {"number", n}});
        // The title doubles as emailId, so two mails with one title share a key in the cloud. The
        // end time lies 3 * 86400 + 3600 = 262800 seconds ahead; the hour on top keeps the whole
        // days left at 3 while a test runs.
        return {{"bodys", "Body of " + title}, {"emailId", title}, {"enclosure", enclosure},
                {"etime", Engine::Time::UtcNow().ToUnixMilliseconds() / 1000 + 3 * 86400 + 3600}, {"sender", "The team"}, {"stime", stime},
                {"title", title},         {"status", status}};
    }
    void PutPlayer(const Engine::Json& mail) { fakes.cloud->Put(kPlayer, mail["emailId"].get<std::string>(), mail); }
    void PutSystem(const Engine::Json& mail) { fakes.cloud->Put(kSystem, mail["emailId"].get<std::string>(), mail); }
    int CloudStatus(const std::string& id) {
        auto doc = fakes.cloud->Peek(kPlayer, id);
        // A missing document and a document without a status both give -1.
        return doc ? doc->value("status", -1) : -1;
    }

    std::shared_ptr<EmailList> Fetch() {
        auto task = EmailDataMgr::GetEmailDataFromServer();
        RunUntilDone(task);
        return task.Result();
    }
    // The start-up fetch into the mail system (a restart reads the cloud and the device again).
    void Start() {
        EmailSystem::Instance().emailList = nullptr;
        auto task = EmailSystem::Instance().RequestEmailInfo();
        RunUntilDone(task);
    }
    // Null means either that no list has been fetched or that the list lacks this id.
    static EmailPtr Listed(const std::string& id) {
        auto& list = EmailSystem::Instance().emailList;
        if (!list) return nullptr;
        for (auto& m : list->GetAllEmails())
            if (m->emailId == id) return m;
        return nullptr;
    }
    static std::vector<std::string> Ids(const EmailVec& mails) {
        std::vector<std::string> ids;
        for (auto& m : mails) ids.push_back(m->emailId);
        return ids;
    }
    // Returns the saved map itself, not a copy, so a test can plant or erase statuses.
    static std::map<std::string, Email>& StoredStatuses() { return Framework::DataMgr::localData->localSysEmail.Mutable(); }

    // Claims every open reward dialog until none is left; the coins they granted.
    int ClaimAllRewards() {
        int before = Count(EItemType::Coin);
        // Ten rounds at most, so a dialog that refuses to close ends the loop instead of hanging
        // the test.
        for (int guard = 0; guard < 10 && OpenDialogs() > 0; ++guard) {
            Frames(10);
            auto dialogs = Dialogs();
            // A dialog with no transform or one already claimed is not claimed again; the round
            // then only waits for the number of open dialogs to fall.
            if (!dialogs.empty() && dialogs[0]->transform() && !dialogs[0]->claimed()) Claim(dialogs[0]);
            RunUntil([&] { return OpenDialogs() < int(dialogs.size()); }, 6);
        }
        return Count(EItemType::Coin) - before;
    }
};
