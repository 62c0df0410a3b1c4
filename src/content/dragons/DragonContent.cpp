/*
 * Registers the dragon template and the bullets of each breed in one loop, and builds the dragon
 * screen by making its stage first and its canvas second.
 */
#include "content/dragons/DragonContent.h"

#include "content/dragons/DragonBullets.h"
#include "content/dragons/DragonCanvas.h"
#include "content/dragons/DragonModel.h"
#include "content/dragons/DragonStage.h"

namespace Content {

void RegisterDragonTemplates()
{
    for (const DragonBreed* breed : DragonBreeds()) {
        Resources::RegisterTemplate("Dragon/" + breed->name, [breed](SceneObject& root) { BuildDragon(root, *breed); });
        RegisterDragonBullets(*breed);
    }
}

void BuildDragonScreen()
{
    BuildDragonStage();
    BuildDragonCanvas();
}

} // namespace Content
