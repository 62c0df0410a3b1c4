/*
 * Measures the ground that the camera sees, moves the camera so that the field's width fits, and
 * shows the score with its effects. Init takes a first measurement and works out the ratio; the
 * first Update after it moves the camera, measures again and hides the object. Until then the
 * World points describe the unfitted view. The position queries and the fitting share the widths
 * and depth from MeasureView.
 */
#include "run/camera/CameraHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/obstacles/Footprint.h"

namespace {

constexpr float COLOR_CHANGE_HALF_MAX_TIME = 0.25F;

/// Zero when the ray meets no ground.
float DistanceToGround(const Ray& ray)
{
    // Only the background layer counts, so blocks and ships in the way do not shorten the
    // distance.
    const auto hit = Physics::Raycast(ray, UNLIMITED, MaskOf(TagAndLayerInfo::BackGround));
    return hit ? hit->distance : 0;
}

} // namespace

void CameraHandler::Init()
{
    InGameCamera = Object().Get<Camera>();
    // The score display comes first, because resetting the colour pulse writes to its text.
    FindScoreDisplay();
    InitColorChangeAnimFactor();
    _cameraTweenAnimation = Tweens::WithId(Object(), CAMERA_TWEEN_ANIMATION_KEY_VALUE);

    _basicDistance = DistanceToGround({Object().Position(), Object().Forward()});
    MeasureView();
    // The visible width at the fitted height is the near width plus its growth up to that depth.
    // If 5 units must fit where 4 are seen, the ratio is 1.25.
    const float fittedWidth = _viewMinWidth + _widthIncreaseRatio * DepthAtViewportHeight(FITTED_VIEW_HEIGHT);
    _cameraRatio = OBSTACLE_WIDTH_NUM / fittedWidth;
    _setFlag = true;
}

Vec3 CameraHandler::GetWorldPosLocatedInMiddleCenterAboutViewportRatioHeight(float ratio) const
{
    return WorldBottom + FORWARD * DepthAtViewportHeight(ratio);
}

Vec3 CameraHandler::GetWorldPosLocatedInMiddleCenterAboutWorldRatioHeight(float ratio) const
{
    // Equal ratios here are equal steps on the ground, unlike in the viewport version: with a
    // depth of 12, a ratio of 0.5 gives 6.
    return WorldBottom + FORWARD * (_heigtDistance * ratio);
}

void CameraHandler::ChooseUpperIconObject(EGameMode gameMode)
{
    // A mode other than these two hides both icons.
    _crownObj->SetActive(gameMode == EGameMode::Normal);
    _dragonFruitObj->SetActive(gameMode == EGameMode::Extra);
}

void CameraHandler::SetTextToInGameCameraScoreString(const std::string& text)
{
    InGameScorePanelAttachedToMainCamera->SetText(text);
}

void CameraHandler::SetUpperText(const std::string& text)
{
    InGameUpperText->SetText(text);
}

void CameraHandler::RunInGameScorePanelScaleAnim(bool normalMoveFlag)
{
    (normalMoveFlag ? _tweenAttachedToInGameScoreBoardForNormalMove : _tweenAttachedToInGameScoreBoardForSpecialMove)
        ->Restart();
}

void CameraHandler::RunInGameScorePanelColorChangeAnim()
{
    // Resetting first lets a new pulse start from the original colour even if one is still
    // running.
    InitColorChangeAnimFactor();
    _colorChangeAnimFlag = true;
}

void CameraHandler::InitColorChangeAnimFactor()
{
    _colorChangeAnimFlag = false;
    _colorChangeDurationTime = 0;
    InGameScorePanelAttachedToMainCamera->SetColor(_originColor);
}

void CameraHandler::RunExterminationEffect()
{
    _cameraTweenAnimation->Restart();
}

void CameraHandler::RunBestScorePanelEffect()
{
    _tweenBestScoreAnim->Restart();
}

void CameraHandler::Update()
{
    if (std::exchange(_setFlag, false)) {
        FitToField();
        Object().SetActive(false);
    }
    if (_colorChangeAnimFlag)
        AdvanceColorPulse();
}

void CameraHandler::FindScoreDisplay()
{
    _crownObj = Object().Child(CROWN);
    _dragonFruitObj = Object().Child(DRAGON_FRUIT);

    SceneObject& score = Object().Child(SCORE_TEXT);
    InGameScorePanelAttachedToMainCamera = score.GetInChildren<TextMesh>();
    // This colour is what every pulse starts from and returns to, so it is read before anything
    // tints the text.
    _originColor = InGameScorePanelAttachedToMainCamera->GetColor();
    _tweenAttachedToInGameScoreBoardForNormalMove = Tweens::WithId(score, NOMARL_INGAME_SCOREBOARD_MOVE_ANIM);
    _tweenAttachedToInGameScoreBoardForSpecialMove = Tweens::WithId(score, SPECIAL_INGAME_SCOREBOARD_MOVE_ANIM);

    SceneObject& upper = Object().Child(UPPER_TEXT);
    InGameUpperText = upper.GetInChildren<TextMesh>();
    _tweenBestScoreAnim = Tweens::WithId(upper, BEST_SCORE_ANIM_KEY);
}

Vec3 CameraHandler::GroundUnder(Vec2 viewportPoint) const
{
    const Ray ray = InGameCamera->ViewportPointToRay(viewportPoint);
    // A ray that meets no ground has distance zero, so the result is the ray's own origin.
    return ray.At(DistanceToGround(ray));
}

void CameraHandler::MeasureView()
{
    WorldBottom = GroundUnder({0.5F, 0});
    WorldTop = GroundUnder({0.5F, 1});
    WorldLeft = GroundUnder({0, 0.5F});
    WorldRight = GroundUnder({1, 0.5F});
    WorldTopRight = GroundUnder({1, 1});
    WorldTopLeft = GroundUnder({0, 1});
    WorldBottomLeft = GroundUnder({0, 0});
    WorldBottomRight = GroundUnder({1, 0});

    // Depth is read along z and width along x, so the camera must face up the field without
    // turning aside. The depth must not be zero, as the next steps divide by it.
    _heigtDistance = WorldTopRight.z - WorldBottomRight.z;
    _viewMaxWidth = WorldTopRight.x - WorldTopLeft.x;
    _viewMinWidth = WorldBottomRight.x - WorldBottomLeft.x;
    // The width gained per unit of depth: a view 4 wide near, 8 wide far and 12 deep gives a
    // third.
    _widthIncreaseRatio = (_viewMaxWidth - _viewMinWidth) / _heigtDistance;
    _heightDistanceInView = _heigtDistance * _viewMaxWidth / ((_viewMaxWidth + _viewMinWidth) * 0.5F);
}

/// The visible ground is a trapezium, so equal steps up the view cover more and more of it.
float CameraHandler::DepthAtViewportHeight(float ratio) const
{
    // Take widths of 4 and 8 and a depth of 12, which make the height in view 16. A ratio of 0.5
    // gives 8 here and a depth of 4.8, less than half of 12; a ratio of 1 gives exactly 12.
    const float height = ratio * _heightDistanceInView;
    return 2 * _viewMinWidth * height / (2 * _viewMaxWidth - _widthIncreaseRatio * height);
}

void CameraHandler::FitToField()
{
    // The width seen grows with distance, so the ratio scales the distance too: 1.25 at a distance
    // of 20 means 5 units back, less the fixed shift.
    const float backwards = _cameraRatio * _basicDistance - _basicDistance;
    Object().Translate(Object().Forward() * (CAMERA_MOVE_POS - backwards));
    // The move changes every border and width, so all are measured anew.
    MeasureView();
}

/// The score brightens to white, and then snaps back to its own colour.
void CameraHandler::AdvanceColorPulse()
{
    _colorChangeDurationTime += Time::Delta();
    if (_colorChangeDurationTime > COLOR_CHANGE_HALF_MAX_TIME) {
        InitColorChangeAnimFactor();
        return;
    }
    // After 0.1 seconds the ratio is 0.4; the check above keeps it from passing 1.
    const float ratio = _colorChangeDurationTime / COLOR_CHANGE_HALF_MAX_TIME;
    InGameScorePanelAttachedToMainCamera->SetColor(Lerp(_originColor, _destColor, ratio));
}
