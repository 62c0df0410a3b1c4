/*
 * Draws particles without storing any between frames: each one is recomputed from its number and
 * its age. Enqueue skips a system that is waiting or finished and prepares the chunk mesh, so it
 * must run before Draw. Draw works out which numbers can be alive, DrawParticle rolls their
 * properties from a seed and places them in the world, and DrawBillboard or DrawChunk paints the
 * result.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/pipeline/MeshPainter.h"
#include "engine/render/pipeline/RenderQueue.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {
namespace {

/// A particle's own chances: the same in every frame, and no business of the game's random generator.
class ParticleDice {
public:
    explicit ParticleDice(std::uint64_t seed) : _state(seed) {}

    /// From 0 to 1, by the SplitMix64 sequence.
    float Next()
    {
        std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
        return static_cast<float>(mixed >> 40) / (1 << 24);
    }

    float Within(ParticleSystem::Range range) { return Lerp(range.min, range.max, Next()); }
    float Signed() { return Next() * 2 - 1; }

    /// Evenly over the directions that lie within `degrees` of `axis`.
    Vec3 Direction(Vec3 axis, float degrees)
    {
        // Equal steps along the axis cut equal areas from a sphere, so an even roll of the cosine
        // spreads directions evenly; rolling the angle itself would crowd them round the axis.
        // `axis` must have length 1.
        const float along = Lerp(1.0F, std::cos(glm::radians(degrees)), Next());
        const float turn = Next() * 2 * PI;
        // Crossing with a nearly parallel vector would give almost nothing to normalize, hence the
        // second choice.
        const Vec3 first = glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.9F ? RIGHT : UP));
        const Vec3 across = first * std::cos(turn) + glm::cross(axis, first) * std::sin(turn);
        return axis * along + across * std::sqrt(std::max(0.0F, 1 - along * along));
    }

private:
    std::uint64_t _state;
};

/// The way that a speed of 1 covers in `seconds` against the drag.
float WayAgainstDrag(float drag, float seconds)
{
    // The integral of the decaying speed. With a drag of 2 the way approaches 0.5, however long it
    // lasts; without drag the formula would divide zero by zero.
    return drag > 0 ? (1 - std::exp(-drag * seconds)) / drag : seconds;
}

} // namespace

/// One particle as it stands now, in the world.
struct ParticleSystem::Particle {
    Vec3 position;
    Vec3 velocity;
    float size;
    /// In radians, about `axis` for a chunk.
    float angle;
    Vec3 axis;
    Color color;
};

void ParticleSystem::Restart()
{
    _startTime = Time::Now();
    // Goes into every particle's seed, so that each start rolls new particles.
    ++_restarts;
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    Restart();
}

double ParticleSystem::Age() const
{
    // Negative until the delay has passed.
    return Time::Now() - _startTime - _setup.delay;
}

/// How far from the object, in the world, anything can show.
float ParticleSystem::Reach() const
{
    const float life = _setup.lifetime.max;
    const float way = std::abs(_setup.speed.max) * (WayAgainstDrag(_setup.drag, life) + _setup.stretch);
    const float size = _setup.size.max * std::max(1.0F, _setup.endScale);
    // Gravity stays outside the scale because it acts in world units, whatever the object's size.
    return (glm::length(_setup.area) + way + size) * LargestScale(Object().WorldMatrix()) +
           std::abs(_setup.gravity) * life * life / 2;
}

void ParticleSystem::Enqueue(const CameraView& view, RenderQueue& queue)
{
    // A system with a rate has no end, so only a pure burst can expire here.
    if (Age() < 0 || (_setup.rate <= 0 && Age() > _setup.lifetime.max))
        return;
    if (_setup.chunk && !_chunk)
        _chunk = PreparedMesh::Of(_setup.chunk);
    const EPass pass = _chunk ? RenderQueue::PassOf(_setup.material.shader) : EPass::Blended;
    queue.Add(view, *this, pass, {Object().Position(), Reach()});
}

void ParticleSystem::Draw(CameraView& view, int /*piece*/)
{
    const double age = Age();
    const auto burst = static_cast<std::uint32_t>(_setup.burst);
    for (std::uint32_t number = 0; number < burst && age < _setup.lifetime.max; ++number)
        DrawParticle(view, number, static_cast<float>(age));

    if (_setup.rate <= 0)
        return;
    // Skips births too old to be alive. At rate 10, a longest life of 0.5 and age 2, numbers 15 to
    // 20 are tried; DrawParticle drops those whose own life was shorter.
    const auto oldest = Truncate<std::int64_t>(std::max(0.0, age - _setup.lifetime.max) * _setup.rate);
    for (std::int64_t born = oldest; born <= Truncate<std::int64_t>(age * _setup.rate); ++born) {
        const double birth = static_cast<double>(born) / _setup.rate;
        // Stream numbers follow the burst's, so the two do not share seeds.
        DrawParticle(view, burst + static_cast<std::uint32_t>(born), static_cast<float>(age - birth));
    }
}

void ParticleSystem::DrawParticle(CameraView& view, std::uint32_t number, float age) const
{
    // The shifts keep object, restart and particle number in separate bits as long as the number
    // stays below 2^24 and the restarts below 2^20.
    const auto identity = static_cast<std::uint64_t>(Object().Id()) << 44 ^ std::uint64_t{_restarts} << 24;
    // The order of the rolls below is part of a particle's identity: adding or moving one changes
    // all that follow it.
    ParticleDice dice(identity ^ number);
    const float life = age / dice.Within(_setup.lifetime);
    // Written as a negation so that it also drops NaN, which an age of 0 over a lifetime of 0
    // gives.
    if (!(life < 1))
        return;

    const Mat4& world = Object().WorldMatrix();
    const Vec3 birthplace = world * Vec4(Vec3{dice.Signed(), dice.Signed(), dice.Signed()} * _setup.area, 1);
    // The 0 leaves out the object's position but keeps its turn and scale, so a larger object also
    // throws faster.
    const Vec3 heading = world * Vec4(dice.Direction(glm::normalize(_setup.direction), _setup.spread), 0);
    const Vec3 launch = heading * dice.Within(_setup.speed);
    const Vec3 fall = UP * (-_setup.gravity * age);
    const float startAngle = _setup.spin != 0 ? dice.Next() * 2 * PI : 0;

    // `fall` is the speed gained, so half the age times it is the way fallen: with gravity 10,
    // after 2 seconds, 20 down. Drag slows the launch alone. Halfway through life a chunk has made
    // a quarter of its change in size and a billboard three quarters, so chunks hold their size
    // longer.
    Particle particle{
        .position = birthplace + launch * WayAgainstDrag(_setup.drag, age) + fall * (age / 2),
        .velocity = launch * std::exp(-_setup.drag * age) + fall,
        .size = dice.Within(_setup.size) * Lerp(1.0F, _setup.endScale, _chunk ? life * life : life * (2 - life)) *
                LargestScale(world),
        .angle = startAngle + std::copysign(glm::radians(_setup.spin), dice.Signed()) * age,
        .axis = dice.Direction(UP, 180),
        .color = Lerp(_setup.startColor, _setup.endColor, life * life),
    };
    particle.position.y = std::max(particle.position.y, _setup.floor);
    if (_chunk)
        DrawChunk(view, particle);
    else
        DrawBillboard(view, particle);
}

void ParticleSystem::DrawBillboard(CameraView& view, const Particle& particle) const
{
    const Vec3 right = _setup.level ? RIGHT : view.right;
    const Vec3 up = _setup.level ? FORWARD : view.up;
    const Vec2 streak = Vec2(glm::dot(particle.velocity, right), glm::dot(particle.velocity, up)) * _setup.stretch;
    const float streakLength = glm::length(streak);
    // A streak points along its motion as seen on the billboard's plane; the particle's own angle
    // counts only when there is none.
    const Vec2 way =
        streakLength > 0 ? streak / streakLength : Vec2(std::cos(particle.angle), std::sin(particle.angle));
    // The streak adds to the length alone: size 0.2 with a streak of 0.6 gives a quad 0.8 long and
    // 0.2 wide. Halved because these are half extents.
    view.AddSprite(_setup.material, particle.color, particle.position,
                   (right * way.x + up * way.y) * ((particle.size + streakLength) / 2),
                   (up * way.x - right * way.y) * (particle.size / 2));
}

void ParticleSystem::DrawChunk(CameraView& view, const Particle& particle) const
{
    // The mesh is scaled first, then turned, then moved. The object's matrix is left out, as
    // position and size already include it.
    const Mat4 placed = glm::rotate(glm::translate(Mat4(1), particle.position), particle.angle, particle.axis);
    Material material = _setup.material;
    material.mainColor = material.mainColor * particle.color;
    // Uses the main colour just tinted, so the particle's colour also reaches shaders that read
    // "_Color". Both changes are made to a copy, or they would pile up from particle to particle.
    material.color = material.color * material.mainColor;
    MeshPainter::Current().Paint(view, *_chunk, glm::scale(placed, Vec3(particle.size)), material);
}

} // namespace Engine
