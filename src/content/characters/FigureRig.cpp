/*
 * Builds a character's figure as a tree of joints from its design, then moves those joints to
 * match a FigurePose. Build runs the steps in turn, body first, because limbs hang from _figure
 * and danglers from _head or _body. Body, arms, hand and legs get their places only in Apply, so
 * the figure does not stand properly until a pose is applied. Companions and the shadow hang from
 * the owner, out of reach of the pose's tumble.
 */
#include "content/characters/FigureRig.h"

#include "content/characters/Anatomy.h"
#include "content/models/Model.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/behaviours/PlanarShadow.h"

namespace Content {
namespace {

constexpr float FIGURE_HIP_WIDTH = 0.078F;
/// Just clear of the floor.
constexpr float FIGURE_SHADOW_HEIGHT = 0.015F;

/// Adds a part that turns about `pivot`, which is a point of the part as it was modelled.
SceneObject& AddJoint(SceneObject& parent, std::string name, FigurePart part, Vec3 pivot = Vec3(0))
{
    SceneObject& joint = parent.AddChild(std::move(name));
    auto& renderer = joint.Add<MeshRenderer>();
    // An empty mesh gets no slot, which lets the eyes be made of trim alone. Shifting by -pivot
    // brings the pivot to the joint's origin, about which it turns.
    if (part.solid.TriangleCount() > 0)
        renderer.AddSlot(part.solid.At(-pivot).Build(), Material::Toon(INK_LINE));
    if (part.trim.TriangleCount() > 0)
        renderer.AddSlot(part.trim.At(-pivot).Build(), Material::Toon());
    return joint;
}

Quat RotationOf(Vec3 angles)
{
    return Euler(angles.x, angles.y, angles.z);
}

const Vec3 HIP_PIVOT{0, HIP_HEIGHT, 0};
const Vec3 NECK_PIVOT{0, NECK_HEIGHT - HEAD_HEIGHT, 0};

} // namespace

FigureRig& FigureRig::Build(SceneObject& owner, ECharacter character, EFigureStage stage)
{
    const FigureDesign design = DesignOf(character);
    auto& rig = owner.Add<FigureRig>();
    rig.BuildBody(design);
    rig.BuildLimbs(design);
    rig.BuildDanglers(design);
    rig.BuildShadow(design);
    for (const Companion& companion : design.companions) {
        // A companion with no place for this stage is left out.
        if (const auto position = stage == EFigureStage::Run ? companion.runPosition : companion.lobbyPosition)
            rig.BuildCompanion(companion, *position);
    }
    return rig;
}

void FigureRig::BuildBody(const FigureDesign& design)
{
    _figure = &Object().AddChild("Figure");
    _body = &AddJoint(*_figure, "Body", design.body, HIP_PIVOT);
    // The body's origin is the hip, hence the subtraction. Together with NECK_PIVOT this puts the
    // head's modelling origin at HEAD_HEIGHT, while the head turns about the neck.
    _head = &AddJoint(*_body, "Head", design.head, NECK_PIVOT).SetLocalPosition(UP * NECK_HEIGHT - HIP_PIVOT);
    _openEyes = &AddJoint(*_head, "OpenEyes", {.trim = design.openEyes}, NECK_PIVOT);
    _closedEyes = &AddJoint(*_head, "ClosedEyes", {.trim = Anatomy::ClosedEyes()}, NECK_PIVOT);
    _dazedEyes = &AddJoint(*_head, "DazedEyes", {.trim = Anatomy::DazedEyes()}, NECK_PIVOT);
}

void FigureRig::BuildLimbs(const FigureDesign& design)
{
    _shoulderWidth = design.shoulderWidth;
    // Arms and hand hang from _figure, not _body, because a pose gives the hands' places in the
    // figure's space.
    _gunArm = &AddJoint(*_figure, "GunArm", {design.arm});
    _freeArm = &AddJoint(*_figure, "FreeArm", {design.arm});
    _weaponHand = &_figure->AddChild("Hand").SetTag(TagAndLayerInfo::WeaponHand);
    // Right comes first, as Apply counts on. Without a leg mesh the list stays empty and Apply's
    // loop does nothing.
    if (design.leg.TriangleCount() > 0)
        _legs = {&AddJoint(*_figure, "RightLeg", {design.leg}), &AddJoint(*_figure, "LeftLeg", {design.leg})};
}

void FigureRig::BuildDanglers(const FigureDesign& design)
{
    for (const Dangler& dangler : design.danglers) {
        SceneObject& joint = AddJoint(dangler.onHead ? *_head : *_body, "Dangler", {dangler.solid}, dangler.pivot);
        joint.SetLocalPosition(dangler.pivot - (dangler.onHead ? NECK_PIVOT : HIP_PIVOT));
        _danglers.push_back(&joint);
    }
}

void FigureRig::BuildCompanion(const Companion& companion, Vec3 position)
{
    SceneObject& anchor = Object().AddChild(companion.name).SetLocalPosition(position);
    for (const Companion::Muzzle& muzzle : companion.muzzles)
        anchor.AddChild(muzzle.name).SetLocalPosition(muzzle.offset);

    SceneObject& model = AddJoint(anchor, "Model", companion.part);
    Hoverer hoverer{&model, {}};
    if (companion.wing.TriangleCount() > 0) {
        // Right before left again, since Hover flips the flap from one wing to the next.
        hoverer.wings = {&AddJoint(model, "RightWing", {companion.wing}),
                         &AddJoint(model, "LeftWing", {MeshBuilder(companion.wing).Scale(-1, 1, 1)})};
    }
    _hoverers.push_back(std::move(hoverer));
}

void FigureRig::BuildShadow(const FigureDesign& design)
{
    // Much squatter than the figure, so that the shadow stays round its feet in any light.
    const float radius = design.shadowRadius;
    const MeshBuilder proxy = Shape::Lathe({{radius, 0.08F}, {0, 0.2F}}, 18).TwoSided();
    _shadow = &AddModel(Object(), "Shadow", proxy.Build(), Material::PlanarShadow());
    _shadow->Add<PlanarShadow>(FIGURE_SHADOW_HEIGHT);
}

void FigureRig::Apply(const FigurePose& pose)
{
    _figure->SetLocalPosition(pose.offset).SetLocalRotation(RotationOf(pose.tumble)).SetLocalScale(Vec3(pose.scale));
    _body->SetLocalPosition(HIP_PIVOT + UP * pose.bob).SetLocalRotation(RotationOf(pose.bodyAngles));
    // The shadow keeps below the shoulders, so it slides along when the figure falls over, yet
    // stays on the floor when it hops.
    const Vec3 shoulders = _figure->LocalMatrix() * Vec4(UP * SHOULDER_HEIGHT, 1);
    _shadow->SetLocalPosition({shoulders.x, 0, shoulders.z}).SetLocalScale(Vec3(pose.scale));
    _head->SetLocalRotation(RotationOf(pose.headAngles));
    _openEyes->SetActive(pose.eyes == EEyes::Open);
    _closedEyes->SetActive(pose.eyes == EEyes::Closed);
    _dazedEyes->SetActive(pose.eyes == EEyes::Dazed);

    _weaponHand->SetLocalPosition(pose.gunHand)
        .SetLocalRotation(RotationOf(pose.gunAngles))
        .SetLocalScale(Vec3(pose.gunScale));
    Reach(*_gunArm, 1, pose.gunHand);
    Reach(*_freeArm, -1, pose.freeHand);

    float side = 1;
    for (SceneObject* leg : _legs) {
        // Legs rise with the body but do not sink below their rest height when bob is negative.
        leg->SetLocalPosition({side * FIGURE_HIP_WIDTH, HIP_HEIGHT + std::max(pose.bob, 0.0F), 0});
        // Negative pitch swings a leg forward. With stride 18 and kick 30 the right leg gets -48
        // and the left one -12.
        leg->SetLocalRotation(Euler(-side * pose.stride - pose.kick, side * 8, 0));
        side = -side;
    }
    for (SceneObject* dangler : _danglers)
        dangler->SetLocalRotation(RotationOf(pose.danglerAngles));
    Hover();
}

/// Arms have no elbows: they point at the hand's place and stretch to it.
void FigureRig::Reach(SceneObject& arm, float side, Vec3 hand) const
{
    const Vec3 shoulderOnBody = Vec3(side * _shoulderWidth, SHOULDER_HEIGHT, 0) - HIP_PIVOT;
    // This reads the body's transform, so Apply has to place the body before it calls Reach.
    const Vec3 shoulder = _body->LocalPosition() + _body->LocalRotation() * shoulderOnBody;
    const float length = glm::distance(shoulder, hand);
    // The arm is modelled pointing up from its shoulder, so UP is turned onto the hand's
    // direction. The hand must not lie on the shoulder itself, where there is no direction to
    // take.
    arm.SetLocalPosition(shoulder).SetLocalRotation(Quat(UP, (hand - shoulder) / length));
    arm.SetLocalScale({1, length / ARM_LENGTH, 1});
}

void FigureRig::Hover()
{
    // Four radians a second make one bob last about 1.6 seconds, and the wings beat five times as
    // fast. Adding PI after each companion puts the next one in the opposite phase.
    double phase = Time::Now() * 4;
    for (const Hoverer& hoverer : _hoverers) {
        hoverer.model->SetLocalPosition(UP * static_cast<float>(0.03 * std::sin(phase)));
        auto flap = static_cast<float>(35 * std::sin(phase * 5));
        for (SceneObject* wing : hoverer.wings) {
            wing->SetLocalRotation(AngleAxis(flap, FORWARD));
            flap = -flap;
        }
        phase += PI;
    }
}

} // namespace Content
