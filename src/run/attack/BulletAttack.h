#pragma once

#include "run/attack/CharacterAttackPropertyBase.h"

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
    void MakeItemBullet(const std::string& path) const;
    void Fire(const std::string& path, Vec3 position, Quat rotation = NO_ROTATION) const;

    Pattern _pattern;
    bool _rightFlag = true;
};
