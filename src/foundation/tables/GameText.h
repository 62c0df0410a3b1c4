#pragma once

#include "foundation/Enums.h"
#include "foundation/tables/reading/TextTable.h"

/// One visible text in every language. The file writes a line break as `\n`; the fields hold real ones.
struct GameText : TextTable<GameText, std::string> {
    static constexpr std::string_view NAME = "GameText";

    std::string TID;
    std::string Kor;
    std::string Jpn;
    std::string Eng;
    std::string Fra;
    std::string Ity;
    std::string Ger;
    std::string Spn;
    std::string Chn_Ga;
    std::string Chn_Bu;
    std::string Ind;
    std::string Por;
    std::string Rus;
    std::string Thi;
    std::string Tur;
    std::string Ara;

    /// The column of that language; empty for a number that is no language.
    const std::string& In(ELanguage language) const;

    void Read(RowReader& row);
};
