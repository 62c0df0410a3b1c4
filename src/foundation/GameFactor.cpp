/*
 * Keeps the one adjustable factor in per-game storage, so a change lasts only as long as that game
 * and a new one starts at 0.55 again.
 */
#include "foundation/GameFactor.h"

#include "engine/core/GameLocal.h"

namespace {

struct AdjustableFactors {
    float ObstacleDamageDecisionValue = 0.55F;
};

} // namespace

namespace GameFactor {

float ObstacleDamageDecisionValue()
{
    return Engine::GameLocal<AdjustableFactors>().ObstacleDamageDecisionValue;
}

void SetObstacleDamageDecisionValue(float value)
{
    Engine::GameLocal<AdjustableFactors>().ObstacleDamageDecisionValue = value;
}

const Constant* ConstantTable()
{
    return Constant::Get(ConstantTableDBIndex);
}

} // namespace GameFactor
