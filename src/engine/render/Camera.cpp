/*
 * Converts between world, viewport and screen points and builds the matrix for drawing. All of
 * this rests on HalfExtent, so rays and picture agree apart from the shake. Cameras sit in a
 * shared roster while enabled, and Main chooses from it.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/core/GameLocal.h"

namespace Engine {
namespace {

constexpr float REFERENCE_ASPECT = 9.0F / 16;

Roster<Camera>& ActiveCameras()
{
    return GameLocal<Roster<Camera>>();
}

} // namespace

Camera* Camera::Main()
{
    Camera* shown = nullptr;
    ActiveCameras().ForEach([&shown](Camera& camera) {
        if (!shown || camera.setup.priority >= shown->setup.priority)
            shown = &camera;
    });
    return shown;
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const
{
    // Its forward part is 1, so multiplying it by the near distance lands exactly on the near
    // plane.
    const Vec3 atDepthOne = Object().Rotation() * Vec3((viewport * 2.0F - 1.0F) * HalfExtent(), 1);
    return {Object().Position() + atDepthOne * setup.nearPlane, glm::normalize(atDepthOne)};
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const
{
    return ViewportPointToRay(pixels / Screen::Size());
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const
{
    const Vec3 local = Vec3((Vec2(viewport) * 2.0F - 1.0F) * HalfExtent(), 1) * viewport.z;
    return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 pixels) const
{
    return ViewportToWorldPoint(pixels / Vec3(Screen::Size(), 1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    const Vec3 local = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    return {Vec2(local) / (HalfExtent() * local.z) * 0.5F + 0.5F, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    return WorldToViewportPoint(world) * Vec3(Screen::Size(), 1);
}

Vec2 Camera::HalfExtent() const
{
    // The width is fixed and the height follows the screen: 1080 by 1920 gives a half height of 1
    // times the tangent, 1080 by 2400 gives 1.25 times.
    const float halfWidth = std::tan(glm::radians(setup.fieldOfView) / 2) * REFERENCE_ASPECT;
    return {halfWidth, halfWidth * Screen::Size().y / Screen::Size().x};
}

Mat4 Camera::ViewProjection() const
{
    Mat4 view = glm::mat4_cast(glm::conjugate(Object().Rotation()));
    // The world is moved before it is turned, so the negated position must itself be turned.
    view[3] = view * Vec4(-Object().Position(), 1);

    const Vec2 scale = 1.0F / HalfExtent();
    // It goes into the depth column and w is the depth, so dividing by w leaves the same shift at
    // every depth.
    const Vec2 shift = shake * Screen::PixelsPerUnit() * 2.0F / Screen::Size();
    const float range = setup.farPlane - setup.nearPlane;
    // After the division by w, the near plane lies at depth -1 and the far plane at 1.
    const Mat4 projection(Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0),
                          Vec4(shift, (setup.farPlane + setup.nearPlane) / range, 1),
                          Vec4(0, 0, -2 * setup.farPlane * setup.nearPlane / range, 0));
    return projection * view;
}

void Camera::OnEnable()
{
    ActiveCameras().Add(*this, _seat);
}

void Camera::OnDisable()
{
    ActiveCameras().Remove(_seat);
}

} // namespace Engine
