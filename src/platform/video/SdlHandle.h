#pragma once

#include <memory>

namespace Platform {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns what SDL handed out, and gives it back through `Release`.
template <class T, auto Release>
using SdlHandle = std::unique_ptr<T, Releaser<Release>>;

} // namespace Platform
