/*
 * Moves bodies and reports what they begin to touch. StepAll discards the last step's
 * measurements, then has each active body sweep its box through the one shared ContactFinder,
 * move, and pass new contacts to its object's components. The ids kept from one step to the next
 * tell new contacts from old ones.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameLocal.h"
#include "engine/physics/Sweep.h"

namespace Engine {

/// Finds what a moving box touches. The boxes of each mask are measured once a step and sorted by depth, because
/// hundreds of bullets ask about the same few rows.
class Rigidbody::ContactFinder {
public:
    struct Contact {
        float time;
        BoxCollider* collider;
    };

    void BeginStep()
    {
        for (Group& group : _groups)
            group.measured = false;
    }

    /// The contacts, earliest first; valid until the next call.
    const std::vector<Contact>& Find(const Bounds& box, Vec3 motion, LayerMask mask)
    {
        const Group& group = Measured(mask);
        const Vec3 half = box.Size() * 0.5F;
        // Targets are sorted by their near face, so the search starts early by the depth of the
        // deepest, which may still reach the box. A box at z 10 to 11 moving by 2, with a deepest
        // target of 3, considers near faces from 7 to 13.
        const float nearest = box.min.z + std::min(motion.z, 0.0F) - group.deepest;
        const float farthest = box.max.z + std::max(motion.z, 0.0F);

        _contacts.clear();
        auto target = std::ranges::lower_bound(group.targets, nearest, {}, Depth);
        for (; target != group.targets.end() && Depth(*target) <= farthest; ++target) {
            // Growing the target by half the moving box lets that box's centre stand for all of
            // it. Times are fractions of the step's motion, hence the limit of 1.
            const Bounds grown{target->bounds.min - half, target->bounds.max + half};
            if (const std::optional<float> time = EntryTime(box.Centre(), motion, grown, 1))
                _contacts.push_back({*time, target->collider});
        }
        // The id settles equal times between objects, whatever the order in which their colliders
        // joined.
        std::ranges::sort(_contacts, {}, [](const Contact& contact) {
            return std::pair(contact.time, contact.collider->Object().Id());
        });
        return _contacts;
    }

private:
    struct Target {
        Bounds bounds;
        BoxCollider* collider;
    };

    struct Group {
        LayerMask mask = 0;
        bool measured = false;
        float deepest = 0;
        std::vector<Target> targets{};
    };

    static float Depth(const Target& target) { return target.bounds.min.z; }

    const Group& Measured(LayerMask mask)
    {
        const auto known = std::ranges::find(_groups, mask, &Group::mask);
        Group& group = known != _groups.end() ? *known : _groups.emplace_back(Group{.mask = mask});
        // The first request in a step measures the group; later ones reuse it, even if a collider
        // has moved since.
        if (std::exchange(group.measured, true))
            return group;

        group.targets.clear();
        group.deepest = 0;
        BoxCollider::ForEach(mask, [&group](BoxCollider& collider) {
            group.targets.push_back({collider.WorldBounds(), &collider});
            group.deepest = std::max(group.deepest, group.targets.back().bounds.Size().z);
        });
        std::ranges::sort(group.targets, {}, Depth);
        return group;
    }

    std::vector<Group> _groups;
    std::vector<Contact> _contacts;
};

void Rigidbody::StepAll(float seconds)
{
    auto& finder = GameLocal<ContactFinder>();
    finder.BeginStep();
    GameLocal<Roster<Rigidbody>>().ForEach([&](Rigidbody& body) { body.Step(seconds, finder); });
}

void Rigidbody::Awake()
{
    constexpr std::size_t USUAL_CONTACTS = 4;
    _collider = Object().Get<BoxCollider>();
    _touching.reserve(USUAL_CONTACTS);
}

void Rigidbody::OnEnable()
{
    GameLocal<Roster<Rigidbody>>().Add(*this, _seat);
}

void Rigidbody::OnDisable()
{
    GameLocal<Roster<Rigidbody>>().Remove(_seat);
    _touching.clear();
}

void Rigidbody::Step(float seconds, ContactFinder& finder)
{
    const Vec3 motion = _kinematic ? Vec3(0) : _velocity * seconds;
    // Sweeps from the place before the move; translating first would shift the sweep a whole step
    // ahead.
    const auto& contacts = finder.Find(_collider->WorldBounds(), motion, _contactMask);
    if (!_kinematic)
        Object().Translate(motion);

    for (const auto& contact : contacts) {
        const bool isNew = std::ranges::find(_touching, contact.collider->Object().Id()) == _touching.end();
        // Tested just before each report, because an earlier one may have switched this collider
        // off.
        if (isNew && contact.collider->IsActive())
            Report(*contact.collider);
        // A report may also switch this body off; going on would refill the list that OnDisable
        // empties.
        if (!IsActive())
            return;
    }
    // Replaced only after the reports, so two colliders of one object can both be reported when
    // first touched.
    _touching.clear();
    for (const auto& contact : contacts)
        _touching.push_back(contact.collider->Object().Id());
}

void Rigidbody::Report(BoxCollider& other)
{
    const auto& components = Object().Components();
    for (std::size_t index = 0; index < components.size(); ++index) { // NOLINT(modernize-loop-convert): may grow
        if (components[index]->IsActive())
            components[index]->OnTriggerEnter(other);
    }
}

} // namespace Engine
