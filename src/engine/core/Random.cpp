#include "engine/core/Random.h"

#include "engine/core/GameLocal.h"
#include "engine/core/Host.h"

#include <random>

namespace Engine::Random {
namespace {

/// The standard fixes this generator's output but not that of its distributions, so the ranges are mapped by hand.
struct Generator {
    std::mt19937_64 next{CurrentHost().seed};
};

} // namespace

int Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(GameLocal<Generator>().next() % span));
}

float Range(float min, float max)
{
    constexpr int STEPS = 1 << 24;
    return Lerp(min, max, static_cast<float>(Range(0, STEPS + 1)) / STEPS);
}

} // namespace Engine::Random
