/*
 * Passes the floor's height to the material once, if there is a renderer.
 */
#include "run/behaviours/PlanarShadow.h"

#include "engine/render/MeshRenderer.h"

void PlanarShadow::Start()
{
    if (auto* renderer = Object().Find<MeshRenderer>())
        renderer->GetMaterial().SetFloat("planeHeight", _planeHeight);
}
