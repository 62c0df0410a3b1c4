#include "engine/render/pipeline/MeshPainter.h"

#include "engine/core/GameLocal.h"
#include "engine/render/pipeline/RenderQueue.h"
#include "engine/render/pipeline/SurfaceShader.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {
namespace {

/// A mesh that has shrunk below this share of its volume has vanished.
constexpr float LEAST_VOLUME = 1e-12F;
/// A step along a normal that is small beside any mesh, in its own units.
constexpr float NORMAL_PROBE = 0.01F;

bool Faces(const PreparedMesh::Face& face, Vec4 viewpoint)
{
    return glm::dot(face.plane, viewpoint) > 0;
}

/// Moves a corner the way its normal points on the screen, by `width` whatever its depth.
Vec4 PushedOut(const PreparedMesh::Corner& corner, const Mat4& toClip, Vec2 width)
{
    const Vec4 position = toClip * Vec4(corner.position, 1);
    const Vec4 step = toClip * Vec4(corner.normal * NORMAL_PROBE, 0);
    const Vec2 way = (Vec2(step) * position.w - Vec2(position) * step.w) / width;
    const float length = glm::length(way);
    return length > 0 ? position + Vec4(way / length * width * position.w, 0, 0) : position;
}

} // namespace

MeshPainter& MeshPainter::Current()
{
    return GameLocal<MeshPainter>();
}

MeshPainter::MeshPainter()
{
    constexpr std::size_t RESERVED_VERTICES = 16'384;
    _emitted.reserve(RESERVED_VERTICES);
    _touchesFront.reserve(RESERVED_VERTICES);
}

void MeshPainter::Paint(CameraView& view, const PreparedMesh& mesh, const Mat4& pose, const Material& material)
{
    if (std::abs(glm::determinant(glm::mat3(pose))) < LEAST_VOLUME)
        return;

    // Facing is judged in the mesh's own space, which costs no transform and holds for mirrored poses too.
    const Mat4 toLocal = glm::affineInverse(pose);
    const Vec4 eye = toLocal * Vec4(view.eye, 1);
    const Mat4 toClip = view.viewProjection * pose;
    const SurfaceShader shader(view, material, glm::transpose(glm::mat3(toLocal)));
    view.list.BeginTriangles();

    switch (RenderQueue::PassOf(material.shader)) {
    case EPass::Solid:
        PaintSurface(view.list, mesh, toClip, shader, eye);
        if (material.outlineWidth > 0)
            PaintOutline(view.list, mesh, toClip, shader, eye, view.canvasUnit * material.outlineWidth);
        break;
    case EPass::Shadow:
        PaintSurface(view.list, mesh, view.viewProjection * view.Flattening(material.planeHeight) * pose, shader,
                     toLocal * Vec4(view.sun, 0));
        break;
    default:
        PaintSurface(view.list, mesh, toClip, shader, std::nullopt);
    }
}

template <class Shade>
void MeshPainter::AddTriangle(DrawList& list, const PreparedMesh::Triangle& triangle, const Shade& shade)
{
    const auto emit = [&](std::uint16_t vertex) {
        Emitted& emitted = _emitted[vertex];
        if (emitted.index == Emitted::NOT_YET) {
            const ShadedVertex shaded = shade(vertex);
            emitted = {list.AddVertex(shaded.position, shaded.color), OutCode(shaded.position)};
        }
        return emitted;
    };
    const Emitted a = emit(triangle[0]);
    const Emitted b = emit(triangle[1]);
    const Emitted c = emit(triangle[2]);
    if ((a.outCode & b.outCode & c.outCode) == 0)
        list.AddTriangle(a.index, b.index, c.index);
}

/// Without a viewpoint both sides of each face show.
void MeshPainter::PaintSurface(DrawList& list, const PreparedMesh& mesh, const Mat4& toClip,
                               const SurfaceShader& shader, std::optional<Vec4> viewpoint)
{
    const std::vector<MeshVertex>& vertices = mesh.mesh->vertices;
    const auto shade = [&](std::uint16_t vertex) {
        const Vec4 position = toClip * Vec4(vertices[vertex].position, 1);
        return ShadedVertex{position, shader.Shade(vertices[vertex], position.w)};
    };

    _emitted.assign(vertices.size(), {});
    _touchesFront.assign(mesh.corners.size(), 0);
    for (const PreparedMesh::Face& face : mesh.faces) {
        if (viewpoint && !Faces(face, *viewpoint))
            continue;
        AddTriangle(list, face.vertices, shade);
        for (const std::uint16_t corner : face.corners)
            _touchesFront[corner] = 1;
    }
}

/// The outline is the mesh's back, swollen. Only the faces along its rim can show, so the others are left out.
void MeshPainter::PaintOutline(DrawList& list, const PreparedMesh& mesh, const Mat4& toClip,
                               const SurfaceShader& shader, Vec4 viewpoint, Vec2 width)
{
    const auto shade = [&](std::uint16_t corner) {
        const Vec4 position = PushedOut(mesh.corners[corner], toClip, width);
        return ShadedVertex{position, shader.ShadeOutline(position.w)};
    };

    _emitted.assign(mesh.corners.size(), {});
    for (const PreparedMesh::Face& face : mesh.faces) {
        const auto [a, b, c] = face.corners;
        if ((_touchesFront[a] | _touchesFront[b] | _touchesFront[c]) != 0 && !Faces(face, viewpoint))
            AddTriangle(list, face.corners, shade);
    }
}

} // namespace Engine
