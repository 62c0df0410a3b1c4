#pragma once

#include "engine/core/Application.h"
#include "engine/core/Pinned.h"

#include <memory>
#include <string>

namespace Platform {

/// What can be made to fail.
enum class EService { Network, Ads, SignIn, Analytics };

/// The outside services as this machine provides them: they keep their data in the data folder and send nothing over
/// the network. Construct it after the Runtime and destroy it before. Main thread only.
class LocalServices : Engine::Pinned {
public:
    explicit LocalServices(const std::string& dataFolderPath);
    ~LocalServices();

    /// Fills `OutsideServices` and joins the frame. Call it before the first scene loads.
    void Install();

    /// All work until told otherwise, and each fails by itself. It may be called before `Install`.
    void SetWorking(EService service, bool working);
    Engine::EReachability Reachability() const;

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

} // namespace Platform
