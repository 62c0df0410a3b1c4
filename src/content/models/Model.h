#pragma once

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "engine/render/MeshRenderer.h"

namespace Content {

/// The ink line round characters, guns and other things that should stand out, in canvas units.
inline constexpr float INK_LINE = 2;

/// Adds a child that draws the mesh.
inline SceneObject& AddModel(SceneObject& parent, std::string name, SharedMesh mesh, const Material& material)
{
    SceneObject& child = parent.AddChild(std::move(name));
    child.Add<MeshRenderer>(std::move(mesh), material);
    return child;
}

} // namespace Content
