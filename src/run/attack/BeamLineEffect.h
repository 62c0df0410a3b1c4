#pragma once

#include "engine/physics/LayerMask.h"
#include "foundation/Prelude.h"

class Obstacle;

/// One beam: the line on its object, drawn along the object's forward as far as the first thing in its way.
class BeamLineEffect : public Component {
public:
    struct Wiring {
        LayerMask layerMask = 0;
        float MaxBeamLength = 0;
        float beamScale = 1;
        float UVTime = 0;
        /// Optional markers for its end and its start.
        Ref<SceneObject> rayImpact;
        Ref<SceneObject> rayMuzzle;
    };

    explicit BeamLineEffect(Wiring wiring) : beamScale(wiring.beamScale), UVTime(wiring.UVTime), _wiring(wiring) {}

    /// Repeats of the texture in ten units of length.
    float beamScale;
    /// Repeats a second by which the texture scrolls; negative runs away from the ship.
    float UVTime;

    /// The block that the last ray met, or null. A hidden beam keeps its last answer.
    Obstacle* GetCurrentHitObstacle() const;

    float GetBeamWidth() const;
    /// The beam also blinks out and takes two frames to reach out again.
    void ModifyWidthOfBeamEffect(float start, float end);

private:
    void Awake() override;
    void Update() override;

    void ScrollTexture();
    void CastRay();
    void SetLength(float length);
    void PlaceMarker(SceneObject* marker, float distance) const;

    Wiring _wiring;
    Ref<LineRenderer> lineRenderer;
    Ref<SceneObject> _hittedObj;
    float beamLength = 0;
    float initialBeamOffset = 0;
    bool _skipFrameForItemEffect = false;
};
