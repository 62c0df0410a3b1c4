#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class DrawList;

/// Where and how a graphic is to be drawn.
struct Paint {
    /// From canvas units, counted from the rectangle's centre, to screen pixels.
    Mat4 transform{1};
    Vec2 size{0};
    float opacity = 1;
    /// It belongs to a widget that cannot be used now.
    bool greyed = false;
};

/// Something visible that fills its object's rectangle. An object carries at most one.
class Graphic : public Component {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    /// Whether the pointer stops here, however transparent the graphic is. Images do unless told otherwise.
    bool TakesInput() const { return _takesInput; }
    void SetTakesInput(bool takesInput) { _takesInput = takesInput; }

    /// How far beyond its rectangle it takes input, so that something small is still easy to hit.
    float TouchMargin() const { return _touchMargin; }
    void SetTouchMargin(float units) { _touchMargin = units; }

    /// Does now what the first Draw at that size would have to.
    virtual void Prepare(Vec2 /*size*/) {}
    virtual void Draw(DrawList& list, const Paint& paint) = 0;

    /// In the order of a Quad's.
    static std::array<Vec3, 4> CornersOf(const Rect& rect)
    {
        return {Vec3(rect.min, 0), {rect.max.x, rect.min.y, 0}, Vec3(rect.max, 0), {rect.min.x, rect.max.y, 0}};
    }

protected:
    explicit Graphic(bool takesInput) : _takesInput(takesInput) {}

private:
    bool _takesInput;
    float _touchMargin = 0;
};

} // namespace Engine
