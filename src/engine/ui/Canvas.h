#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class DrawList;

/// The root of a flat interface that fills the screen. It is 540 units wide and as high as the screen's shape makes
/// it. Children cover their parent, later siblings cover earlier ones, and a higher sort order covers a lower one.
/// Nothing is laid out until it is drawn or pressed, so a canvas at rest costs the game's logic nothing.
class Canvas : public Component {
public:
    explicit Canvas(int sortOrder) : _sortOrder(sortOrder) {}

    int SortOrder() const { return _sortOrder; }

    /// Promises that the canvas paints every pixel, so that neither the camera nor a lower canvas is drawn.
    void SetOpaque(bool opaque) { _opaque = opaque; }
    static bool IsAnyOpaque();

    /// Shows the canvas in perspective, as seen from `eye`. With a local position of zero the eye is `distance` units
    /// in front of the canvas's centre, and whatever is not tilted looks as it would on a flat canvas. Moving the eye
    /// (in canvas units) moves the canvas across the screen the other way, for the pointer too.
    void SetEye(SceneObject& eye, float distance = 900);

    /// From canvas units, counted from the centre, to screen pixels; homogeneous.
    Mat4 ToScreen() const;

    /// Has the pictures and texts now on the canvas, shown or not, made ready over the coming frames.
    void PrepareGraphics() const;

    /// The size of every canvas, in its own units.
    static Vec2 Size();

    /// The active canvases, the lowest first.
    static const std::vector<Canvas*>& All();
    static void DrawAll(DrawList& list);

private:
    void OnEnable() override;
    void OnDisable() override;

    int _sortOrder;
    bool _opaque = false;
    Ref<SceneObject> _eye;
    float _eyeDistance = 0;
};

} // namespace Engine
