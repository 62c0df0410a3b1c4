#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"

namespace Engine {

/// Makes the BoxCollider of its object look for contacts with the layers of a mask, and moves the object by its
/// velocity. A new contact calls OnTriggerEnter on this object's components, the earliest contact first. The test
/// sweeps the whole step, so no speed is enough to pass through a box.
class Rigidbody : public Component {
public:
    explicit Rigidbody(LayerMask contactMask) : _contactMask(contactMask) {}

    /// A kinematic body is moved only by the game; its velocity is ignored.
    void SetKinematic(bool kinematic) { _kinematic = kinematic; }

    /// In world units per second.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }

    /// Moves every active body by one physics step and reports its contacts.
    static void StepAll(float seconds);

private:
    class ContactFinder;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds, ContactFinder& finder);
    void Report(BoxCollider& other);

    LayerMask _contactMask;
    bool _kinematic = true;
    Vec3 _velocity{0};
    Ref<BoxCollider> _collider;
    /// The ids of the objects touched in the last step; staying in touch is no new contact.
    std::vector<int> _touching;
    RosterSeat _seat;
};

} // namespace Engine
