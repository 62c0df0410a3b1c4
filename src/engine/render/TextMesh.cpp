/*
 * Queues a text in the world as one blended piece with a bounding sphere, then draws its block
 * with a pose and opacity worked out for the view at hand.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/pipeline/RenderQueue.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {

TextMesh::TextMesh(const TextStyle& style, float unitSize, std::string_view text) : _unitSize(unitSize)
{
    _block.SetStyle(style);
    _block.SetText(text);
}

void TextMesh::Enqueue(const CameraView& view, RenderQueue& queue)
{
    // No character is wider than the style's size, nor shorter than a byte.
    const float widestText = static_cast<float>(GetText().size()) * _block.Style().size * _unitSize;
    if (!GetText().empty())
        queue.Add(view, *this, EPass::Blended,
                  {Object().Position(), widestText * LargestScale(Object().WorldMatrix())});
}

void TextMesh::Draw(CameraView& view, int /*piece*/)
{
    Mat4 pose = Object().WorldMatrix();
    if (faceCamera) {
        // The view's axes replace the rotation and carry no scale, so it is taken from the pose's
        // x axis; the last column keeps the position.
        const float scale = glm::length(pose[0]);
        pose = {Vec4(view.right * scale, 0), Vec4(view.up * scale, 0), Vec4(view.forward * scale, 0), pose[3]};
    }
    const float clearness = fogged ? 1 - view.FogAt(view.DepthOf(Object().Position())) : 1;
    _block.Draw(view.list, glm::scale(pose, Vec3(_unitSize)), opacity * clearness * ClearnessBelowTop(view, pose));
}

float TextMesh::ClearnessBelowTop(const CameraView& view, const Mat4& pose)
{
    if (clearOfTop <= 0)
        return 1;
    const float capitalsTop = _block.Layout().size * Typesetter::CAP_HEIGHT / 2 * _unitSize;
    const Vec4 top = view.viewProjection * pose * Vec4(0, capitalsTop, 0, 1);
    // The upper edge of the screen lies at 1 after the division by w. With clearOfTop at 100,
    // capitals that end 120 units below the edge give (120 - 100) / 40, an opacity of one half.
    const float unitsFromTop = (1 - top.y / top.w) / view.canvasUnit.y;
    return Clamp01((unitsFromTop - clearOfTop) / CLEARING_UNITS);
}

} // namespace Engine
