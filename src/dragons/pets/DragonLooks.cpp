/*
 * Turns a total level into a visual level and dresses the model for it. UpdateLevelVisual is the
 * gate: it remembers the level last applied, and only a change reaches the materials and body
 * parts.
 */
#include "dragons/pets/DragonLooks.h"

#include "engine/render/MeshRenderer.h"
#include "foundation/GameFactor.h"
#include "foundation/tables/DataTableExtension.h"

#include <map>

int DragonLooks::GetVisualLevelIndex(const Dragon& row, int totalLevel)
{
    int reached = 0;
    // Counting stops at the first threshold not reached, so thresholds must ascend. With
    // thresholds 0, 10 and 20, a total of 15 counts two and returns index 1. A total below the
    // first still returns 0.
    while (reached < GameFactor::DragonMaterialCount &&
           DataTableExtension::GetMaterialLevel(row, reached) <= totalLevel)
        ++reached;
    return std::max(reached - 1, 0);
}

void DragonLooks::UpdateLevelVisual(int visualLevel)
{
    if (_currentLevelMatIndex == visualLevel)
        return;
    // Switching off and on restarts an effect that is already active. An empty index means nothing
    // has been shown yet.
    if (_currentLevelMatIndex && _parts.levelUpEffect)
        _parts.levelUpEffect->SetActive(false).SetActive(true);
    _currentLevelMatIndex = visualLevel;
    UpdateLevelMaterial(static_cast<std::size_t>(visualLevel));
    UpdateLevelObject(static_cast<std::size_t>(visualLevel));
}

void DragonLooks::HideLevelUpEffect() const
{
    if (_parts.levelUpEffect)
        _parts.levelUpEffect->SetActive(false);
}

void DragonLooks::UpdateLevelMaterial(std::size_t visualLevel) const
{
    // Counts slots per renderer: two entries for the same one fill its slots 0 and 1, while
    // another renderer starts at 0.
    std::map<const MeshRenderer*, int> nextSlotOf;
    for (const LevelMaterial& entry : _parts.levelMaterialList) {
        if (visualLevel < entry.materialList.size())
            entry.renderer->SetMaterial(nextSlotOf[entry.renderer]++, entry.materialList[visualLevel]);
        else
            Log::Error("MaterialList Count is smaller than level material index!");
    }
}

void DragonLooks::UpdateLevelObject(std::size_t visualLevel) const
{
    if (visualLevel >= _parts.levelObjectList.size()) {
        Log::Warning("LevelObjectgList Count is smaller than level material index!");
        return;
    }
    const LevelObjectList& level = _parts.levelObjectList[visualLevel];
    // Showing comes before hiding, so an object named in both lists ends up hidden.
    for (const Ref<SceneObject>& part : level.visibleObjectList)
        part->SetActive(true);
    for (const Ref<SceneObject>& part : level.invisibleObjectList)
        part->SetActive(false);
}
