#pragma once

#include <cstdint>

namespace Bench {

/// How often this thread has called operator new.
std::int64_t AllocationCount();

} // namespace Bench
