#pragma once

#include "foundation/Enums.h"
#include "foundation/tables/reading/TextTable.h"

/// One gun. The fields marked unused are columns of the file that nothing acts on.
struct WeaponTable : TextTable<WeaponTable> {
    static constexpr std::string_view NAME = "WeaponTable";

    int TID = 0;
    std::string Weapon_NameStrID;             ///< Unused.
    int Weapon_BelongingCharacterLinkTid = 0; ///< The owner's `ECharacter` number.
    std::string Weapon_UI_Name;               ///< Shown as it stands; not a text key.
    std::string Weapon_Model;                 ///< Resource path.
    std::string Weapon_icon;                  ///< Resource path.
    int Bullet_Scale = 0;                     ///< Unused.
    int BulletBaseDamage = 0;                 ///< Unused.
    float BulletBaseCooltime = 0;             ///< The gun's bonus in shots a second.
    int Bullet_NumberSameTime = 0;            ///< Unused.
    std::string Way_Type;                     ///< Unused.
    int Bullet_Dummy_Effect = 0;              ///< An `EFireEffect` number.
    std::string Bullet_ShootingSound;         ///< A key of the effect sound table.
    int BalanceFactor_ReduceGunpower = 0;     ///< Unused.
    double Weapon_Unlock_Point = 0;           ///< 0: the basic gun; below 0: owned from the start.
    double Weapon_Unlock_Point_IOS = 0;       ///< The same on the iPhone.
    int NEXT_Unlock_TID = 0;                  ///< Opened by buying this: a gun, minus a character, or 0.
    float AccountPowerFactor = 0;             ///< Coefficient of the damage dealt.
    float AccountPowerFactorCtrl = 0;         ///< Coefficient of the blocks' hit points.
    int BalanceFactorB = 0;                   ///< Unused.
    int BalanceFactorX = 0;                   ///< Unused.
    int BalanceFactorY = 0;                   ///< Unused.
    int SpecialGun = 0;                       ///< 0: ordinary; 1: the "Easy" badge; 2: the "Risk" badge.

    ECharacter Owner() const { return static_cast<ECharacter>(Weapon_BelongingCharacterLinkTid); }

    /// The price in points on the platform that the game runs as.
    double PlatformPrice() const;

    void Read(RowReader& row)
    {
        row.Read(TID, Weapon_NameStrID, Weapon_BelongingCharacterLinkTid, Weapon_UI_Name, Weapon_Model, Weapon_icon,
                 Bullet_Scale, BulletBaseDamage, BulletBaseCooltime, Bullet_NumberSameTime, Way_Type,
                 Bullet_Dummy_Effect, Bullet_ShootingSound, BalanceFactor_ReduceGunpower, Weapon_Unlock_Point,
                 Weapon_Unlock_Point_IOS, NEXT_Unlock_TID, AccountPowerFactor, AccountPowerFactorCtrl, BalanceFactorB,
                 BalanceFactorX, BalanceFactorY, SpecialGun);
    }
};
