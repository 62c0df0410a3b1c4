#pragma once

/// The game's one source of chance; the same seed gives the same draws on every machine.
namespace Engine::Random {

/// Uniform in [min, maxExclusive); `min` when the range is empty.
int Range(int min, int maxExclusive);
/// Uniform in [min, max].
float Range(float min, float max);

} // namespace Engine::Random
