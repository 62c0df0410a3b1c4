#pragma once

#include "foundation/Enums.h"
#include "foundation/tables/reading/TextTable.h"

/// One playable character; the TID is its `ECharacter` number.
struct CharacterTable : TextTable<CharacterTable> {
    static constexpr std::string_view NAME = "CharacterTable";

    int TID = 0;
    std::string CharacterName;                                ///< A text key.
    std::string Character_Name_MultiLanguage_TextTable_Index; ///< Unused.
    std::string CharacterShotPrefab;                          ///< Resource path of its bullet.
    int IsLocked = 0;                                         ///< 1: the save decides; otherwise always playable.
    double UnlockPrice = 0;                                   ///< Below 0: owned from the start.
    double UnlockPrice_IOS = 0;                               ///< The same on the iPhone.
    double UnlockGold = 0;                                    ///< Unused.
    float BalanceFactor_StandardHP = 0;                       ///< Factor of the blocks' standard hit points.
    int BalanceFactorB = 0;                                   ///< Unused.
    int BalanceFactorX = 0;                                   ///< Unused.
    int BalanceFactorY = 0;                                   ///< Unused.

    using TextTable::Get;
    static const CharacterTable* Get(ECharacter character) { return Get(static_cast<int>(character)); }

    /// The price in points on the platform that the game runs as.
    double PlatformPrice() const;

    void Read(RowReader& row)
    {
        row.Read(TID, CharacterName, Character_Name_MultiLanguage_TextTable_Index, CharacterShotPrefab, IsLocked,
                 UnlockPrice, UnlockPrice_IOS, UnlockGold, BalanceFactor_StandardHP, BalanceFactorB, BalanceFactorX,
                 BalanceFactorY);
    }
};
