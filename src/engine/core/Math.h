#pragma once

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

/// World axes: x right, y up, z away from the player. Screen and viewport coordinates start at the bottom left.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265F;
inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};
inline const Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0F, 1.0F);
}

/// Blends numbers, vectors or colours; `ratio` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float ratio)
{
    return from + (to - from) * Clamp01(ratio);
}

/// Truncates towards zero, stopping at the type's limits; NaN gives 0.
template <std::signed_integral Int, std::floating_point Real>
constexpr Int Truncate(Real value)
{
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<Real>(Limits::max()))
        return Limits::max();
    if (value > static_cast<Real>(Limits::min()))
        return static_cast<Int>(value);
    return value < 0 ? Limits::min() : 0;
}

/// A positive turn about UP takes FORWARD towards RIGHT; one about RIGHT takes FORWARD downwards.
inline Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(glm::radians(degrees), axis);
}

/// Rolls, then pitches, then yaws; in degrees.
inline Quat Euler(float pitch, float yaw, float roll)
{
    return AngleAxis(yaw, UP) * AngleAxis(pitch, RIGHT) * AngleAxis(roll, FORWARD);
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5F; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) * 0.5F; }
};

/// A half-line; `direction` has unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
