#pragma once

#include "engine/render/Material.h"
#include "foundation/Prelude.h"
#include "foundation/tables/dragons/Dragon.h"

/// A dragon's visual levels: the materials and the body parts that it wears as its total level grows.
class DragonLooks {
public:
    /// Entries that name the same renderer fill its slots one after another.
    struct LevelMaterial {
        Ref<MeshRenderer> renderer;
        /// One for each visual level.
        std::vector<Material> materialList;
    };

    /// Objects that neither list names stay as they are, so a level lists all that it hides.
    struct LevelObjectList {
        std::vector<Ref<SceneObject>> invisibleObjectList;
        std::vector<Ref<SceneObject>> visibleObjectList;
    };

    struct Wiring {
        std::vector<LevelMaterial> levelMaterialList;
        /// One for each visual level.
        std::vector<LevelObjectList> levelObjectList;
        /// Replayed when the visual level changes; optional.
        Ref<SceneObject> levelUpEffect;
    };

    explicit DragonLooks(Wiring wiring) : _parts(std::move(wiring)) {}

    /// The highest visual level, from 0, whose threshold the total level has reached.
    static int GetVisualLevelIndex(const Dragon& row, int totalLevel);

    /// Costs a comparison when nothing changes. The first level that is shown comes without the effect.
    void UpdateLevelVisual(int visualLevel);
    void HideLevelUpEffect() const;

private:
    void UpdateLevelMaterial(std::size_t visualLevel) const;
    void UpdateLevelObject(std::size_t visualLevel) const;

    Wiring _parts;
    std::optional<int> _currentLevelMatIndex;
};
