#pragma once

#include "engine/core/Application.h"

namespace Generic {

/// How the device says it is connected. No traffic is sent.
struct InternetChecker {
    enum class EConnection { DataNetwork, LocalAreaNetwork, Unavailable, None };

    /// Never `None`.
    static EConnection GetCurrentConnection()
    {
        switch (Engine::Application::Reachability()) {
        case Engine::EReachability::LocalNetwork: return EConnection::LocalAreaNetwork;
        case Engine::EReachability::CarrierData: return EConnection::DataNetwork;
        default: return EConnection::Unavailable;
        }
    }
};

} // namespace Generic
