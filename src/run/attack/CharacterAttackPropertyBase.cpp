/*
 * Ties an attack style to the current battle ship and gives that ship's object a bullet
 * controller. Init must come first, since the other methods and Ship() use the two references it
 * sets.
 */
#include "run/attack/CharacterAttackPropertyBase.h"

#include "run/bullets/BulletController.h"
#include "run/flow/GameController.h"
#include "run/ship/CharacterInGame.h"

void CharacterAttackPropertyBase::Init()
{
    _charModel = GameController::Instance().BattleShip();
    _bulletController = _charModel->Object().Add<BulletController>();
    _bulletController->Init();
}

void CharacterAttackPropertyBase::MakePreAllocBullet(const std::string& path) const
{
    _bulletController->MakePreAllocBullet(path);
}

void CharacterAttackPropertyBase::ReleaseAllBullet() const
{
    _bulletController->MakeAllBulletRelease();
}
