#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class CameraView;
class RenderQueue;

/// Base of the components that the camera draws while they are active. They take no time until a frame is drawn.
class Renderer : public Component {
public:
    static Roster<Renderer>& Active();

    /// Puts those of its pieces that are in view into the queue.
    virtual void Enqueue(const CameraView& view, RenderQueue& queue) = 0;
    virtual void Draw(CameraView& view, int piece) = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// What is see-through is drawn by rising order, and within one order from far to near.
    int order = 0;
    /// Nothing solid hides what is see-through and on top: for scores and markers.
    bool onTop = false;

private:
    RosterSeat _seat;
};

} // namespace Engine
