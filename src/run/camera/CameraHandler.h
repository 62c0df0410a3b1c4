#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

/// The run's camera. It backs away until the five-block field fits its view, tells everyone where the visible field
/// begins and ends, and carries the score display.
class CameraHandler : public Component {
public:
    /// The field's full width must be in view at this fraction of the view's height.
    static constexpr float FITTED_VIEW_HEIGHT = 0.1F;
    /// The move along the camera's forward after the fitting, which leaves a margin beside the field.
    static constexpr float CAMERA_MOVE_POS = -6;

    /// The children that make up the score display.
    static constexpr std::string_view SCORE_TEXT = "ScoreText";
    static constexpr std::string_view UPPER_TEXT = "UpperText";
    static constexpr std::string_view CROWN = "Crown";
    static constexpr std::string_view DRAGON_FRUIT = "DragonFruit";

    /// Tween ids: the camera's shake, the score's bump for a hit and for a bonus, and the upper text's bump.
    static constexpr std::string_view CAMERA_TWEEN_ANIMATION_KEY_VALUE = "101";
    static constexpr std::string_view NOMARL_INGAME_SCOREBOARD_MOVE_ANIM = "222";
    static constexpr std::string_view SPECIAL_INGAME_SCOREBOARD_MOVE_ANIM = "223";
    static constexpr std::string_view BEST_SCORE_ANIM_KEY = "225";

    Ref<Camera> InGameCamera;
    /// The ground under the middles of the view's edges and under its corners; final after the first active frame.
    Vec3 WorldBottom{0}, WorldTop{0}, WorldLeft{0}, WorldRight{0};
    Vec3 WorldBottomRight{0}, WorldBottomLeft{0}, WorldTopRight{0}, WorldTopLeft{0};
    Ref<TextMesh> InGameScorePanelAttachedToMainCamera;
    /// The best score, or in the Extra mode the run's fruit.
    Ref<TextMesh> InGameUpperText;

    /// Measures the view. The next active frame fits the camera and then hides it until a run starts.
    void Init();

    /// The point on the field's centre line at a fraction of the view's height, corrected for the perspective.
    Vec3 GetWorldPosLocatedInMiddleCenterAboutViewportRatioHeight(float ratio) const;
    /// The point on the centre line at a fraction of the visible field's depth: 0 at its near edge, 1 at its far edge.
    Vec3 GetWorldPosLocatedInMiddleCenterAboutWorldRatioHeight(float ratio) const;

    void ChooseUpperIconObject(EGameMode gameMode);
    void SetTextToInGameCameraScoreString(const std::string& text);
    void SetUpperText(const std::string& text);

    void RunInGameScorePanelScaleAnim(bool normalMoveFlag);
    void RunInGameScorePanelColorChangeAnim();
    /// Ends the score's colour pulse.
    void InitColorChangeAnimFactor();
    void RunExterminationEffect();
    void RunBestScorePanelEffect();

private:
    void Update() override;

    void FindScoreDisplay();
    Vec3 GroundUnder(Vec2 viewportPoint) const;
    void MeasureView();
    float DepthAtViewportHeight(float ratio) const;
    void FitToField();
    void AdvanceColorPulse();

    float _basicDistance = 0;
    /// The factor by which the distance to the ground must grow for the field to fit.
    float _cameraRatio = 1;
    bool _setFlag = false;

    float _viewMaxWidth = 0;
    float _viewMinWidth = 0;
    /// The depth of the visible ground.
    float _heigtDistance = 0;
    float _widthIncreaseRatio = 0;
    float _heightDistanceInView = 0;

    Ref<TweenAnimation> _cameraTweenAnimation;
    Ref<TweenAnimation> _tweenAttachedToInGameScoreBoardForNormalMove;
    Ref<TweenAnimation> _tweenAttachedToInGameScoreBoardForSpecialMove;
    Ref<TweenAnimation> _tweenBestScoreAnim;
    Ref<SceneObject> _crownObj;
    Ref<SceneObject> _dragonFruitObj;

    bool _colorChangeAnimFlag = false;
    float _colorChangeDurationTime = 0;
    Color _originColor;
    static constexpr Color _destColor{1, 1, 1, 1};
};
