#pragma once

#include "content/models/MeshBuilder.h"

namespace Content {

/// Makes a dragon's round shapes at one of two finenesses: four dragons beside the ship can afford few triangles, while
/// the one on the dragon screen fills it. Segment counts are given for the coarse form.
struct DragonSculpt {
    /// The head is modelled about its own centre, the wings about the right shoulder, the tail about its root.
    static inline const Vec3 HEAD_RADII{0.2F, 0.172F, 0.178F};

    bool isFine = false;

    int Sides(int coarse) const { return isFine ? coarse * 2 + 1 : coarse; }
    MeshBuilder Blob(Vec3 radii, int sides, int rings) const;
    /// The fine form follows a smooth curve through the points.
    MeshBuilder Tube(const std::vector<Shape::TubePoint>& path, int sides) const;
    /// A cone with no base, standing on y = 0.
    MeshBuilder Spike(float radius, float height) const;
    /// A flat oval that faces +z.
    MeshBuilder Spot(float halfWidth, float halfHeight) const;
    /// Small things that only the fine form shows.
    MeshBuilder Detail(const MeshBuilder& piece) const { return isFine ? piece : MeshBuilder(); }

    /// Lays a piece that faces +z onto the head, so many degrees to the side and upwards.
    static MeshBuilder OnHead(MeshBuilder piece, float yaw, float elevation, float lift = 0);
};

/// A faceted shard, standing on y = 0.
MeshBuilder CrystalShard(float radius, float height);
/// A flash of lightning in the xy plane, pointing up from the origin.
MeshBuilder LightningBolt(float height, float depth);
/// A drop with its point upwards, standing on y = 0.
MeshBuilder FlameDrop(float radius, float height, int sides);

} // namespace Content
