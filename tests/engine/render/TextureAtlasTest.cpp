/*
 * Exercises the atlas that packs bitmaps and decoded sprites into shared pages: borders, decoding
 * sizes, spread preparation and starting over. Tests add or request regions, upload them to a
 * RecordingVideo and read texels back, or compare the scales noted by SquareDecoder. The
 * generation number tells whether the atlas has started over, which happens between frames.
 */
#include "engine/render/TextureAtlas.h"

#include "RecordingVideo.h"
#include "engine/render/DrawFrame.h"
#include "engine/render/IPictureDecoder.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

Bitmap Filled(int width, int height, DrawVertex::Bytes pixel)
{
    Bitmap bitmap{width, height, {}};
    for (int index = 0; index < width * height; ++index)
        bitmap.pixels.insert(bitmap.pixels.end(), pixel.begin(), pixel.end());
    return bitmap;
}

/// Every picture is 64 units square.
struct SquareDecoder final : IPictureDecoder {
    Bitmap Decode(const std::string& /*file*/, float scale) override
    {
        // The list doubles as a count of decodes, so a picture served from the atlas leaves no
        // entry.
        scales.push_back(scale);
        return Filled(static_cast<int>(64 * scale), static_cast<int>(64 * scale), {255, 255, 255, 255});
    }

    std::unique_ptr<IAnimationReader> OpenAnimation(const std::string& /*file*/) override { return {}; }

    std::vector<float> scales;
};

class TextureAtlasTest : public EngineTest {
protected:
    TextureAtlasTest()
    {
        // The restart gives the runtime this decoder in place of the one it began with.
        host.pictures = &decoder;
        Restart();
    }

    DrawVertex::Bytes TexelAt(int page, Vec2 uv, Vec2 pixelsAside) const
    {
        const Bitmap& bitmap = video.pages.at(static_cast<std::size_t>(page));
        // The conversion drops fractions: at a corner on 8, an offset of -0.5 gives texel 7 and
        // 0.5 gives texel 8, the two sides of the edge.
        const glm::ivec2 texel = uv * Vec2(bitmap.width, bitmap.height) + pixelsAside;
        const std::uint8_t* bytes = &bitmap.pixels.at(static_cast<std::size_t>(texel.y * bitmap.width + texel.x) * 4);
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    SquareDecoder decoder;
    RecordingVideo video;
    const Sprite sprite{{"Icon", "Icon.svg"}};
};

TEST_F(TextureAtlasTest, FilteringAtARegionsCornersMeetsOnlyItsOwnPremultipliedPixels)
{
    TextureAtlas& atlas = TextureAtlas::Current();
    std::vector<TextureRegion> regions;
    for (int index = 0; index < 120; ++index) {
        // Widths run from 1 to 400 and heights from 1 to 290, with one tall exception, to make
        // packing uneven. The alpha, index + 1, identifies the bitmap later.
        const int height = index == 60 ? 1300 : 1 + index * 53 % 290;
        regions.push_back(atlas.Add(Filled(1 + index * 37 % 400, height, {255, 0, 0, std::uint8_t(index + 1)})));
    }
    atlas.Upload(video);
    // Without several pages the checks below would not reach past the first ones.
    ASSERT_GT(video.pages.size(), 2U);

    std::uint8_t alpha = 0;
    for (const TextureRegion& region : regions) {
        ++alpha;
        for (const Vec2 corner : {region.uv.min, region.uv.max}) {
            // Covers the four texels around the corner, those outside the region included, since
            // filtering blends them. Full red premultiplied by alpha equals alpha.
            for (const Vec2 aside : {Vec2(-0.5F), Vec2(0.5F), Vec2(-0.5F, 0.5F), Vec2(0.5F, -0.5F)})
                ASSERT_THAT(TexelAt(region.page, corner, aside), testing::ElementsAre(alpha, 0, 0, alpha));
        }
        // The blank spot must be white at the same coordinates on whichever page a region landed.
        EXPECT_THAT(TexelAt(region.page, atlas.Blank().uv.min, Vec2(0)), testing::Each(255));
    }
}

TEST_F(TextureAtlasTest, SpritesAreDecodedOnceForEachSizeAndAgainOnceTheWindowHasSettled)
{
    TextureAtlas& atlas = TextureAtlas::Current();
    // 66 makes do with the picture for 64, and 120 with the one for 128. The reported size stays
    // 64 units whatever the scale.
    for (const float drawn : {64.0F, 66.0F, 128.0F, 120.0F})
        EXPECT_EQ(atlas.RegionOf(sprite, Vec2(drawn)).size, Vec2(64));
    EXPECT_THAT(decoder.scales, testing::ElementsAre(1, 2));

    const int generation = atlas.Generation();
    // The size changes on each of these frames, as when a window is dragged, so the atlas must
    // wait.
    for (float width = 541; width < 600; ++width) {
        runtime->SetScreenSize({width, width * 2});
        atlas.BeginFrame();
    }
    EXPECT_EQ(atlas.Generation(), generation);

    runtime->SetScreenSize({810, 1620});
    for (int frame = 0; frame < 60; ++frame)
        atlas.BeginFrame();
    EXPECT_EQ(atlas.Generation(), generation + 1);
    EXPECT_EQ(atlas.RegionOf(sprite).size, Vec2(64));
    // The screen grew from 540 to 810 wide, hence 1.5.
    EXPECT_THAT(decoder.scales, testing::ElementsAre(1, 2, 1.5F));
}

TEST_F(TextureAtlasTest, PreparationsAreSpreadOverFramesAndRedoneWhenTheSharedPageHasSpilled)
{
    TextureAtlas& atlas = TextureAtlas::Current();
    // The size is captured by value because the preparation runs later, from DrawFrame. The
    // repeated 64 must cost no second decode.
    for (const float drawn : {64.0F, 64.0F, 128.0F})
        atlas.Prepare([&, drawn] { atlas.RegionOf(sprite, Vec2(drawn)); });
    DrawFrame(video);
    EXPECT_THAT(decoder.scales, testing::ElementsAre(1));
    DrawFrame(video);
    EXPECT_THAT(decoder.scales, testing::ElementsAre(1, 2));

    // Adds bitmaps until one lands beyond the first page, which is the spill that calls for
    // starting over.
    while (atlas.Add(Filled(100, 100, {})).page == 0) {
    }
    for (int frame = 0; frame < 5; ++frame)
        DrawFrame(video);
    // Both sizes were decoded again in the same order, with nothing asked for anew.
    EXPECT_THAT(decoder.scales, testing::ElementsAre(1, 2, 1, 2));
    EXPECT_EQ(video.pages.size(), 1U);
}

TEST_F(TextureAtlasTest, PreparationsThatOutgrowTheSharedPageAreNotRedoneForEver)
{
    TextureAtlas& atlas = TextureAtlas::Current();
    const int generation = atlas.Generation();
    // Here the preparations themselves need more than one page, so starting over would spill again
    // and repeat without end.
    for (int index = 0; index < 70; ++index)
        atlas.Prepare([&] { atlas.Add(Filled(190, 190, {})); });
    // Eighty frames are enough for 70 preparations even at one a frame.
    for (int frame = 0; frame < 80; ++frame)
        DrawFrame(video);
    EXPECT_GT(video.pages.size(), 1U);
    EXPECT_EQ(atlas.Generation(), generation);
}

TEST_F(TextureAtlasTest, AReplacedBitmapCoversExactlyItsRegion)
{
    TextureAtlas& atlas = TextureAtlas::Current();
    const TextureRegion region = atlas.Add(Filled(30, 20, {255, 0, 0, 255}));
    atlas.Replace(region, Filled(30, 20, {0, 255, 0, 255}));
    atlas.Upload(video);
    // This texel lies just left of the region. It must turn green as well, or filtering would mix
    // in the old red.
    EXPECT_THAT(TexelAt(region.page, region.uv.min, {-0.5F, 0.5F}), testing::ElementsAre(0, 255, 0, 255));
    EXPECT_THAT(TexelAt(region.page, region.uv.max, {0.5F, -0.5F}), testing::ElementsAre(0, 255, 0, 255));
}

TEST_F(TextureAtlasTest, AFullAtlasStartsOverBetweenFramesAndGivesItsPagesBack)
{
    TextureAtlas& atlas = TextureAtlas::Current();
    const int generation = atlas.Generation();
    for (int index = 0; index < 30; ++index)
        atlas.Add(Filled(500, 500, {}));
    atlas.Upload(video);
    // Regions handed out during a frame must stay valid until it ends, so being full changes
    // nothing yet.
    EXPECT_EQ(atlas.Generation(), generation);

    atlas.BeginFrame();
    atlas.RegionOf(sprite);
    atlas.Upload(video);
    EXPECT_NE(atlas.Generation(), generation);
    // The new page 0 replaces the old list of pages.
    EXPECT_EQ(video.pages.size(), 1U);
}

} // namespace
