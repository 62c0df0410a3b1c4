#pragma once

#include "dragons/pets/DragonObject.h"

namespace Content {

/// The joints of a dragon's body at one fineness.
struct DragonRig {
    Ref<SceneObject> body;
    Ref<SceneObject> head;
    Ref<SceneObject> openEyes;
    Ref<SceneObject> shutEyes;
    Ref<SceneObject> leftWing;
    Ref<SceneObject> rightWing;
    Ref<SceneObject> tail;
};

/// All that moves on a dragon, and how it moves in each of the dragon's states.
struct DragonPuppet {
    Ref<DragonObject> dragon;
    DragonRig coarse;
    /// Shown in its place on the dragon screen.
    DragonRig fine;
    /// The cloud that it sleeps on, with the letters that rise from it as its children.
    Ref<SceneObject> bed;
    Ref<SceneObject> shadow;

    /// `seconds` count from the last change of state.
    void Pose(float seconds) const;
};

} // namespace Content
