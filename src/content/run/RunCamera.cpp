#include "content/run/RunContent.h"
#include "content/run/RunView.h"
#include "content/run/Sprites.h"
#include "content/ui/Theme.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/camera/CameraHandler.h"

namespace Content {
namespace {

/// The ground point in the middle of the view, chosen so that the tiles leapfrog out of sight on every screen.
const Vec3 RUN_CAMERA_TARGET{0, 0, 1.5F};
constexpr float UNFITTED_DISTANCE = 20;

/// The score display floats at the depth at which a canvas unit is this long.
constexpr float HUD_UNIT = 0.01F;
constexpr float HUD_HALF_WIDTH = 270;
/// Above every other see-through thing.
constexpr int HUD_ORDER = 100;

Camera::Setup RunCameraSetup()
{
    const float farDepth = RunView::FittedExtent().farDepth;
    return {.fieldOfView = RunView::FIELD_OF_VIEW,
            .nearPlane = 5,
            .farPlane = 60,
            .skyTop = Palette::ICE,
            .skyBottom = Palette::ICE,
            .fogStart = farDepth - 3.2F,
            .fogEnd = farDepth + 0.6F,
            .fogColor = Palette::ICE.WithAlpha(0.35F),
            .lightDirection = {0.42F, -0.8F, 0.34F}};
}

/// A child of the camera, `x` canvas units right of the screen's middle and `y` below its top.
SceneObject& AddHudAnchor(Camera& camera, std::string_view name, float x, float y)
{
    const Vec2 half = camera.HalfExtent();
    const float depth = HUD_HALF_WIDTH * HUD_UNIT / half.x;
    return camera.Object()
        .AddChild(std::string(name))
        .SetLocalPosition({x * HUD_UNIT, half.y * depth - y * HUD_UNIT, depth});
}

void RaiseToHud(Renderer& renderer, int layer)
{
    renderer.onTop = true;
    renderer.order = HUD_ORDER + layer;
}

/// Starts swollen and settles, so that even a restart in every frame shows.
void AddBump(SceneObject& object, std::string_view id, float swelling, float seconds, Ease::Curve ease)
{
    object.Add<TweenAnimation>(Tween{
        .id = std::string(id), .duration = seconds, .ease = ease, .apply = Tweens::Scale(Vec3(swelling), Vec3(1))});
}

void AddHudNumber(SceneObject& anchor, const TextStyle& style, int layer)
{
    TextBlock::PrepareScores(style);
    RaiseToHud(anchor.Add<TextMesh>(style, HUD_UNIT, "0"), layer);
}

/// It stays within RunView::SCORE_BAND, even at the end of a bump for a hit.
void AddScoreText(Camera& camera)
{
    SceneObject& score = AddHudAnchor(camera, CameraHandler::SCORE_TEXT, 0, 74);
    AddBump(score, CameraHandler::NOMARL_INGAME_SCOREBOARD_MOVE_ANIM, 1.1F, 0.14F, Ease::OutCubic);

    SceneObject& digits = score.AddChild("Digits");
    AddBump(digits, CameraHandler::SPECIAL_INGAME_SCOREBOARD_MOVE_ANIM, 1.55F, 0.5F, Ease::OutBack);
    AddHudNumber(digits, Theme::Gold(56), 2);
}

/// The best score or the run's fruit, on a pill in the top left corner.
void AddUpperCounter(Camera& camera)
{
    constexpr float Y = 46;
    constexpr float ICON_X = -230;
    RaiseToHud(AddHudAnchor(camera, "UpperPlate", -170, Y)
                   .Add<Billboard>(SpriteMaterial("Fx/hud_plate"), Vec2(140, 44) * HUD_UNIT),
               0);

    for (const auto& [name, icon] :
         {std::pair(CameraHandler::CROWN, "UI/Icon/crown"), std::pair(CameraHandler::DRAGON_FRUIT, "UI/Icon/fruit")}) {
        SceneObject& anchor = AddHudAnchor(camera, name, ICON_X, Y - 2);
        RaiseToHud(anchor.Add<Billboard>(SpriteMaterial(icon), Vec2(56 * HUD_UNIT)), 1);
    }

    SceneObject& upper = AddHudAnchor(camera, CameraHandler::UPPER_TEXT, -156, Y);
    AddBump(upper, CameraHandler::BEST_SCORE_ANIM_KEY, 1.15F, 0.16F, Ease::OutCubic);
    AddHudNumber(upper, Theme::Plain(26, Palette::WHITE), 1);
}

/// Shifts only the picture, so that the drag is not disturbed.
void AddShake(Camera& camera)
{
    const auto shake = [&camera](SceneObject&, float progress) {
        const float strength = 13 * (1 - progress) * (1 - progress);
        camera.shake = Vec2(std::sin(progress * 41), std::sin(progress * 29 + 1)) * strength;
    };
    camera.Object().Add<TweenAnimation>(Tween{.id = std::string(CameraHandler::CAMERA_TWEEN_ANIMATION_KEY_VALUE),
                                              .duration = 0.5F,
                                              .ease = Ease::Linear,
                                              .apply = shake});
}

} // namespace

void BuildRunCamera()
{
    SceneObject& object = Scene::Create("InGameCamera").SetTag(TagAndLayerInfo::InGameCamera);
    object.SetLocalRotation(RunView::FACING);
    object.SetLocalPosition(RUN_CAMERA_TARGET - object.Forward() * UNFITTED_DISTANCE);

    // It is active beside the lobby's camera until it has fitted itself, and must not be the main camera then.
    Camera::Setup setup = RunCameraSetup();
    setup.priority = -1;
    auto& camera = object.Add<Camera>(setup);
    object.Add<CameraHandler>();
    AddShake(camera);
    AddScoreText(camera);
    AddUpperCounter(camera);
}

} // namespace Content
