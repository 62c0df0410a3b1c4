/*
 * Small scenes are drawn without a window, the picture is read back from the video memory, and
 * single pixels are compared with the colours that the materials, the depth order and the blending
 * should give. Draw fills the picture that PixelAt and PixelOf read, so a change to the scene
 * shows only after the next Draw. The screen-quad test builds its own draw list instead of using
 * the camera. The last two tests leave the scene aside and check how picture files are decoded,
 * still and animated.
 */
#include "platform/video/OffscreenVideo.h"

#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawFrame.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "platform/video/PictureDecoder.h"
#include "support/EngineTest.h"
#include "support/TestMeshes.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

constexpr Color SKY = Color::FromHex(0x0000C8);
constexpr Color RED = Color::FromHex(0xFF0000);
constexpr Color GREEN = Color::FromHex(0x00C800);

// Each of the three colour channels may be off by 2 of 255, which leaves room for rounding in
// blending and shading. Alpha is not compared.
MATCHER_P(LooksLike, color, "")
{
    const DrawVertex::Bytes wanted = DrawVertex::Pack(color);
    return std::abs(arg[0] - wanted[0]) <= 2 && std::abs(arg[1] - wanted[1]) <= 2 && std::abs(arg[2] - wanted[2]) <= 2;
}

/// A camera at the origin that looks along +z; its sun shines steeply from behind it.
class OffscreenVideoTest : public EngineTest {
protected:
    static MeshRenderer& Cube(Vec3 position, const Material& material)
    {
        return Scene::Create("Cube").SetLocalPosition(position).Add<MeshRenderer>(UnitCube(), material);
    }

    void Draw()
    {
        DrawFrame(video);
        picture = video.ReadPixels();
    }

    // Takes a point in screen pixels with y growing upwards, while the picture's first row is its
    // top one. In a picture 960 high, y = 959 therefore reads row 0 and y = 0 reads row 959.
    DrawVertex::Bytes PixelAt(Vec2 point) const
    {
        const auto row = static_cast<std::size_t>(picture.height - 1 - static_cast<int>(point.y));
        const std::uint8_t* bytes = &picture.pixels.at((row * picture.width + static_cast<std::size_t>(point.x)) * 4);
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    // The offset is added after the projection, so it counts screen pixels whatever the depth of
    // the point.
    DrawVertex::Bytes PixelOf(Vec3 world, Vec2 aside = Vec2(0)) const
    {
        return PixelAt(Vec2(camera.WorldToScreenPoint(world)) + aside);
    }

    // The sky is one plain colour unless a test changes it, so a pixel that nothing covers is
    // exactly SKY. Fog starts at a depth of 30, and tests that expect pure colours keep their
    // objects nearer than that.
    Camera& camera = Scene::Create("Camera").Add<Camera>(
        Camera::Setup{.skyTop = SKY, .skyBottom = SKY, .fogStart = 30, .fogEnd = 40, .lightDirection = {0, -2, 1}});
    Platform::OffscreenVideo video{Screen::Size()};
    Bitmap picture;
};

TEST_F(OffscreenVideoTest, SolidsTakeTheirMaterialsAndHideWhatIsBehindThem)
{
    // Only the top of the sky turns green. The bottom keeps SKY, so the two corner pixels at the
    // end prove which way up the gradient is drawn.
    camera.setup.skyTop = GREEN;
    // This cube stands straight behind the red one and is created before it. The centre must still
    // be red, by depth and not by luck of the order.
    Cube({0, 0, 20}, Material::Unlit(GREEN));
    Cube({0, 0, 10}, Material::Toon(0, RED));
    Cube({0, 2, 10}, Material::Toon()).GetMaterial().SetColor("_Color", Color::FromBytes(91, 91, 91));
    // It lies below the camera, so its upper face at y = -1.5 is in view, and that is where the
    // pixel is taken.
    Cube({0, -2, 10}, Material::Ground(GREEN));
    // At a depth of 45 it is past the end of the fog at 40, so nothing of its green may be left
    // and the fog colour replaces it.
    Cube({6, 0, 45}, Material::Block(GREEN)).GetMaterial().SetColor("_FogColor", RED);
    Draw();

    EXPECT_THAT(PixelOf({0, 0, 10}), LooksLike(RED));
    EXPECT_THAT(PixelOf({0, 2, 9.5F}), LooksLike(Color::FromHex(0x9493BF))) << "half dimmed, into dusk";
    EXPECT_THAT(PixelOf({0, -1.5F, 10}), LooksLike(GREEN));
    EXPECT_THAT(PixelOf({6, 0, 45}), LooksLike(RED));
    EXPECT_THAT(PixelAt({0, 959}), LooksLike(GREEN));
    EXPECT_THAT(PixelAt({539, 0}), LooksLike(SKY));
}

TEST_F(OffscreenVideoTest, AnOutlineLiesOutsideAndIsAsWideNearAsFar)
{
    // The outline is 4 pixels wide. Seen from the cube's right edge, -1 is still on the face, 3 is
    // within the outline and 5 is beyond it, and this must hold at both depths.
    SceneObject& cube = Cube({}, Material::Toon(4, RED)).Object();
    for (const float depth : {6.0F, 25.0F}) {
        // A negative scale turns the winding of the triangles round. The outline must not end up
        // on the inside because of that.
        for (const float mirror : {1.0F, -1.0F}) {
            // Half a unit is added because the cube's front face, whose edge is measured, lies
            // that much nearer than its centre.
            cube.SetLocalPosition({0, 0, depth + 0.5F}).SetLocalScale({mirror, 1, 1});
            Draw();
            EXPECT_THAT(PixelOf({0.5F, 0, depth}, {-1, 0}), LooksLike(RED));
            EXPECT_THAT(PixelOf({0.5F, 0, depth}, {3, 0}), LooksLike(Material::INK));
            EXPECT_THAT(PixelOf({0.5F, 0, depth}, {5, 0}), LooksLike(SKY));
        }
    }
}

TEST_F(OffscreenVideoTest, SlantedEdgesAreSmoothed)
{
    Cube({0, 0, 10}, Material::Unlit(RED)).Object().SetLocalRotation(Euler(0, 0, 20));
    Draw();
    // RED has no blue and SKY has no red, so a pixel with more than 20 of both can only be a
    // mixture on the edge. Without smoothing the count would be 0.
    int blended = 0;
    for (int x = 240; x < 300; ++x) {
        for (int y = 480; y < 600; ++y)
            blended += PixelAt({x, y})[0] > 20 && PixelAt({x, y})[2] > 20 ? 1 : 0;
    }
    EXPECT_GT(blended, 30);
}

TEST_F(OffscreenVideoTest, ShadowsFallAlongTheLightAndDoNotDarkenEachOther)
{
    // Two equal shadows lie on top of each other. If both were blended, the sky would be at a
    // quarter of its brightness and not at half.
    for (int copy = 0; copy < 2; ++copy)
        Cube({0, 2, 10}, Material::PlanarShadow(0, {0, 0, 0, 0.5F})).GetMaterial().SetFloat("planeHeight", -2);
    Draw();
    // The light falls 2 down for each 1 forward. From y = 2 to the plane at -2 it falls 4, so the
    // shadow moves 2 forward, from z = 10 to 12, and the place straight below the cube stays
    // bright.
    EXPECT_THAT(PixelOf({0, -2, 12}), LooksLike(SKY * 0.5F));
    EXPECT_THAT(PixelOf({0, -2, 10}), LooksLike(SKY));
}

TEST_F(OffscreenVideoTest, WhatIsSeeThroughBlendsFromFarToNearAndStaysBehindSolidsUnlessOnTop)
{
    const auto dot = [](Vec3 position, const Material& material) -> Billboard& {
        return Scene::Create("Dot").SetLocalPosition(position).Add<Billboard>(material, Vec2(1));
    };
    // The nearer dot is created first, so drawing in order of creation would add the red last and
    // at full strength. From far to near, red is added to the sky first and the green then covers
    // half of the sum.
    dot({0, 0, 8}, Material::Transparent(GREEN.WithAlpha(0.5F)));
    dot({0, 0, 9}, Material::Additive(RED));
    Cube({0, 2, 10}, Material::Unlit(RED));
    // It is on the same line of sight as the red cube, since 4 / 20 equals 2 / 10, and so the cube
    // hides it.
    Billboard& behind = dot({0, 4, 20}, Material::Transparent(GREEN));
    Draw();
    EXPECT_THAT(PixelOf({0, 0, 8}), LooksLike((SKY + RED + GREEN) * 0.5F));
    EXPECT_THAT(PixelOf({0, 4, 20}), LooksLike(RED));

    behind.onTop = true;
    Draw();
    EXPECT_THAT(PixelOf({0, 4, 20}), LooksLike(GREEN));
}

TEST_F(OffscreenVideoTest, ScreenQuadsAreUprightAndClipped)
{
    TextureAtlas& atlas = TextureAtlas::Current();
    // One pixel wide and two high, with the red row first. Drawn upright, red must be at the
    // larger y on the screen.
    const TextureRegion redOverGreen = atlas.Add({1, 2, {255, 0, 0, 255, 0, 200, 0, 255}});
    DrawList list;
    list.Begin(SKY);
    list.BeginScreenPass();
    // The quad is 100 wide but the clip ends at 50, so column 49 is the last one drawn and column
    // 50 still shows the sky.
    list.SetClip(Rect{{0, 0}, {50, 960}});
    list.AddQuad(Mat4(1), {{Vec3(0, 0, 0), Vec3(100, 0, 0), Vec3(100, 100, 0), Vec3(0, 100, 0)}, redOverGreen});
    // The region added above has to be uploaded before the list that uses it is drawn.
    atlas.Upload(video);
    video.Draw(list);
    picture = video.ReadPixels();

    EXPECT_THAT(PixelAt({49, 99}), LooksLike(RED));
    EXPECT_THAT(PixelAt({49, 0}), LooksLike(GREEN));
    EXPECT_THAT(PixelAt({50, 0}), LooksLike(SKY));
    EXPECT_THROW(video.SavePng(Resources::FileOf("no such folder/shot.png")), std::runtime_error);
}

TEST_F(OffscreenVideoTest, PicturesAreDecodedAtTheirScaleOrComeBackEmpty)
{
    Platform::PictureDecoder decoder;
    const Bitmap coin = decoder.Decode(Resources::FileOf("UI/Icon/coin.svg"), 1.5F);
    EXPECT_EQ(glm::ivec2(coin.width, coin.height), glm::ivec2(96, 96));

    EXPECT_TRUE(decoder.Decode(Resources::FileOf("missing.svg"), 1).pixels.empty());
    EXPECT_TRUE(decoder.Decode(Resources::FileOf("config.json"), 1).pixels.empty());
    // Even for a file that cannot be played a reader comes back, and its first Next has no frame.
    // The caller needs no check for null.
    for (const char* file : {"missing.gif", "config.json"})
        EXPECT_FALSE(decoder.OpenAnimation(Resources::FileOf(file))->Next()) << file;
}

TEST_F(OffscreenVideoTest, AnAnimationMovesAndLoops)
{
    constexpr int FRAMES = 16;
    Platform::PictureDecoder decoder;
    const std::string file = Resources::FileOf("Promo/Lumaris.gif");
    const std::unique_ptr<IAnimationReader> reader = decoder.OpenAnimation(file);
    const Bitmap still = decoder.Decode(file, 1);
    // Seventeen reads of sixteen frames: the first and the last must equal the still picture, and
    // those between must differ from it. A reader that stopped at the end would give an empty
    // frame here and fail.
    for (int index = 0; index <= FRAMES; ++index) {
        const AnimationFrame frame = reader->Next().value_or(AnimationFrame{});
        EXPECT_EQ(frame.bitmap.pixels == still.pixels, index % FRAMES == 0) << index;
        EXPECT_FLOAT_EQ(frame.seconds, 0.08F);
    }
}

} // namespace
