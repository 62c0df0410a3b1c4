#include "engine/core/GameLocal.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()>& ShutdownSteps()
{
    static std::vector<void (*)()> steps;
    return steps;
}

} // namespace

void AtShutdown(void (*release)())
{
    ShutdownSteps().push_back(release);
}

void ReleaseGameLocals()
{
    // A destructor may bring an already released local back, so the list can grow while it is emptied.
    auto& steps = ShutdownSteps();
    while (!steps.empty()) {
        const auto release = steps.back();
        steps.pop_back();
        release();
    }
}

} // namespace Engine
