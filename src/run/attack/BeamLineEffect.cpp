#include "run/attack/BeamLineEffect.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "run/obstacles/ObstacleController.h"

namespace {

constexpr float MAX_SCROLL_OFFSET = 5;
constexpr float BEAM_SCALE_LENGTH = 10;
/// The beam's length in the frame after a change of width.
constexpr float SKIP_FRAME_LENGTH = 3;
/// The impact's glow stands this far before what is hit, and the muzzle's this far along the beam.
constexpr float IMPACT_GAP = 0.5F;
constexpr float MUZZLE_GAP = 0.1F;

} // namespace

Obstacle* BeamLineEffect::GetCurrentHitObstacle() const
{
    return _hittedObj ? ObstacleController::Instance().FindObstacle(*_hittedObj) : nullptr;
}

float BeamLineEffect::GetBeamWidth() const
{
    return lineRenderer->StartWidth();
}

void BeamLineEffect::ModifyWidthOfBeamEffect(float start, float end)
{
    lineRenderer->SetWidth(start, end);
    SetLength(0);
    _skipFrameForItemEffect = true;
}

void BeamLineEffect::Awake()
{
    lineRenderer = Object().Get<LineRenderer>();
    initialBeamOffset = Random::Range(0.0F, MAX_SCROLL_OFFSET);
}

void BeamLineEffect::Update()
{
    ScrollTexture();
    if (std::exchange(_skipFrameForItemEffect, false)) {
        SetLength(SKIP_FRAME_LENGTH);
        PlaceMarker(_wiring.rayImpact, beamLength - IMPACT_GAP);
    } else {
        CastRay();
    }
}

void BeamLineEffect::ScrollTexture()
{
    // Whole repeats are dropped in double precision, or the scroll would stutter after some hours.
    const auto scrolled = static_cast<float>(std::fmod(Time::Now() * UVTime, 1.0));
    lineRenderer->GetMaterial().mainTextureOffset = {scrolled + initialBeamOffset, 0};
}

void BeamLineEffect::CastRay()
{
    const Ray ray{Object().Position(), Object().Forward()};
    const auto hit = Physics::Raycast(ray, _wiring.MaxBeamLength, _wiring.layerMask);
    _hittedObj = hit ? hit->object : nullptr;
    SetLength(hit ? hit->distance : _wiring.MaxBeamLength);
    PlaceMarker(_wiring.rayImpact, hit ? beamLength - IMPACT_GAP : beamLength);
    PlaceMarker(_wiring.rayMuzzle, MUZZLE_GAP);
}

void BeamLineEffect::SetLength(float length)
{
    beamLength = length;
    lineRenderer->SetPosition(1, FORWARD * beamLength);
    lineRenderer->GetMaterial().mainTextureScale = {beamLength * beamScale / BEAM_SCALE_LENGTH, 1};
}

void BeamLineEffect::PlaceMarker(SceneObject* marker, float distance) const
{
    if (marker)
        marker->SetPosition(Object().Position() + Object().Forward() * distance);
}
