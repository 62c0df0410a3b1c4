#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct PreparedMesh;

/// Sparks, puffs or tumbling chunks that start over whenever the component becomes active. Each particle is worked out
/// from its age in scaled time as it is drawn, so they move, turn and scale with their object and cost no logic.
class ParticleSystem : public Renderer {
public:
    /// Each particle takes a value of its own between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    struct Setup {
        /// Particles born at the start, and per second from then on.
        int burst = 0;
        float rate = 0;
        /// Seconds before the start.
        float delay = 0;
        Range lifetime{0.5F};

        /// Half the size of the box in which they are born.
        Vec3 area{0};
        Vec3 direction{0, 1, 0};
        /// The most degrees by which one leaves `direction`: 0 is a jet, 90 a dome, 180 a ball.
        float spread = 180;
        Range speed{1};
        /// The speed falls to a third in 1 / drag seconds.
        float drag = 0;
        /// Downwards in the world, in units per second squared.
        float gravity = 0;
        /// The world height below which none sinks.
        float floor = -UNLIMITED;

        /// A billboard's width, or the scale of a chunk, and its factor at the end of life.
        Range size{0.2F};
        float endScale = 1;
        /// Degrees per second, either way round. A particle that spins also starts at an angle of its own.
        float spin = 0;
        /// Draws a billboard out along its motion, by the way that it covers in this many seconds.
        float stretch = 0;
        /// Billboards lie level, as a ring on the ground does, instead of facing the camera.
        bool level = false;

        /// Multiply the material's colour at birth and at the end. The change comes mostly late in life.
        Color startColor;
        Color endColor{1, 1, 1, 0};

        /// Drawn instead of billboards. With a solid material (Block takes "_MainColor") let `endScale` end it.
        SharedMesh chunk;
        /// Transparent or Additive for billboards.
        Material material = Material::Additive();
    };

    explicit ParticleSystem(Setup setup) : _setup(std::move(setup)) {}

    Material& GetMaterial() { return _setup.material; }
    void Restart();

    void OnEnable() override;
    void Enqueue(const CameraView& view, RenderQueue& queue) override;
    void Draw(CameraView& view, int piece) override;

private:
    struct Particle;

    double Age() const;
    float Reach() const;
    void DrawParticle(CameraView& view, std::uint32_t number, float age) const;
    void DrawBillboard(CameraView& view, const Particle& particle) const;
    void DrawChunk(CameraView& view, const Particle& particle) const;

    Setup _setup;
    std::shared_ptr<const PreparedMesh> _chunk;
    double _startTime = 0;
    std::uint32_t _restarts = 0;
};

} // namespace Engine
