/*
 * Defines the interface between the ad manager and an ad network. Calls go down through the
 * virtual methods, and results come back through the function members, which ADMgr::Init assigns
 * before it calls Init on the adapter.
 */
#pragma once

#include <functional>
#include <string>

#include "framework/GameTypes.h"
#include "services/AdData.h"

enum class BannerPosition { Top = 0, Bottom = 1 };

// The ad manager's view of an ad network. Each event holds one listener; assigning replaces it.
class AdAdapter {
public:
    enum class ActionType { IsReady = 0, LoadAd = 1, ShowAd = 2 };

    // Virtual because the manager owns its adapter through a pointer to this base.
    virtual ~AdAdapter() = default;

    std::function<void(AdData)> OnAdLoaded;
    std::function<void(AdType, std::string message, std::string description)> OnAdFailedLoaded;
    std::function<void(AdData)> OnAdDisplayed;
    std::function<void(AdData)> OnAdFailedToDisplay;
    // ADMgr assigns no listener here. Calling an empty std::function throws
    // std::bad_function_call, so an implementation has to test it before raising the event.
    std::function<void(AdData)> OnAdClicked;
    std::function<void(AdData)> OnAdClosed;
    std::function<void(AdData)> OnUserEarnedReward;
    // May be raised on another thread.
    std::function<void(AdData)> OnAdPaid;

    virtual std::string Platform() const = 0;
    virtual void Init() = 0;
    virtual bool IsReady(AdType type) = 0;
    virtual void LoadAd(AdType type) = 0;
    virtual void ShowAd(AdType type) = 0;
    virtual void CreateBanner(BannerPosition position) = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual int GetBannerHeight() = 0;
    virtual void ShowTestTool() = 0;
};
