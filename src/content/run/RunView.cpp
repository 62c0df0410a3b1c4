#include "content/run/RunView.h"

#include "engine/render/Camera.h"
#include "run/camera/CameraHandler.h"
#include "run/obstacles/Footprint.h"

namespace Content::RunView {

Extent FittedExtent()
{
    const Vec2 half = Camera({.fieldOfView = FIELD_OF_VIEW}).HalfExtent();
    const float sine = std::sin(glm::radians(PITCH));
    const float cosine = std::cos(glm::radians(PITCH));
    // How far a ray through the view, from -1 at the bottom to 1 at the top, sinks and advances per unit of depth.
    const auto sink = [&](float y) { return sine - y * half.y * cosine; };
    const auto advance = [&](float y) { return cosine + y * half.y * sine; };

    const float fittedHeight = FIELD_EDGE / half.x * sink(2 * CameraHandler::FITTED_VIEW_HEIGHT - 1);
    const float height = fittedHeight - CameraHandler::CAMERA_MOVE_POS * sine;
    return {.fieldLength = height * (advance(1) / sink(1) - advance(-1) / sink(-1)), .farDepth = height / sink(1)};
}

} // namespace Content::RunView
