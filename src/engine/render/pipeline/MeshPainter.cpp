#include "engine/render/pipeline/MeshPainter.h"

#include "engine/core/GameLocal.h"
#include "engine/render/pipeline/RenderQueue.h"
#include "engine/render/pipeline/SurfaceShader.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {
namespace {

/// A mesh that has shrunk below this share of its volume has vanished.
constexpr float LEAST_VOLUME = 1e-12F;
/// How far, in widths, a stroke's outer side reaches past its edge's ends to close the corners.
constexpr float STROKE_OVERHANG = 0.55F;
/// That side also leans towards the eye, by this share of its depth for each unit of width, or the ground would hide
/// the outline of whatever stands on it.
constexpr float STROKE_LEAN = 0.002F;

/// Draws the strokes of an outline: strips of one width on the screen, each on the left of its edge.
class OutlinePen {
public:
    OutlinePen(CameraView& view, float width)
        : _list(view.list), _width(view.canvasUnit * width),
          _lean((view.viewProjection * Vec4(view.eye, 1)).z * STROKE_LEAN * width)
    {
    }

    void Stroke(const Vec4& from, const Vec4& to, DrawVertex::Bytes color, bool leans) const
    {
        if (from.w <= 0 || to.w <= 0 || (OutCode(from) & OutCode(to)) != 0)
            return;
        const Vec2 span = (Vec2(to) / to.w - Vec2(from) / from.w) / _width;
        const float length = glm::length(span);
        if (length <= 0)
            return;

        const Vec2 outwards = Vec2(-span.y, span.x) / length;
        const Vec2 overhang = span * (STROKE_OVERHANG / length);
        const float lean = leans ? _lean : 0;
        const std::uint32_t first = _list.AddVertex(from, color);
        _list.AddVertex(to, color);
        _list.AddVertex(to + Vec4((outwards + overhang) * _width * to.w, lean, 0), color);
        _list.AddVertex(from + Vec4((outwards - overhang) * _width * from.w, lean, 0), color);
        _list.AddQuadrilateral(first);
    }

private:
    DrawList& _list;
    Vec2 _width;
    float _lean;
};

} // namespace

MeshPainter& MeshPainter::Current()
{
    return GameLocal<MeshPainter>();
}

MeshPainter::MeshPainter()
{
    constexpr std::size_t LARGE_MESH = 16'384;
    _emitted.reserve(LARGE_MESH);
    _faceShows.reserve(LARGE_MESH);
}

void MeshPainter::Paint(CameraView& view, const PreparedMesh& mesh, const Mat4& pose, const Material& material)
{
    const float volume = glm::determinant(glm::mat3(pose));
    if (std::abs(volume) < LEAST_VOLUME)
        return;

    // Facing is judged in the mesh's own space, which costs no transform and holds for mirrored poses too.
    const Mat4 toLocal = glm::affineInverse(pose);
    const Mat4 toClip = view.viewProjection * pose;
    const SurfaceShader shader(view, material, glm::transpose(glm::mat3(toLocal)));
    view.list.BeginTriangles();

    switch (RenderQueue::PassOf(material.shader)) {
    case EPass::Solid:
        PaintSurface(view.list, mesh, toClip, shader, toLocal * Vec4(view.eye, 1));
        if (material.outlineWidth > 0)
            PaintOutline(view, mesh, toClip, shader, material.outlineWidth, volume < 0);
        break;
    case EPass::Shadow:
        PaintSurface(view.list, mesh, view.viewProjection * view.Flattening(material.planeHeight) * pose, shader,
                     toLocal * Vec4(view.sun, 0));
        break;
    default: PaintSurface(view.list, mesh, toClip, shader, std::nullopt);
    }
}

void MeshPainter::PaintSurface(DrawList& list, const PreparedMesh& mesh, const Mat4& toClip,
                               const SurfaceShader& shader, std::optional<Vec4> viewpoint)
{
    const std::vector<MeshVertex>& vertices = mesh.mesh->vertices;
    const auto emit = [&](std::uint16_t vertex) {
        Emitted& emitted = _emitted[vertex];
        if (emitted.index == Emitted::NOT_YET) {
            const Vec4 position = toClip * Vec4(vertices[vertex].position, 1);
            emitted = {list.AddVertex(position, shader.Shade(vertices[vertex], position.w)), OutCode(position)};
        }
        return emitted;
    };

    _emitted.assign(vertices.size(), {});
    _faceShows.clear();
    for (const PreparedMesh::Face& face : mesh.faces) {
        const bool shows = !viewpoint || glm::dot(face.plane, *viewpoint) > 0;
        _faceShows.push_back(shows ? 1 : 0);
        if (!shows)
            continue;
        const Emitted a = emit(face.vertices[0]);
        const Emitted b = emit(face.vertices[1]);
        const Emitted c = emit(face.vertices[2]);
        if ((a.outCode & b.outCode & c.outCode) == 0)
            list.AddTriangle(a.index, b.index, c.index);
    }
    // What is missing beyond a rim never shows.
    _faceShows.push_back(0);
}

/// A face that shows runs clockwise on the screen, so the outside lies to the left of its edges.
void MeshPainter::PaintOutline(CameraView& view, const PreparedMesh& mesh, const Mat4& toClip,
                               const SurfaceShader& shader, float width, bool mirrored) const
{
    const OutlinePen pen(view, width);
    for (const PreparedMesh::Ridge& ridge : mesh.ridges) {
        if (_faceShows[ridge.faces[0]] == _faceShows[ridge.faces[1]])
            continue;
        const std::size_t start = (_faceShows[ridge.faces[0]] != 0) == mirrored ? 1 : 0;
        const Vec4 from = toClip * Vec4(mesh.Point(ridge.vertices[start]), 1);
        const Vec4 to = toClip * Vec4(mesh.Point(ridge.vertices[1 - start]), 1);
        // Most rims are sunk into another piece, through which a leaning stroke would show.
        const bool isRim = ridge.faces[1] == mesh.faces.size();
        pen.Stroke(from, to, shader.ShadeOutline(from.w), !isRim);
    }
}

} // namespace Engine
