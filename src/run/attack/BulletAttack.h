#pragma once

#include "run/attack/CharacterAttackPropertyBase.h"

#include <array>

/// The attack styles that fire bullets straight up the field. They differ only in their pattern.
class BulletAttack : public CharacterAttackPropertyBase {
public:
    struct Pattern {
        /// One bullet for each, that far to the right of the muzzle.
        std::vector<float> offsets;
        /// Every other shot mirrors the offsets.
        bool alternates = false;
        /// One more bullet leaves the ship's first sub muzzle.
        bool usesSubMuzzle = false;
    };

    explicit BulletAttack(Pattern pattern) : _pattern(std::move(pattern)) {}

    void MakeBullet(const std::string& path) override;

private:
    /// Which way a bullet flies, and how it is turned.
    struct bulletInitInfo {
        Vec3 moveDirection;
        Quat initRotation;

        /// Up the field, turned that far to the right.
        static bulletInitInfo Turned(float degrees);
    };

    void MakeItemBullet(const std::string& path) const;
    void Fire(const std::string& path, Vec3 position, const bulletInitInfo& info) const;

    Pattern _pattern;
    std::array<bulletInitInfo, 2> _threeWayInitInfoList{bulletInitInfo::Turned(-THREE_WAY_ANGLE),
                                                        bulletInitInfo::Turned(THREE_WAY_ANGLE)};
    bool _rightFlag = true;
};
