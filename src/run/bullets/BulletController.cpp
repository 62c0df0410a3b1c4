/*
 * Lends bullets from a pool and lists those in flight. A bullet joins the list when it is launched
 * and leaves it on a hit or beyond the view, going back to the pool for a later shot. Init must
 * run before any bullet is made.
 */
#include "run/bullets/BulletController.h"

#include "run/flow/GameController.h"
#include "run/ship/CharacterInGame.h"

void BulletController::Init()
{
    _objectPool.Initialize();
    BulletRoot = FrameWork::GetPoolTrans();
}

void BulletController::MakePreAllocBullet(const std::string& path)
{
    constexpr float SECONDS_OF_FIRE = 2;
    ReleaseBulletsInFlight();
    // A rate of 3.7 gives 7.4, cut to 7 bullets. All are held until the last is made, and only
    // then go back to the pool together.
    const int count = Truncate<int>(GameController::Instance().BattleShip()->MakingBulletSpeed() * SECONDS_OF_FIRE);
    for (int made = 0; made < count; ++made) {
        if (Bullet* bullet = _objectPool.Create(path))
            AllBulletList.push_back(bullet);
    }
    ReleaseBulletsInFlight();
}

void BulletController::MakeNewBullet(Vec3 initPosition, Quat initRotation, Vec3 moveDirection, const std::string& path,
                                     const std::function<float()>& speedFunc, const std::function<int()>& attackFunc)
{
    Bullet* bullet = _objectPool.Create(path);
    if (!bullet)
        return;
    // Normalising makes the speed independent of the direction's length; the direction must not be
    // zero.
    const Vec3 velocity = glm::normalize(moveDirection) * speedFunc();
    bullet->Launch({initPosition.x, BULLET_HEIGHT, initPosition.z}, initRotation, velocity, attackFunc());
    AllBulletList.push_back(bullet);
}

void BulletController::ReleaseBullet(Bullet& bullet)
{
    // A bullet that is no longer listed is left alone, so it cannot enter the pool twice.
    const auto inFlight = std::ranges::find(AllBulletList, &bullet);
    if (inFlight == AllBulletList.end())
        return;
    AllBulletList.erase(inFlight);
    _objectPool.Release(bullet);
}

void BulletController::MakeAllBulletRelease()
{
    ReleaseBulletsInFlight();
    _objectPool.Destroy();
}

void BulletController::FixedUpdate()
{
    // Backwards, because a released bullet leaves the list.
    for (std::size_t index = AllBulletList.size(); index-- > 0;) {
        Bullet& bullet = *AllBulletList[index];
        if (bullet.IsOutOfView())
            ReleaseBullet(bullet);
        else
            bullet.DisarmInTopBand();
    }
}

void BulletController::ReleaseBulletsInFlight()
{
    // Goes to the pool directly, because ReleaseBullet would erase from the list during this loop.
    for (Bullet* bullet : AllBulletList)
        _objectPool.Release(*bullet);
    AllBulletList.clear();
}
