/*
 * Checks the mesh builder's solids by measuring them. The signed volume shows whether a surface is
 * closed and faces outwards, and the normals are compared with the winding of the triangles.
 */
#include "content/models/Trimmings.h"

#include <gtest/gtest.h>

namespace Content {
namespace {

using namespace Shape;

/// Positive only for a closed surface that faces outwards.
float EnclosedVolume(const Mesh& mesh)
{
    float volume = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[first + index]].position; };
        // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of the
        // triple product. Over a closed surface the parts outside the solid cancel out.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool NormalsFollowFaces(const Mesh& mesh)
{
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[first + index]]; };
        const Vec3 facing =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // Written as a negation so that a NaN, for which every comparison is false, fails too.
        if (!(glm::dot(facing, corner(0).normal + corner(1).normal + corner(2).normal) > 0))
            return false;
    }
    return true;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwards)
{
    constexpr int FINE = 64;
    // A 3 by 2 block with a 1 by 1 notch, which leaves an area of 5 and, at a depth of 2, the
    // volume 10.
    const std::vector<Vec2> clockwiseNotch{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}};
    const struct {
        const char* name;
        MeshBuilder solid;
        // Worked out by geometry. The tube, for instance, is two cones of radius 1 with heights 1
        // and 2: a third of PI plus two thirds make PI.
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"bevelled box", BevelledBox(Vec3(1), 0.1F), 0.9453F},
        {"sphere", Sphere(1, FINE), 4 * PI / 3},
        {"cylinder", Cylinder(1, 2, FINE), 2 * PI},
        {"cone", Cone(1, 3, FINE), PI},
        {"torus", Torus(2, 0.5F, FINE, FINE), PI * PI},
        {"tube pointing down", Tube({{UP, 0}, {Vec3(0), 1}, {-UP * 2.0F, 0}}, FINE), PI},
        {"concave slab", Extrude(clockwiseNotch, 2), 10},
        {"star", Star(1, 0.5F, 3, 4), 1.4142F},
        {"bands", Banded({{0, 0, {1, 0, 0}}, {1, 1, {0, 1, 0}}, {0, 3, {}}}, FINE), PI},
        {"mirrored", Box(Vec3(1)).Turn(10, 20, 30).At(2, 0, 0).Mirrored(), 2},
        {"flipped copies", Box(Vec3(1)).Scale(1, -2, 1).At(3, 0, 0).Around(3), 6},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Off the origin, a hole in the surface changes the sum.
        const SharedMesh mesh = MeshBuilder(test.solid).At(3, 4, 5).Build();
        EXPECT_NEAR(EnclosedVolume(*mesh), test.volume, test.volume * 0.01F);
        EXPECT_TRUE(NormalsFollowFaces(*mesh));
    }
}

TEST(MeshBuilderTest, RefusesMoreVerticesThanAnIndexReaches)
{
    // The test above builds a single sphere this fine, so the exception comes from the forty
    // copies.
    EXPECT_THROW(Sphere(1, 64).Around(40), std::length_error);
}

} // namespace
} // namespace Content
