#pragma once

#include "services/login/LoginManager.h"

namespace Generic {

/// The login manager in use, which keeps the player's choice in the settings.
class PGSLoginManager : public LoginManager {
public:
    static constexpr std::string_view KEY_PREF_LOGINENABLED = "PGSLoginState_LoginEnabled";

    std::string_view LoginEnabledKey() const override { return KEY_PREF_LOGINENABLED; }
};

} // namespace Generic
