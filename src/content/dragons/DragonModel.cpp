/*
 * Builds a dragon's whole template from its breed: a coarse and a fine body, effects, bed, shadow,
 * collider and animation. DragonAssembler makes each body, and its Wear method adds a part and
 * notes it in a shared DragonLooks wiring, which says for each visual level what is shown, what is
 * hidden and which tint a coat takes. That wiring needs one list per level before anything is
 * worn, and is moved into the DragonObject once both bodies are done. The two rigs go into a
 * puppet that the idle state poses.
 */
#include "content/dragons/DragonModel.h"

#include "content/dragons/DragonRegalia.h"
#include "content/dragons/DragonRig.h"
#include "content/models/Model.h"
#include "content/ui/Theme.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Billboard.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "foundation/GameFactor.h"
#include "run/behaviours/Deactivater.h"
#include "run/behaviours/TouchObjectRotator.h"

namespace Content {

using namespace Palette;

namespace {

constexpr int LAST_VISUAL_LEVEL = GameFactor::DragonMaterialCount - 1;

/// The visual levels, from 0, at which something is worn.
struct WornAt {
    // The defaults span every level, so a part that is given no range is always worn.
    int first = 0;
    int last = LAST_VISUAL_LEVEL;
};

/// Every level brings something new, besides a deeper colour.
constexpr WornAt EGGSHELL{0, 0};
// Both ends are inclusive. The young horns stop at 3 because the grown ones start at 4; an overlap
// would show both at once, and a gap would show none.
constexpr WornAt YOUNG_HORNS{1, 3};
constexpr WornAt RIDGE{2};
constexpr WornAt GROWN_HORNS{4};
constexpr WornAt SCARF{5, 6};
constexpr WornAt SILVER_ARMOUR{7, 7};
constexpr WornAt GOLD_ARMOUR{8};
constexpr WornAt CROWN{9};
// The ranges meet without gap or overlap, so exactly one wing size is visible at a level: 0 to 2,
// 3 to 5, then 6 and up.
constexpr std::array<std::pair<WornAt, float>, 3> WING_SIZES{{{{0, 2}, 0.72F}, {{3, 5}, 0.88F}, {{6}, 1.12F}}};

Color ColorAtVisualLevel(const DragonBreed::Colors& colors, int level)
{
    // Runs from 0 at the first level to 2 at the last, and each unit covers one pair of colours.
    // If the last level is 9, level 3 gives 0.67, two thirds of the way from the first colour to
    // the middle one, and level 6 gives 1.33, a third of the way from the middle to the last.
    const float halves = 2 * static_cast<float>(level) / LAST_VISUAL_LEVEL;
    return halves < 1 ? Mix(colors[0], colors[1], halves) : Mix(colors[1], colors[2], halves - 1);
}

// Applies one change to all four coats, so they stay aligned with each other. The piece is taken
// by value, which leaves the caller's own copy as it was.
DragonPiece Reshaped(DragonPiece piece, const std::function<void(MeshBuilder&)>& change)
{
    for (MeshBuilder* coat : {&piece.skin, &piece.accent, &piece.painted, &piece.markings})
        change(*coat);
    return piece;
}

/// Puts the pieces of one breed together, and notes what each visual level shows of them.
class DragonAssembler {
public:
    DragonAssembler(const DragonBreed& breed, DragonLooks::Wiring& looks, bool isFine)
        : _breed(breed), _looks(looks), _sculpt{isFine}
    {
    }

    DragonRig Assemble(SceneObject& root)
    {
        // The coarse body starts active and the fine one inactive, so just one of the two is seen
        // in a fresh template.
        SceneObject& body = root.AddChild(_sculpt.isFine ? "Fine" : "Coarse").SetActive(!_sculpt.isFine);
        DragonRig rig{.body = body};
        AddTrunk(body);
        AddHead(rig);
        rig.leftWing = AddWing(body, "LeftWing", -1);
        rig.rightWing = AddWing(body, "RightWing", 1);
        rig.tail = Wear(body, "Tail", _breed.tail(_sculpt)).SetLocalPosition({0, -0.07F, -0.1F});
        return rig;
    }

private:
    void AddTrunk(SceneObject& body)
    {
        DragonPiece trunk = _breed.body(_sculpt);
        // Measured on the skin alone, so the belly and other coats do not widen what the ridge,
        // scarf and armour are fitted to.
        const Bounds bounds = trunk.skin.GetBounds();
        trunk.painted.Paint(_breed.belly);
        Wear(body, "Trunk", trunk);

        // Half-extents measured from the body's origin. The dragon faces +z, so the negated
        // minimum is its depth towards the back, and the same figure serves as its depth in front.
        const Vec3 girth{bounds.max.x, bounds.max.y, -bounds.min.z};
        Wear(body, "Ridge", RidgeOver(girth, {62, 98}), RIDGE);
        Wear(body, "Scarf", DragonRegalia::Scarf(_sculpt, girth), SCARF);
        Wear(body, "SilverArmour", DragonRegalia::Armour(_sculpt, girth, Lighter(STEEL, 0.55F), _breed.glow),
             SILVER_ARMOUR);
        Wear(body, "GoldArmour", DragonRegalia::Armour(_sculpt, girth, SUN, _breed.iris), GOLD_ARMOUR);
    }

    void AddHead(DragonRig& rig)
    {
        DragonPiece skull = _breed.features(_sculpt);
        // The skull joins the breed's features in the skin coat, so muzzle and head become one
        // mesh with one tint. RidgeOver uses the same radii for the crest.
        skull.skin.Add(_sculpt.Blob(DragonSculpt::HEAD_RADII, 8, 5));
        SceneObject& head = Wear(*rig.body, "Head", skull).SetLocalPosition({0, 0.24F, 0.06F});
        rig.head = head;
        rig.openEyes =
            AddModel(head, "OpenEyes", DragonRegalia::OpenEyes(_sculpt, _breed.iris).Build(), Material::Unlit());
        rig.shutEyes =
            AddModel(head, "ShutEyes", DragonRegalia::ShutEyes(_sculpt).Build(), Material::Unlit()).SetActive(false);

        // One set of horns is modelled and worn twice, at 0.76 of its size and then at full size.
        const DragonPiece horns = _breed.horns(_sculpt);
        Wear(head, "YoungHorns", horns, YOUNG_HORNS).SetLocalScale(Vec3(0.76F));
        Wear(head, "GrownHorns", horns, GROWN_HORNS);
        Wear(head, "Crest", RidgeOver(DragonSculpt::HEAD_RADII, {12, 48}), RIDGE);
        Wear(head, "Eggshell", DragonRegalia::Eggshell(_sculpt), EGGSHELL);
        Wear(head, "BrowGem", DragonRegalia::BrowGem(_breed.iris), GOLD_ARMOUR);
        Wear(head, "Crown", DragonRegalia::Crown(_sculpt), CROWN);
    }

    SceneObject& AddWing(SceneObject& body, std::string name, float side)
    {
        SceneObject& shoulder = body.AddChild(std::move(name)).SetLocalPosition({0.095F * side, 0.05F, -0.05F});
        // The wing is modelled for the right side. A side of -1 flips it across x for the left,
        // and 1 leaves it unchanged.
        const DragonPiece wing = Reshaped(_breed.wing(_sculpt), [side](MeshBuilder& coat) { coat.Scale(side, 1, 1); });
        // All sizes hang from one shoulder, which is what the rig holds, so turning the shoulder
        // moves whichever wing is visible.
        for (const auto& [levels, size] : WING_SIZES)
            Wear(shoulder, "Wing", wing, levels).SetLocalScale(Vec3(size));
        return shoulder;
    }

    /// The breed's spikes on a round part, at so many degrees behind its top.
    DragonPiece RidgeOver(Vec3 radii, std::initializer_list<float> angles) const
    {
        return Reshaped(_breed.ridge(_sculpt), [&](MeshBuilder& coat) {
            // Takes the single spike out of the coat and leaves the coat empty, ready to collect
            // the turned copies. A coat that was empty gains no triangles, so Wear still skips it.
            const MeshBuilder spike = std::exchange(coat, {});
            for (const float angle : angles) {
                // The negative turn about x tips the spike backwards from the top. At 48 degrees
                // its direction is 0.67 up and 0.74 back; scaled by the radii and 0.88, it stands
                // at 0.59 of the height and 0.65 of the depth, a little below the surface so that
                // no gap shows at its base.
                const Quat turn = AngleAxis(-angle, RIGHT);
                coat.Add(MeshBuilder(spike).Turn(turn).At(turn * UP * radii * 0.88F));
            }
        });
    }

    SceneObject& Wear(SceneObject& parent, std::string name, const DragonPiece& piece, WornAt levels = {})
    {
        // Parts worn from level 0 start active and the rest inactive, so the template looks like
        // level 0 before any look is applied.
        SceneObject& object = parent.AddChild(std::move(name)).SetActive(levels.first == 0);
        auto& renderer = object.Add<MeshRenderer>();
        AddCoat(renderer, piece.skin, _breed.skin);
        AddCoat(renderer, piece.accent, _breed.accent);
        if (piece.painted.TriangleCount() > 0)
            renderer.AddSlot(piece.painted.Build(), CoatMaterial(WHITE));
        if (piece.markings.TriangleCount() > 0)
            renderer.AddSlot(piece.markings.Build(), Material::Unlit());

        for (int level = 0; DragonLooks::LevelObjectList & lists : _looks.levelObjectList) {
            // For each level the object goes into exactly one of the two lists, so applying a
            // level both shows what is worn and hides what was worn before. The loop runs over the
            // existing lists: if they had not been sized beforehand, nothing would be noted.
            const bool isWorn = level >= levels.first && level <= levels.last;
            (isWorn ? lists.visibleObjectList : lists.invisibleObjectList).emplace_back(object);
            ++level;
        }
        return object;
    }

    void AddCoat(MeshRenderer& renderer, const MeshBuilder& coat, const DragonBreed::Colors& colors)
    {
        // An empty coat gets neither a renderer slot nor an entry in the material list.
        if (coat.TriangleCount() == 0)
            return;
        DragonLooks::LevelMaterial& entry = _looks.levelMaterialList.emplace_back();
        entry.renderer = renderer;
        // Materials are added in level order, so the index in the list is the visual level. The
        // slot starts with the first one.
        for (int level = 0; level <= LAST_VISUAL_LEVEL; ++level)
            entry.materialList.push_back(CoatMaterial(ColorAtVisualLevel(colors, level)));
        renderer.AddSlot(coat.Build(), entry.materialList.front());
    }

    Material CoatMaterial(Color tint) const
    {
        // The fine body has a heavier outline than the coarse one, 1.4 against 0.8 of the usual
        // ink line.
        return Material::Toon(_sculpt.isFine ? INK_LINE * 1.4F : INK_LINE * 0.8F, tint);
    }

    const DragonBreed& _breed;
    DragonLooks::Wiring& _looks;
    DragonSculpt _sculpt;
};

Material DragonSparkle(Color color)
{
    return Material::Transparent(color, Resources::Load<Sprite>("UI/Fx/sparkle"));
}

SceneObject& AddDragonLevelUpEffect(SceneObject& root, Color glow)
{
    SceneObject& effect = root.AddChild("LevelUpEffect").SetLocalPosition({0, 0.1F, 0});
    effect.Add<Deactivater>();
    effect
        .Add<ParticleSystem>(ParticleSystem::Setup{.burst = 1,
                                                   .lifetime = {0.55F},
                                                   .speed = {0},
                                                   .size = {0.9F},
                                                   .endScale = 2.2F,
                                                   .material = Material::Additive(Lighter(glow).WithAlpha(0.55F))})
        .onTop = true;
    effect.Add<ParticleSystem>(ParticleSystem::Setup{.burst = 28,
                                                     .lifetime = {0.7F, 1.3F},
                                                     .speed = {1.2F, 2.6F},
                                                     .drag = 3,
                                                     .size = {0.1F, 0.22F},
                                                     .endScale = 0.2F,
                                                     .spin = 200,
                                                     .material = DragonSparkle(SUN)});
    return effect;
}

void AddDragonAura(SceneObject& root, Color glow, DragonLooks::Wiring& looks)
{
    SceneObject& aura = root.AddChild("Aura").SetActive(false);
    aura.Add<ParticleSystem>(ParticleSystem::Setup{.rate = 6,
                                                   .lifetime = {0.8F, 1.3F},
                                                   .area = {0.4F, 0.25F, 0.2F},
                                                   .spread = 15,
                                                   .speed = {0.2F, 0.4F},
                                                   .size = {0.08F, 0.15F},
                                                   .endScale = 0.3F,
                                                   .material = DragonSparkle(Lighter(glow, 0.6F))});
    // The lists are compared by address, so the aura is visible in the last level's list alone and
    // hidden in all the others.
    for (DragonLooks::LevelObjectList& lists : looks.levelObjectList)
        (&lists == &looks.levelObjectList.back() ? lists.visibleObjectList : lists.invisibleObjectList)
            .emplace_back(aura);
}

SceneObject& AddDragonBed(SceneObject& root)
{
    constexpr int SNORE_LETTERS = 3;
    // The cache key names no breed, so all dragons share this cloud and its shape must not depend
    // on one.
    const SharedMesh cloud = CachedMesh("Dragon/Bed", [] {
        using Shape::Ellipsoid;
        return Shape::Group({Ellipsoid({0.24F, 0.12F, 0.26F}, 9),
                             Ellipsoid({0.15F, 0.11F, 0.15F}, 8).At(0.21F, 0.02F, 0.06F).Mirrored(),
                             Ellipsoid({0.15F, 0.1F, 0.13F}, 8).At(0.02F, 0.02F, 0.22F)})
            .Gradient(ICE, WHITE)
            .At(0, -0.14F, 0);
    });
    SceneObject& bed = AddModel(root, "Bed", cloud, Material::Toon(INK_LINE * 0.8F)).SetActive(false);
    for (int letter = 0; letter < SNORE_LETTERS; ++letter)
        bed.AddChild("Snore").Add<TextMesh>(Theme::Heading(24), 0.007F, "Z").faceCamera = true;
    return bed;
}

SceneObject& AddDragonShadow(SceneObject& root)
{
    // A quarter turn about x lays the billboard flat on the ground, and the Object facing keeps it
    // there instead of turning it to the camera.
    SceneObject& shadow = root.AddChild("Shadow").SetLocalRotation(AngleAxis(90, RIGHT));
    shadow.Add<Billboard>(Material::Transparent(INK.WithAlpha(0.4F)), Vec2(0.75F), Billboard::EFacing::Object);
    return shadow;
}

} // namespace

void BuildDragon(SceneObject& root, const DragonBreed& breed)
{
    DragonLooks::Wiring looks{.levelUpEffect = AddDragonLevelUpEffect(root, breed.glow)};
    // Must come before the aura and both assemblers, which write into these lists but do not
    // create them.
    looks.levelObjectList.resize(GameFactor::DragonMaterialCount);
    AddDragonAura(root, breed.glow, looks);
    DragonPuppet puppet{.coarse = DragonAssembler(breed, looks, false).Assemble(root),
                        .fine = DragonAssembler(breed, looks, true).Assemble(root),
                        .bed = AddDragonBed(root),
                        .shadow = AddDragonShadow(root)};

    root.Add<BoxCollider>(Vec3(0.8F, 0.85F, 0.6F), Vec3(0, 0.1F, 0));
    root.Add<TouchObjectRotator>();
    SceneObject& firePoint = root.AddChild("FirePoint").SetLocalPosition({0, 0.12F, 0.4F});
    // The looks are moved away here, so every part has to be added above this line.
    puppet.dragon = root.Add<DragonObject>(DragonObject::Wiring{.firePoint = firePoint, .looks = std::move(looks)});

    const std::string idle(DragonObject::ANITRIGGER_IDLE);
    // The pose callback copies the puppet, so its dragon must be set before this point; a later
    // change would not reach the copy.
    root.Add<Animator>()
        .AddState({.name = idle, .pose = [puppet](float seconds) { puppet.Pose(seconds); }})
        .AddTransition({.to = idle, .trigger = idle});
}

} // namespace Content
