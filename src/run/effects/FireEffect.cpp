/*
 * Parents each flash to the shared pool transform after loading it.
 */
#include "run/effects/FireEffect.h"

#include "foundation/pools/PooledObjectFactory.h"

void FireEffect::Load(EFireEffect type)
{
    PoolableComponent::Load(type);
    Object().SetParent(&FrameWork::GetPoolTrans());
}
