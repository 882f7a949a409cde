/*
 * Reads the contact, policy and server addresses from the build's settings at each call, so none
 * is held here.
 */
#include "framework/Const.h"

#include "framework/CommonUtil.h"
#include "platform/Settings.h"

namespace Framework {

std::string Const::APP_EMAIL() { return Platform::Settings::Get("SupportEmail"); }
std::string Const::WORD_EMAIL() { return Platform::Settings::Get("WordReportEmail"); }
std::string Const::PrivacyUrl() { return Platform::Settings::Get("PrivacyUrl"); }
std::string Const::FBLoginUrl() { return Platform::Settings::Get("FanPageUrl"); }

std::string Const::ServerUrl() {
    // Either condition alone selects the test server; the device check runs only when the debug
    // check is false.
    bool test = CommonUtil::IsDebug(true) || CommonUtil::IsTestDevices();
    return Platform::Settings::Get(test ? "GameServer.TestUrl" : "GameServer.ReleaseUrl");
}

}  // namespace Framework
