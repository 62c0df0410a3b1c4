#include "content/run/rows/Block.h"

#include "content/models/Model.h"
#include "content/run/RunView.h"
#include "content/ui/Theme.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/obstacles/Obstacle.h"

namespace Content {
namespace {

/// At a y scale of 1. Any taller, a strong block would hide the number of a weak one behind it.
const Vec3 BLOCK_BODY{0.95F, 0.38F, 0.95F};
/// Even at the lowest y scale it reaches above the bullets and beams.
constexpr float BLOCK_COLLIDER_HEIGHT = 1;

MeshBuilder BlockMesh()
{
    constexpr float BEVEL = 0.09F;
    // Built at the height of an average block and then squashed, so that the bevel looks even on most of them.
    constexpr float USUAL_STRETCH = 1.5F;
    const float height = BLOCK_BODY.y * USUAL_STRETCH;
    return Shape::BevelledBox({BLOCK_BODY.x, height + BEVEL, BLOCK_BODY.z}, BEVEL)
        .At(0, (height - BEVEL) / 2, 0)
        .Scale(1, 1 / USUAL_STRETCH, 1)
        .Warp([](Vec3 position) { return Vec3(position.x, std::max(position.y, 0.0F), position.z); })
        .Gradient(Color::FromHex(0xD8D0E8), BLOCK_SHEEN);
}

/// The gloss: a white film over the top, brightest on the bevels that face the sun.
MeshBuilder BlockGlossMesh()
{
    const auto gloss = [](Vec3 centre) {
        const bool isTop = centre.y > BLOCK_BODY.y - 0.001F;
        const bool facesSun = std::abs(centre.x) > std::abs(centre.z) ? centre.x < 0 : centre.z < 0;
        return Palette::WHITE.WithAlpha(isTop ? 0.14F : facesSun ? 0.42F : 0.05F);
    };
    return BlockMesh()
        .Without([](Vec3 centre) { return centre.y < BLOCK_BODY.y * 0.85F; })
        .PaintFaces(gloss)
        .At(UP * 0.006F);
}

/// The number lies on the block's top, where the block's height cannot squash it.
void AddBlockNumber(SceneObject& block)
{
    constexpr float UNIT = 0.0122F;
    // What is left of the number's own stretch makes up for the camera's slant.
    constexpr float FORESHORTENING = 1.4F;
    SceneObject& top = block.AddChild("Top");
    top.SetLocalPosition(UP * (BLOCK_BODY.y + 0.02F)).SetLocalRotation(AngleAxis(90, RIGHT));
    top.SetLocalScale({1, FORESHORTENING / BlockLook::originFontSize.y, 1});

    auto& number =
        top.AddChild("Number").SetLocalScale(BlockLook::originFontSize).Add<TextMesh>(BlockNumberStyle(), UNIT);
    number.Block().SetBox({72, 70});
    number.fogged = true;
    number.clearOfTop = RunView::SCORE_BAND;
    number.order = 1;
}

} // namespace

TextStyle BlockNumberStyle()
{
    TextStyle style = Theme::Heading(40);
    style.minSize = 22;
    style.outlineWidth = 3.2F;
    return style;
}

SceneObject& AddBlock(SceneObject& row, Vec3 position)
{
    SceneObject& block = row.AddChild(fmt::format("Block{}", row.Children().size() + 1));
    block.SetLayer(TagAndLayerInfo::Obstacle).SetLocalPosition(position);
    const SharedMesh shadow =
        CachedMesh("BlockShadow", [] { return Shape::Box(BLOCK_BODY).At(UP * BLOCK_BODY.y / 2.0F); });
    block.Add<MeshRenderer>(CachedMesh("Block", BlockMesh), Material::Block({}, INK_LINE))
        .AddSlot(CachedMesh("BlockGloss", BlockGlossMesh), Material::Transparent())
        .AddSlot(shadow, Material::PlanarShadow(0.01F, Palette::INK.WithAlpha(0.22F)));
    block.Add<BoxCollider>(Vec3(1, BLOCK_COLLIDER_HEIGHT, 1), UP * (BLOCK_COLLIDER_HEIGHT / 2));
    block.Add<Obstacle>();
    AddBlockNumber(block);
    return block;
}

} // namespace Content
