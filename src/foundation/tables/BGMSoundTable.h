#pragma once

#include "foundation/tables/reading/TextTable.h"

/// One piece of music.
struct BGMSoundTable : TextTable<BGMSoundTable, std::string> {
    static constexpr std::string_view NAME = "BGMSoundTable";

    std::string TID;
    std::string File;      ///< Resource path of the clip.
    float SoundVolume = 0; ///< 0 to 1.

    void Read(RowReader& row) { row.Read(TID, File, SoundVolume); }
};
