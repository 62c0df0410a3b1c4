/*
 * Registers the builders of two lobby scenes, the characters with their dragon slots and the
 * island with its sky. Both roots sit at LOBBY_ORIGIN, so their local coordinates agree and the
 * figures stand on the podiums.
 */
#include "content/lobby/LobbyTemplates.h"

#include "content/characters/LobbyFigure.h"
#include "content/lobby/Island.h"
#include "content/lobby/LobbyLayout.h"
#include "dragons/pets/DragonPosition.h"
#include "screens/lobby/CharacterInLobby.h"

namespace Content {
namespace {

// The gun lines follow this order too, so the two must change together.
constexpr std::array CAROUSEL_ORDER{ECharacter::Shering, ECharacter::MingMing,  ECharacter::MiMi,   ECharacter::ChaCha,
                                    ECharacter::Aska,    ECharacter::BoomShaka, ECharacter::MingKu, ECharacter::Lucia};
constexpr int CAROUSEL_CENTRE = 3;
constexpr float FACING_THE_PLAYER = 180;

/// The carousel takes its slots from where the models stand at first.
void BuildCarousel(SceneObject& root)
{
    constexpr float INWARD_TURN = 14;
    int place = 0;
    for (const ECharacter character : CAROUSEL_ORDER) {
        const auto steps = static_cast<float>(place - CAROUSEL_CENTRE);
        SceneObject& model = root.AddChild(std::string(NameOf(character)));
        // Only the centre figure has z = 0; the others share the neighbours' depth. With eight
        // places and the centre at 3, x runs from -4.5 to 6.
        model.SetLocalPosition({steps * NEIGHBOUR_PLACE.x, 0, std::min(std::abs(steps), 1.0F) * NEIGHBOUR_PLACE.z});
        model.SetLocalRotation(AngleAxis(FACING_THE_PLAYER + steps * INWARD_TURN, UP));
        BuildLobbyFigure(model, character);
        // Raising place here is safe only because its last use in the pass is this one; PosNum
        // runs from 0 to 7.
        model.Add<CharacterInLobby>(CharacterInLobby::Wiring{.CharacterSort = character, .PosNum = place++});
    }
}

void BuildLobbyDragonSlots(SceneObject& root)
{
    constexpr float INWARD_TURN = 28;
    constexpr float SIZE = 0.62F;
    // Clear of the carousel's arrows and of the neighbours' faces.
    const std::array<Vec3, 4> places{
        {{-0.61F, 1.31F, -0.2F}, {0.61F, 1.31F, -0.2F}, {-0.6F, 0.2F, -0.6F}, {0.6F, 0.2F, -0.6F}}};
    DragonPosition::Wiring wiring;
    for (const Vec3 place : places) {
        SceneObject& slot = root.AddChild("DragonSlot").SetLocalPosition(place).SetLocalScale(Vec3(SIZE));
        // The sign of x turns each slot inwards: 208 degrees on the right, 152 on the left.
        slot.SetLocalRotation(AngleAxis(FACING_THE_PLAYER + std::copysign(INWARD_TURN, place.x), UP));
        wiring.positionList.emplace_back(&slot);
    }
    // The list must be full by now, since it is moved into the component.
    root.Add<DragonPosition>(std::move(wiring));
}

} // namespace

void RegisterLobbyTemplates()
{
    Resources::RegisterTemplate("Obj/SceneObj/CharacterSelection", [](SceneObject& root) {
        root.SetLocalPosition(LOBBY_ORIGIN);
        BuildCarousel(root);
        BuildLobbyDragonSlots(root);
    });
    Resources::RegisterTemplate("Obj/SceneObj/Background_main 1", [](SceneObject& root) {
        root.SetLocalPosition(LOBBY_ORIGIN);
        BuildIsland(root);
        BuildIslandSky(root);
    });
}

} // namespace Content
