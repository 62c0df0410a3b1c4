#include "content/models/Model.h"
#include "content/run/RunTemplates.h"
#include "content/run/rows/RowPatterns.h"
#include "content/ui/Theme.h"
#include "engine/animation/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/obstacles/Obstacle.h"
#include "run/obstacles/ObstacleObjectPool.h"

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
        .Gradient(Color::FromHex(0xC4BBD6), Palette::WHITE);
}

/// The number lies on the block's top, where the block's height cannot squash it.
void AddBlockNumber(SceneObject& block)
{
    constexpr float UNIT = 0.0122F;
    // What is left of the number's own stretch makes up for the camera's slant.
    constexpr float FORESHORTENING = 1.3F;
    SceneObject& top = block.AddChild("Top");
    top.SetLocalPosition(UP * (BLOCK_BODY.y + 0.02F)).SetLocalRotation(AngleAxis(90, RIGHT));
    top.SetLocalScale({1, FORESHORTENING / BlockLook::NUMBER_SCALE.y, 1});

    auto& number = top.AddChild("Number").SetLocalScale(BlockLook::NUMBER_SCALE).Add<TextMesh>(Theme::Heading(30), UNIT);
    number.Block().SetBox({70, 60});
    number.fogged = true;
    number.order = 1;
}

SceneObject& AddBlock(SceneObject& row, Vec3 position)
{
    SceneObject& block = row.AddChild(fmt::format("Block{}", row.Children().size() + 1));
    block.SetLayer(TagAndLayerInfo::Obstacle).SetLocalPosition(position);
    const SharedMesh shadow =
        CachedMesh("BlockShadow", [] { return Shape::Box(BLOCK_BODY).At(UP * BLOCK_BODY.y / 2.0F); });
    block.Add<MeshRenderer>(CachedMesh("Block", BlockMesh), Material::Block({}, INK_LINE))
        .AddSlot(shadow, Material::PlanarShadow(0.01F, Palette::INK.WithAlpha(0.22F)));
    block.Add<BoxCollider>(Vec3(1, BLOCK_COLLIDER_HEIGHT, 1), UP * (BLOCK_COLLIDER_HEIGHT / 2));
    block.Add<Obstacle>();
    AddBlockNumber(block);
    return block;
}

/// The columns by which the block in `column` slides, negative to the left: the dashes ahead of its group.
int TravelOf(std::string_view line, int column)
{
    const auto at = [line](int index) {
        return index >= 0 && index < std::ssize(line) ? line[static_cast<std::size_t>(index)] : '.';
    };
    const char arrow = at(column);
    if (arrow != '<' && arrow != '>')
        return 0;

    const int step = arrow == '>' ? 1 : -1;
    int ahead = column;
    while (at(ahead) == arrow)
        ahead += step;
    int travel = 0;
    while (at(ahead + travel) == '-')
        travel += step;
    return travel;
}

void AddSlide(SceneObject& block, float travel, float speed)
{
    const Vec3 home = block.LocalPosition();
    block.Add<TweenAnimation>(Tween{.duration = std::abs(travel) / speed,
                                    .ease = Ease::InOutSine,
                                    .loop = ELoop::Yoyo,
                                    .apply = Tweens::Move(home, home + RIGHT * travel)});
}

/// The nearest line lies at the row's origin, and its blocks come first.
void BuildRow(SceneObject& row, const RowPattern& pattern)
{
    row.Add<ObstacleRoot>();
    float z = 0;
    for (auto line = pattern.lines.rbegin(); line != pattern.lines.rend(); ++line, ++z) {
        for (int column = 0; column < OBSTACLE_WIDTH_NUM; ++column) {
            const int travel = TravelOf(*line, column);
            if (travel == 0 && line->at(static_cast<std::size_t>(column)) != '#')
                continue;
            SceneObject& block = AddBlock(row, {static_cast<float>(column) + 0.5F - FIELD_EDGE, 0, z});
            if (travel != 0)
                AddSlide(block, static_cast<float>(travel), pattern.slideSpeed);
        }
    }
}

} // namespace

void RegisterRows()
{
    for (const RowPattern& pattern : RowPatterns()) {
        Resources::RegisterTemplate(fmt::format("{}/{}", ObstacleObjectPool::FOLDER, NameOf(pattern.kind)),
                                    [&pattern](SceneObject& row) { BuildRow(row, pattern); });
    }
}

} // namespace Content
