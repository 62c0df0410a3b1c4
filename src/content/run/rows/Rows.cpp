/*
 * Turns the row pictures into templates of block obstacles. Registration gives each pattern a path
 * made of the pool's folder and the name of its kind; when a template is built, its picture is
 * read from the last line upwards, one unit of depth a line. A block is placed for each `#` and
 * for each arrow with dashes ahead, and the latter also gets a tween that slides it out and back.
 */
#include "content/run/RunTemplates.h"
#include "content/run/rows/Block.h"
#include "content/run/rows/RowPatterns.h"
#include "engine/animation/Tweens.h"
#include "engine/text/TextBlock.h"
#include "run/obstacles/Footprint.h"
#include "run/obstacles/ObstacleObjectPool.h"

namespace Content {
namespace {

/// The columns by which the block in `column` slides, negative to the left: the dashes ahead of its group.
int TravelOf(std::string_view line, int column)
{
    // Past either end of the line counts as free ground, so the scans below stop at the edge of
    // the field.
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
    // Both blocks in `>>--.` skip to column 2 and count two dashes, so they travel 2 and stay side
    // by side. In `.--<<` the result is -2.
    int travel = 0;
    while (at(ahead + travel) == '-')
        travel += step;
    return travel;
}

void AddSlide(SceneObject& block, float travel, float speed)
{
    // The duration covers one way: 2 columns at a speed of 2 take 1 second out and 1 second back.
    // The speed must be above zero.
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
            // `at` throws if a line is shorter than the field is wide.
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
    TextBlock::PrepareScores(BlockNumberStyle());
    // The templates keep a reference to their pattern, so the storage behind the span must outlive
    // them.
    for (const RowPattern& pattern : RowPatterns()) {
        Resources::RegisterTemplate(fmt::format("{}/{}", ObstacleObjectPool::FOLDER, NameOf(pattern.kind)),
                                    [&pattern](SceneObject& row) { BuildRow(row, pattern); });
    }
}

} // namespace Content
