#pragma once

#include "services/login/LoginManager.h"

namespace Generic {

/// For a platform that signs the player in by itself: there is no choice to keep, and so nothing to ask.
class GameCenterLoginManager : public LoginManager {
public:
    std::string_view LoginEnabledKey() const override { return {}; }
};

/// Where there is no service at all there is no choice either.
using LoginManagerMock = GameCenterLoginManager;

} // namespace Generic
