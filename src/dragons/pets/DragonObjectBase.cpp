/*
 * Wraps the animator and rotator that dragon models share. Awake looks both up, and TriggerIdle
 * and AllowSpinning use them unchecked, so it must run first; a subclass that overrides Awake has
 * to call this one.
 */
#include "dragons/pets/DragonObjectBase.h"

#include "engine/animation/Animator.h"
#include "run/behaviours/TouchObjectRotator.h"

void DragonObjectBase::Awake()
{
    _animator = Object().GetInChildren<Animator>();
    _touchObjectRotator = Object().Get<TouchObjectRotator>();
}

void DragonObjectBase::AttachTo(SceneObject& parent)
{
    Object().SetParent(&parent, EKeep::LocalPose);
    Object().SetLocalRotation(NO_ROTATION).SetLocalPosition(Vec3(0)).SetLocalScale(Vec3(1));
}

void DragonObjectBase::TriggerIdle()
{
    _animator->SetTrigger(ANITRIGGER_IDLE);
}

void DragonObjectBase::AllowSpinning(bool allowed)
{
    _touchObjectRotator->Enabled = allowed;
}
