#include "content/guns/Guns.h"

#include "content/guns/GunLines.h"
#include "content/models/Model.h"

#include <fmt/core.h>

namespace Content {
namespace {

using namespace Palette;

constexpr Color SILVER = Lighter(STEEL, 0.55F);
constexpr Color COPPER = Mix(WOOD, ORANGE, 0.5F);
constexpr Color CHOCOLATE = Darker(WOOD, 0.35F);
constexpr Color JADE = Color::FromHex(0x1FB283);
constexpr Color RUBY = Color::FromHex(0xF0384F);
constexpr Color ROYAL = Color::FromHex(0x2E7BEA);

struct GunLine {
    MeshBuilder (*shape)(const GunGrade&);
    std::array<GunFinish, GUNS_PER_LINE> finishes;
};

constexpr std::array<GunLine, GUN_COUNT / GUNS_PER_LINE> GUN_LINES{{
    {GunLines::PopGun,
     {{
         {WOOD, SILVER, CORAL}, // Cork Popper
         {SILVER, STEEL, SUN},  // Tin Deputy
         {SAND, WOOD, CORAL},   // Dusty Six
         {LEAF, JADE, PINK},    // Cactus Kicker
         {STEEL, SUN, MINT},    // Lucky Horseshoe
         {JADE, SAND, ORANGE},  // Rattlesnake
         {COPPER, CREAM, SKY},  // Tumbleweeder
         {SUN, WOOD, WHITE},    // Gold Rush
         {CORAL, NIGHT, SUN},   // Wild Bronco
         {WHITE, ORANGE, SUN},  // High Noon
         {SUN, ROYAL, WHITE},   // Star Marshal
     }}},
    {GunLines::Firecracker,
     {{
         {CREAM, CORAL, SUN},    // Little Sparkler
         {RUBY, SUN, CORAL},     // Red Cracker
         {ORANGE, CREAM, RUBY},  // Paper Lantern
         {PINK, WHITE, VIOLET},  // Plum Blossom
         {RUBY, SUN, SUN},       // Lucky Knot
         {JADE, CREAM, MINT},    // Jade Rocket
         {SUN, RUBY, WHITE},     // Lion Dance
         {VIOLET, SUN, CORAL},   // Festival Boom
         {ORANGE, NIGHT, WHITE}, // Tiger Fuse
         {RUBY, ORANGE, SUN},    // Phoenix Flare
         {SKY, SUN, RUBY},       // Sky Dragon
     }}},
    {GunLines::CandyGun,
     {{
         {MINT, CREAM, PINK},     // Gumdrop Duo
         {PINK, CORAL, SUN},      // Lolli Pop-Pop
         {SUN, SKY, ORANGE},      // Taffy Twins
         {VIOLET, PINK, CORAL},   // Berry Fizz
         {WHITE, PINK, SKY},      // Marshmallow
         {RUBY, RUBY, MINT},      // Candy Canes
         {MINT, VIOLET, PINK},    // Macaron Mix
         {CHOCOLATE, WOOD, PINK}, // Choco Chomper
         {LEAF, SUN, ORANGE},     // Sour Shock
         {SKY, SAND, RUBY},       // Sundae Storm
         {PINK, SUN, VIOLET},     // Sugar Queen
     }}},
    {GunLines::BrassHorn,
     {{
         {SUN, CREAM, CORAL},   // Toy Bugle
         {SILVER, SUN, LEAF},   // Samba Cornet
         {COPPER, CREAM, SKY},  // Mambo Horn
         {CORAL, SUN, MINT},    // Salsa Slide
         {MINT, CREAM, ORANGE}, // Easy Bossa
         {ORANGE, NIGHT, SUN},  // Rumba Rumbler
         {VIOLET, SUN, PINK},   // Confetti Tuba
         {WHITE, RUBY, ROYAL},  // Big Parade
         {PINK, NIGHT, SUN},    // Fever Solo
         {ROYAL, SUN, WHITE},   // Grand Fanfare
         {SUN, RUBY, MINT},     // Carnival Crown
     }}},
    {GunLines::FoxBlade,
     {{
         {NIGHT, CORAL, STEEL},  // Ember Kunai
         {WOOD, SUN, ORANGE},    // Maple Whisper
         {WHITE, RUBY, SUN},     // Fox Spark
         {CREAM, NIGHT, SKY},    // Paper Moon
         {MINT, WHITE, PINK},    // Calm Lotus
         {NIGHT, STEEL, VIOLET}, // Shadow Fan
         {RUBY, WHITE, CORAL},   // Scarlet Gale
         {WHITE, SUN, MINT},     // Spirit Bell
         {ROYAL, NIGHT, SKY},    // Oni Fang
         {NIGHT, SUN, RUBY},     // Crimson Eclipse
         {WHITE, SUN, ORANGE},   // Nine Tails
     }}},
    {GunLines::LampCannon,
     {{
         {COPPER, WOOD, MINT}, // Rusty Lamp
         {SUN, COPPER, CORAL}, // Brass Teapot
         {MINT, CREAM, SKY},   // Oasis Spout
         {SAND, ORANGE, RUBY}, // Dune Blaster
         {RUBY, SUN, VIOLET},  // Magic Carpet
         {ICE, VIOLET, PINK},  // Mirage Maker
         {JADE, SUN, MINT},    // Emerald Wish
         {WHITE, SUN, RUBY},   // Sultan Roar
         {ORANGE, CREAM, SKY}, // Sandstorm
         {NIGHT, SUN, SKY},    // Thousand Nights
         {SUN, VIOLET, MINT},  // Final Wish
     }}},
    {GunLines::RayGun,
     {{
         {LEAF, CREAM, MINT},    // Bamboo Zapper
         {CORAL, SILVER, SUN},   // Wind-Up Ray
         {CREAM, WOOD, PINK},    // Dumpling Drive
         {SUN, NIGHT, SKY},      // Bolt Paw
         {SKY, WHITE, VIOLET},   // Nap Mode
         {MINT, NIGHT, SUN},     // Turbo Shoot
         {SILVER, RUBY, ORANGE}, // Mecha Munch
         {WOOD, SUN, SKY},       // Gyro Grizzle
         {RUBY, NIGHT, SUN},     // Overheat
         {WHITE, NIGHT, MINT},   // Giga Panda
         {VIOLET, SUN, MINT},    // Cosmic Bamboo
     }}},
    {GunLines::CrystalStaff,
     {{
         {WOOD, SAND, ICE},       // Quartz Twig
         {JADE, CREAM, SKY},      // Dewdrop Wand
         {NIGHT, SILVER, ICE},    // Moonstone Rod
         {WHITE, ROYAL, SKY},     // Frost Prism
         {CREAM, SUN, PINK},      // Gentle Charm
         {WOOD, SUN, ROYAL},      // Owl Sapphire
         {COPPER, SAND, ORANGE},  // Comet Broom
         {WHITE, VIOLET, MINT},   // Aurora Staff
         {NIGHT, LEAF, PINK},     // Wild Hex
         {NIGHT, SILVER, VIOLET}, // Midnight Geode
         {VIOLET, SUN, SKY},      // Starfall Sceptre
     }}},
}};

} // namespace

MeshBuilder GunModel(int tid)
{
    const auto index = static_cast<std::size_t>(tid - FIRST_GUN_TID);
    const GunLine& line = GUN_LINES.at(index / GUNS_PER_LINE);
    const std::size_t rank = index % GUNS_PER_LINE;
    return line.shape({static_cast<int>(rank), line.finishes[rank]}).At(0, GUN_FIRE_POINT.y, 0);
}

void RegisterGunTemplates()
{
    for (int tid = FIRST_GUN_TID; tid < FIRST_GUN_TID + GUN_COUNT; ++tid) {
        const std::string path = fmt::format("Obj/Weapon/Gun_{}", tid);
        Resources::RegisterTemplate(path, [path, tid](SceneObject& gun) {
            gun.Add<MeshRenderer>(CachedMesh(path, [tid] { return GunModel(tid); }), Material::Toon(INK_LINE));
            gun.AddChild("Fire_Point").SetLocalPosition(GUN_FIRE_POINT);
        });
    }
}

} // namespace Content
