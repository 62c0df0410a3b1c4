#include "content/run/RunView.h"
#include "content/run/rows/RowPatterns.h"
#include "run/FieldTest.h"

#include <set>

namespace {

using Course = FieldTest;

/// Follows every place where a ship moving at a thumb's speed could be, untouched by any block.
class SafePlaces {
public:
    void Advance(const std::vector<Obstacle*>& blocks, Span shipDepth)
    {
        std::set<int> next;
        for (const int place : _places) {
            for (int step = -MOST_STEPS; step <= MOST_STEPS; ++step) {
                const Footprint ship{Span::Around(static_cast<float>(place + step) * STEP, 0.7F), shipDepth};
                const auto hits = [&ship](const Obstacle* block) {
                    return !block->DestroyedFlag && block->Borders().Overlaps(ship);
                };
                if (std::max(-ship.x.min, ship.x.max) <= FIELD_EDGE && std::ranges::none_of(blocks, hits))
                    next.insert(place + step);
            }
        }
        _places = std::move(next);
    }

    bool IsEmpty() const { return _places.empty(); }

private:
    /// Six units a second.
    static constexpr float STEP = 0.05F;
    static constexpr int MOST_STEPS = 2;

    std::set<int> _places{0};
};

TEST_F(Course, EveryPatternDiffersAndCanBePassedByBreakingAtMostOneBlock)
{
    StartQuietRun();
    std::set<std::vector<std::string_view>> drawings;
    for (const Content::RowPattern& pattern : Content::RowPatterns()) {
        drawings.insert(pattern.lines);
        Rows().InitForRestart(EGameMode::Normal);
        Rows().StopAllRoutines();
        Rows().MakeNewObstacle(pattern.kind);
        const ObstacleRoot& row = *Rows().ObstacleRootListForRepresentCount.at(0);

        // Each way leaves out one block. No row is representative, so the real ship comes to no harm.
        const std::vector<Obstacle*>& blocks = row.GetObstacleSet();
        std::vector<SafePlaces> ways(blocks.size());
        for (; row.MaxZ() > Ship().MinZBoarder(); driver->Step()) {
            for (std::size_t broken = 0; broken < blocks.size(); ++broken) {
                std::vector<Obstacle*> standing = blocks;
                std::erase(standing, blocks[broken]);
                ways[broken].Advance(standing, Ship().Borders().z);
            }
        }
        EXPECT_FALSE(std::ranges::all_of(ways, &SafePlaces::IsEmpty)) << NameOf(pattern.kind);
        Rows().MakeReleaseAllObstacle();
    }
    EXPECT_EQ(drawings.size(), 42U) << "only the start row and the line row are alike";
}

TEST_F(Course, OnEveryScreenTheFieldFitsAndTheTilesLeapOutOfSight)
{
    for (const int height : {960, 1260}) {
        options.size = {540, height};
        StartQuietRun();
        const CameraHandler& camera = Game().GetCameraHandler();
        EXPECT_NEAR(Over(0).y, 0.12F, 0.025F);
        EXPECT_GT(camera.WorldBottomRight.x, FIELD_EDGE);
        EXPECT_LT(camera.WorldRight.x - 1, FIELD_EDGE + 0.25F) << "the ship can reach every pick-up";
        EXPECT_NEAR(camera.WorldTop.z - camera.WorldBottom.z, Content::RunView::FittedExtent().fieldLength, 0.2F);

        // The tiles are sure to cover only this much, and scenery leans into the view from a little beyond it.
        EXPECT_GT(camera.WorldBottom.z, -10 + 1.5F);
        EXPECT_LT(camera.WorldTop.z, 20 - 1.5F);
    }
}

} // namespace
