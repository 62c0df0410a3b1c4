#pragma once

#include "engine/core/Application.h"
#include "foundation/utility/Extension.h"

#include <functional>

/// Takes the developer's variant of a step in a developer build, and the players' otherwise. Either may be unset.
namespace DevVsService {

inline void Do(const std::function<void()>& dev, const std::function<void()>& service = {})
{
    Generic::Extension::SafeInvoke(Engine::Application::IsDeveloperBuild() ? dev : service);
}

/// An unset variant gives M's default value.
template <typename M>
M Get(const std::function<M()>& dev, const std::function<M()>& service)
{
    const std::function<M()>& variant = Engine::Application::IsDeveloperBuild() ? dev : service;
    return variant ? variant() : M{};
}

} // namespace DevVsService
