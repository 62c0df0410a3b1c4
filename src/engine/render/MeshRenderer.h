#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct PreparedMesh;

/// Draws meshes at its object's pose, each in a slot with a material of its own.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(SharedMesh mesh, const Material& material = {}) { AddSlot(std::move(mesh), material); }

    /// Voids the references that GetMaterial gave.
    MeshRenderer& AddSlot(SharedMesh mesh, const Material& material);
    int SlotCount() const { return static_cast<int>(_slots.size()); }

    /// A slot that does not exist throws std::out_of_range.
    Material& GetMaterial(int slot = 0) { return _slots.at(static_cast<std::size_t>(slot)).material; }
    void SetMaterial(int slot, const Material& material) { GetMaterial(slot) = material; }

    void Enqueue(const CameraView& view, RenderQueue& queue) override;
    void Draw(CameraView& view, int piece) override;

private:
    struct Slot {
        SharedMesh mesh;
        Material material;
        std::shared_ptr<const PreparedMesh> prepared;
    };

    std::vector<Slot> _slots;
};

} // namespace Engine
