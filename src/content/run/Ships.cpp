#include "content/characters/RunFigure.h"
#include "content/run/DragonFormation.h"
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
constexpr float DRAGON_HEIGHT = 0.35F;

/// Two at the ship's sides and two behind those. By the right side of the field the front left one stays, the front
/// right one drops in behind the ship, and the two behind fly round to the left; by the left side the same, mirrored.
std::vector<DragonFormation::Place> DragonPlaces()
{
    constexpr std::array<std::array<Vec2, 2>, 4> PLACES{{
        {{{-0.88F, -0.1F}, {-0.88F, -0.1F}}},
        {{{0.88F, -0.1F}, {-0.25F, -1.1F}}},
        {{{-0.58F, -1.1F}, {-1.76F, -0.1F}}},
        {{{0.58F, -1.1F}, {-1.3F, -1.1F}}},
    }};
    const auto onGround = [](Vec2 place) { return Vec3(place.x, DRAGON_HEIGHT, place.y); };
    std::vector<DragonFormation::Place> places;
    for (std::size_t index = 0; index < PLACES.size(); ++index) {
        // Its partner on the other side of the ship does by the right side what this one does by the left.
        const Vec2 partnerByTheRight = PLACES.at(index ^ 1U)[1];
        places.push_back({.inTheOpen = onGround(PLACES.at(index)[0]),
                          .byTheLeftSide = onGround({-partnerByTheRight.x, partnerByTheRight.y}),
                          .byTheRightSide = onGround(PLACES.at(index)[1])});
    }
    return places;
}

void AddDragonSlots(SceneObject& ship)
{
    SceneObject& slots = ship.AddChild("DragonPosition");
    DragonPosition::Wiring wiring;
    std::vector<DragonFormation::Place> places = DragonPlaces();
    for (DragonFormation::Place& place : places) {
        SceneObject& slot = slots.AddChild(fmt::format("Slot{}", wiring.positionList.size() + 1));
        place.slot = slot.SetLocalPosition(place.inTheOpen).SetLocalScale(Vec3(RUN_DRAGON_SCALE));
        wiring.positionList.emplace_back(place.slot);
    }
    slots.Add<DragonPosition>(std::move(wiring));
    slots.Add<DragonFormation>(std::move(places));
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
