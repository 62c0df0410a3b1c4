/*
 * Queues each filled slot as a piece of its own, with the pass and bounds that its material calls
 * for, and paints one slot per Draw call. Enqueue must come first, since it makes the prepared
 * mesh that Draw dereferences.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/pipeline/MeshPainter.h"
#include "engine/render/pipeline/RenderQueue.h"

namespace Engine {

MeshRenderer& MeshRenderer::AddSlot(SharedMesh mesh, const Material& material)
{
    _slots.push_back({std::move(mesh), material, nullptr});
    return *this;
}

void MeshRenderer::Enqueue(const CameraView& view, RenderQueue& queue)
{
    const Mat4& world = Object().WorldMatrix();
    for (int index = 0; index < SlotCount(); ++index) {
        Slot& slot = _slots[static_cast<std::size_t>(index)];
        if (!slot.mesh)
            continue;
        // Prepared once and kept, so later frames reuse it.
        if (!slot.prepared)
            slot.prepared = PreparedMesh::Of(slot.mesh);

        const EPass pass = RenderQueue::PassOf(slot.material.shader);
        Sphere bounds{world * Vec4(slot.prepared->centre, 1), slot.prepared->radius * LargestScale(world)};
        if (pass == EPass::Shadow) {
            const Mat4 flattening = view.Flattening(slot.material.planeHeight);
            // Flattening slides a point sideways by its height, so the sphere must grow: an up
            // column of length 1.5 turns a radius of 2 into 5.
            bounds = {flattening * Vec4(bounds.centre, 1), bounds.radius * (1 + glm::length(flattening[1]))};
        }
        queue.Add(view, *this, pass, bounds, index);
    }
}

void MeshRenderer::Draw(CameraView& view, int piece)
{
    const Slot& slot = _slots[static_cast<std::size_t>(piece)];
    MeshPainter::Current().Paint(view, *slot.prepared, Object().WorldMatrix(), slot.material);
}

} // namespace Engine
