#pragma once

#include "content/models/MeshBuilder.h"

namespace Content {

/// What a gun is made of.
struct GunFinish {
    Color body;
    Color trim;
    Color accent;
};

/// A gun's place in its line, from 0 for the basic one.
struct GunGrade {
    int rank = 0;
    GunFinish finish;

    /// From `first` for the basic gun to `last` for the best.
    float Grown(float first, float last) const;
};

/// The eight lines' shapes. Each lies along the z axis with its muzzle at z = 0.6, and is held a little below z = 0.
namespace GunLines {

MeshBuilder PopGun(const GunGrade& grade);
MeshBuilder Firecracker(const GunGrade& grade);
MeshBuilder CandyGun(const GunGrade& grade);
MeshBuilder BrassHorn(const GunGrade& grade);
MeshBuilder FoxBlade(const GunGrade& grade);
MeshBuilder LampCannon(const GunGrade& grade);
MeshBuilder RayGun(const GunGrade& grade);
MeshBuilder CrystalStaff(const GunGrade& grade);

} // namespace GunLines
} // namespace Content
