/*
 * Fills one text row from its file columns and picks the column of a language. Reading and picking
 * both go through `LANGUAGE_COLUMNS`, so its order has to match the file and `ELanguage` alike.
 */
#include "foundation/tables/GameText.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array LANGUAGE_COLUMNS{&GameText::Kor,    &GameText::Jpn, &GameText::Eng, &GameText::Fra,
                                      &GameText::Ity,    &GameText::Ger, &GameText::Spn, &GameText::Chn_Ga,
                                      &GameText::Chn_Bu, &GameText::Ind, &GameText::Por, &GameText::Rus,
                                      &GameText::Thi,    &GameText::Tur, &GameText::Ara};
// Checks the number of columns only; two swapped entries would still compile.
static_assert(LANGUAGE_COLUMNS.size() == static_cast<std::size_t>(ELanguage::Count));

void RestoreLineBreaks(std::string& text)
{
    constexpr std::string_view WRITTEN_BREAK = "\\n";
    // Each search resumes at the break just written, which holds no backslash and so cannot match
    // again.
    for (std::size_t at = text.find(WRITTEN_BREAK); at != std::string::npos; at = text.find(WRITTEN_BREAK, at))
        text.replace(at, WRITTEN_BREAK.size(), "\n");
}

} // namespace

const std::string& GameText::In(ELanguage language) const
{
    static const std::string NO_TEXT;
    // A negative number turns into a huge one and fails the range check below.
    const auto column = static_cast<std::size_t>(language);
    return column < LANGUAGE_COLUMNS.size() ? this->*LANGUAGE_COLUMNS[column] : NO_TEXT;
}

void GameText::Read(RowReader& row)
{
    row.Read(TID);
    for (const auto column : LANGUAGE_COLUMNS) {
        row.Read(this->*column);
        RestoreLineBreaks(this->*column);
    }
}
