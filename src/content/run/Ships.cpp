#include "content/characters/RunFigure.h"
#include "content/run/RunTemplates.h"
#include "content/run/ShipEquipment.h"
#include "dragons/pets/DragonPosition.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/attack/AttackStyles.h"
#include "run/ship/CharacterInGame.h"

namespace Content {
namespace {

constexpr float SHIP_SIZE = 0.7F;
constexpr float RUN_DRAGON_SCALE = 0.9F;

/// Two at the ship's sides and two behind those, close enough to stay on screen at the field's edge.
void AddDragonSlots(SceneObject& ship)
{
    SceneObject& slots = ship.AddChild("DragonPosition");
    DragonPosition::Wiring wiring;
    for (const Vec3 place : {Vec3(-0.88F, 0.35F, -0.1F), Vec3(0.88F, 0.35F, -0.1F), Vec3(-0.58F, 0.35F, -1.1F),
                             Vec3(0.58F, 0.35F, -1.1F)}) {
        SceneObject& slot = slots.AddChild(fmt::format("Slot{}", wiring.positionList.size() + 1));
        wiring.positionList.emplace_back(slot.SetLocalPosition(place).SetLocalScale(Vec3(RUN_DRAGON_SCALE)));
    }
    slots.Add<DragonPosition>(std::move(wiring));
}

void BuildShip(SceneObject& root, ECharacter character)
{
    SceneObject& ship = root.AddChild(std::string(ShipNameOf(character))).SetLayer(TagAndLayerInfo::BattleShip);
    BuildRunFigure(ship, character);
    ship.Add<BoxCollider>(Vec3(SHIP_SIZE, 1, SHIP_SIZE), UP * 0.5F);
    ship.Add<CharacterInGame>(SHIP_SIZE);
    AddBeams(ship, character);
    AddItemAuras(ship);
    AddDragonSlots(ship);
}

} // namespace

void RegisterShips()
{
    Resources::RegisterTemplate("Obj/SceneObj/InGameRoot", [](SceneObject& root) {
        root.SetTag(TagAndLayerInfo::InGameRootTag);
        for (int number = static_cast<int>(ECharacter::Shering); number < static_cast<int>(ECharacter::None); ++number)
            BuildShip(root, static_cast<ECharacter>(number));
    });
}

} // namespace Content
