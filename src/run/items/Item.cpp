/*
 * Scrolls a pick-up down the field at the obstacles' speed until the ship touches it or its far
 * edge drops to the recycle height. Both ends go through ItemController, which takes it off its
 * list and returns it to the pool.
 */
#include "run/items/Item.h"

#include "engine/physics/BoxCollider.h"
#include "foundation/GameFactor.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/camera/CameraHandler.h"
#include "run/flow/GameController.h"
#include "run/ground/Background.h"
#include "run/items/ItemController.h"
#include "run/ship/CharacterInGame.h"

void Item::Load(EItem type)
{
    constexpr float RECYCLE_VIEW_HEIGHT = -0.5F;
    PoolableComponent::Load(type);
    Object().SetParent(&FrameWork::GetPoolTrans());
    // MaxZ counts on this scale when it adds half of ItemSize to the centre.
    Object().SetLocalScale(Vec3(GameFactor::ItemSize));

    const CameraHandler& camera = GameController::Instance().GetCameraHandler();
    _obstacleDisableDecisionHeight =
        camera.GetWorldPosLocatedInMiddleCenterAboutViewportRatioHeight(RECYCLE_VIEW_HEIGHT).z;
}

float Item::MaxZ() const
{
    return Object().LocalPosition().z + GameFactor::ItemSize * 0.5F;
}

void Item::Update()
{
    const GameController& game = GameController::Instance();
    if (game.GameEndingFlag())
        return;
    Object().SetLocalPosition(Object().LocalPosition() -
                              FORWARD * (game.BackGround().GetObstacleSpeed() * Time::Delta()));
    if (MaxZ() <= _obstacleDisableDecisionHeight)
        ItemController::Instance().ReleaseObject(*this);
}

void Item::OnTriggerEnter(BoxCollider& other)
{
    // Contacts with other layers leave the item on the field.
    if (other.Object().Layer() != TagAndLayerInfo::BattleShip)
        return;
    // The effect is applied while the item is still in use, before the release hands it back for
    // reuse.
    GameController::Instance().BattleShip()->GetItemEffect(Type());
    ItemController::Instance().ReleaseObject(*this);
}
