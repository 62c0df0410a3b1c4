/*
 * Drives one dragon through its states, with the save deciding whether it is owned. Every state is
 * entered through Enter, which first undoes the last one, so whatever belongs to the new state is
 * switched on afterwards. Tapping a sleeper and paying with points both end in Unlock, which
 * changes the save and tells the listener; Update then notices the ownership and wakes the
 * sleeper. In a run, a routine times the shots and hands them to the BulletController.
 */
#include "dragons/pets/DragonObject.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "foundation/GameFactor.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/utility/Extension.h"
#include "foundation/utility/Helper.h"
#include "run/bullets/BulletController.h"
#include "run/flow/GameController.h"
#include "screens/ScreenHelpers.h"
#include "screens/popups/PopupController.h"
#include "screens/shop/Points.h"
#include "services/statistics/StatisticsToolManager.h"

#include <fmt/format.h>

DragonObject::DragonObject(Wiring wiring) : _looks(std::move(wiring.looks)), _firePoint(wiring.firePoint) {}

void DragonObject::Awake()
{
    DragonObjectBase::Awake();
    _collider = Object().FindInChildren<BoxCollider>();
    _looks.HideLevelUpEffect();
}

void DragonObject::Initialize(const Dragon& row)
{
    // The id comes first, since the property's table and save data are looked up for this dragon.
    // Clear uses the rotator that Awake finds, so Awake must have run before this.
    _dragonProperty.DragonDBIndex = row.TID;
    _bulletPrefab = "Obj/Bullet/" + row.ShotNormalPrefab;
    _criticalBulletPrefab = "Obj/Bullet/" + row.ShotCriticalPrefab;
    Object().SetName(fmt::format("Dragon_{}", row.TID));
    Clear();
}

void DragonObject::Update()
{
    // The level is polled every frame, so a level gained anywhere shows without a notification.
    _looks.UpdateLevelVisual(
        DragonLooks::GetVisualLevelIndex(_dragonProperty.Table(), _dragonProperty.Data().GetLevel()));
    // Unlock doesn't touch the state, so this is where a sleeper that has become owned wakes up.
    // Coming before the tap check, it keeps a tap in the same frame from reaching a dragon that is
    // now idle.
    if (_status == EStatus::Sleeping && _dragonProperty.IsOnwed())
        Idle();
    if (_status == EStatus::Sleeping && IsTapped())
        Own();
}

void DragonObject::Clear()
{
    _status = EStatus::None;
    _looks.HideLevelUpEffect();
    AllowSpinning(false);
    EndShooting();
    Object().SetLocalRotation(NO_ROTATION);
}

void DragonObject::Enter(EStatus status)
{
    // Clear sets the state to None and stops spinning and shooting, so the new state must be set
    // after it. Preview and Run likewise add their own parts only once Enter has returned.
    Clear();
    _status = status;
    // A dead dragon gets no idle trigger.
    if (status != EStatus::Dead)
        TriggerIdle();
}

void DragonObject::MakeDefaultState()
{
    _looks.HideLevelUpEffect();
    Object().SetActive(_dragonProperty.IsVisiable());
    if (_dragonProperty.IsOnwed())
        Idle();
    else
        Sleep();
}

void DragonObject::Idle()
{
    // A dragon that isn't visible keeps the state it had.
    if (!_dragonProperty.IsVisiable())
        return;
    Enter(EStatus::Idle);
    Log::Info("Idle : Dragon {0}", _dragonProperty.DragonDBIndex);
}

void DragonObject::Sleep()
{
    if (!_dragonProperty.IsVisiable())
        return;
    Enter(EStatus::Sleeping);
    Log::Info("Sleep : Dragon {0}", _dragonProperty.DragonDBIndex);
}

void DragonObject::Preview()
{
    Enter(EStatus::Preview);
    AllowSpinning(true);
}

void DragonObject::Run(BulletController& bulletController)
{
    if (!_dragonProperty.IsOnwed())
        return;
    Enter(EStatus::Running);
    // Must be set before StartShooting, which does nothing without a controller.
    _bulletController = bulletController;
    Log::Info("Run : Dragon {0}", _dragonProperty.DragonDBIndex);
    StartShooting();
}

void DragonObject::Die()
{
    if (_dragonProperty.IsOnwed())
        Enter(EStatus::Dead);
}

bool DragonObject::IsTapped()
{
    // A popup is gone by the time its button's release gets here, so that tap is known only by its press.
    const Vec2 pointer = Input::PointerPosition();
    // Remembered from press to release, which usually fall in different frames.
    if (Input::PointerPressed())
        _pressBeganOnWidget = !Generic::Helper::IsValidTouch(pointer);
    // A tap counts on release, and only if both press and release were off the widgets. The ray is
    // cast last, so it costs nothing in other frames.
    if (!_collider || !Input::PointerReleased() || _pressBeganOnWidget || !Generic::Helper::IsValidTouch(pointer))
        return false;
    const Camera* camera = Camera::Main();
    return camera && _collider->Raycast(camera->ScreenPointToRay(pointer));
}

void DragonObject::Own()
{
    if (_dragonProperty.IsOnwed())
        return;
    // When the sleep is over, the dragon is unlocked by the popup's callback and not here, so it
    // stays asleep until then.
    if (_dragonProperty.Data().IsTimeToWakeUp())
        PopupController::Instance().Tell("UI_TEXT_DRAGON_GET", [this] { Unlock(); });
    else
        PopupController::Instance().Tell("UI_TEXT_DRAGON_TOUCHINFO");
}

void DragonObject::Unlock()
{
    GameSaveLoadManager::Instance().UnlockDragon(_dragonProperty.DragonDBIndex);
    // The save is changed first, so a listener that rereads the dragon finds it owned.
    Generic::Extension::SafeInvoke(OnUpdatedData());
}

std::string DragonObject::PayWithPointButtonText() const
{
    return fmt::format("{0}\n{1}", Screens::Localised("UI_TEXT_DRAGON_BUY_DRAGON_GAMEPOINT"),
                       Screens::PriceText(PricePoint()));
}

IDragonUIData::Action DragonObject::PayWithPointAction()
{
    return [this] { PayWithPoint(); };
}

/// The dragon and its price reach the save in the same frame, and so together; the popup only brings the news.
void DragonObject::PayWithPoint()
{
    // Checked again at the click, so a second press after the purchase neither charges nor counts
    // twice.
    if (_dragonProperty.IsOnwed() || !Points::CanAfford(PricePoint()))
        return;
    StatisticsToolManager::Instance().UpdatePlayStatistics(EEventKey::UnlockDragonWithPoint,
                                                           _dragonProperty.DragonDBIndex, true);
    Unlock();
    // The price goes in as a negative change: a dragon costing 500 adds -500 to the accumulated
    // score.
    GameController::Instance().UpdateAccumScoreInLobby(-PricePoint());
    PopupController::Instance().Tell("UI_TEXT_DRAGON_GET");
}

void DragonObject::StartShooting()
{
    // Ending the earlier routine first keeps a second call from doubling the rate of fire.
    EndShooting();
    if (_dragonProperty.IsOnwed() && _bulletController)
        _shootingRoutine = StartRoutine(Shoot());
}

/// The time left over from a shot is dropped, so no frame fires twice.
Routine DragonObject::Shoot()
{
    for (float elapsedTime = 0;;) {
        co_await NextFrame();
        elapsedTime += Time::Delta();
        // The interval is read anew each frame, so a change applies to the shot under way. With an
        // interval of 0.5 s and frames of 0.2 s, the sum runs 0.2, 0.4, 0.6 and the third frame
        // fires.
        if (elapsedTime >= _dragonProperty.BulletMakingTime()) {
            elapsedTime = 0;
            MakeBullet();
        }
    }
}

/// A critical shot only looks the part: every dragon bullet carries the same factor.
void DragonObject::MakeBullet()
{
    const bool isCritical = Generic::Helper::IsSuccessPercent(_dragonProperty.CriticalPercent());
    // Speed and damage are passed as functions that read the dragon's property when called, not as
    // values fixed here.
    const auto speed = [this] { return _dragonProperty.BulletSpeed(); };
    const auto damage = [this] {
        // Truncated after weighing: an attack of 15 with a factor of 1.5 gives 22.5, and so 22.
        return Truncate<int>(static_cast<float>(_dragonProperty.AttackDamage()) * GameFactor::CriticalWeighing);
    };
    _bulletController->MakeNewBullet(_firePoint->Position(), NO_ROTATION, FORWARD,
                                     isCritical ? _criticalBulletPrefab : _bulletPrefab, speed, damage);
}
