/*
 * Keeps the overlay inactive until a flash; Init must come first, since it caches the animator.
 */
#include "run/effects/InGameSceneEffectUI.h"

#include "engine/animation/Animator.h"

void InGameSceneEffectUI::Init()
{
    Object().SetActive(false);
    _animator = Object().Get<Animator>();
}

void InGameSceneEffectUI::StartExterminationScreenEffect()
{
    Object().SetActive(true);
    _animator->SetTrigger(FLASH_TRIGGER);
}
