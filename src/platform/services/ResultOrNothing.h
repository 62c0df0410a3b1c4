#pragma once

#include "engine/core/Log.h"

#include <system_error>

namespace Platform {

/// Runs a file operation, and turns its failure into a line on stderr and a false or empty result.
template <class Operation>
auto ResultOrNothing(const Operation& operation) -> decltype(operation())
{
    try {
        return operation();
    } catch (const std::system_error& error) {
        Engine::Log::Report(error.what());
        return {};
    }
}

} // namespace Platform
