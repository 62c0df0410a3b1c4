#pragma once

#include "services/sdk/IAdsSdk.h"
#include "services/sdk/IAnalyticsSdk.h"
#include "services/sdk/IAttributionSdk.h"
#include "services/sdk/IGameServiceSdk.h"
#include "services/sdk/ISocialSdk.h"

/// The SDKs of the outside services, reached as `GameLocal<OutsideServices>()`. They are borrowed from the platform,
/// which sets all five before the first scene loads and takes them back after the last frame.
struct OutsideServices {
    Sdk::IAdsSdk* ads = nullptr;
    Sdk::IGameServiceSdk* gameService = nullptr;
    Sdk::IAnalyticsSdk* analytics = nullptr;
    Sdk::IAttributionSdk* attribution = nullptr;
    Sdk::ISocialSdk* social = nullptr;
};
