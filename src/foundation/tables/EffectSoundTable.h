#pragma once

#include "foundation/tables/reading/TextTable.h"

/// One sound effect.
struct EffectSoundTable : TextTable<EffectSoundTable, std::string> {
    static constexpr std::string_view NAME = "EffectSoundTable";

    std::string TID;
    std::string File;      ///< Resource path of the clip.
    bool Overlap = false;  ///< Unused.
    float SoundVolume = 0; ///< 0 to 1.
    bool OffBGM = false;   ///< Unused.
    int LoopCount = 0;     ///< 1: the effect loops; otherwise it plays once.

    void Read(RowReader& row) { row.Read(TID, File, Overlap, SoundVolume, OffBGM, LoopCount); }
};
