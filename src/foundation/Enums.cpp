/*
 * Gives the values of the game's enums their names as text. Each NameOf overload holds a table in
 * the order of its enum and passes it to NameIn, with the first and last value that the table
 * covers. NameIn checks the table's length when compiling and the value's range when running. The
 * results point at string literals, so they stay valid for the whole run and need no freeing.
 */
#include "foundation/Enums.h"

#include <array>
#include <cstddef>

namespace {

/// Looks `value` up in the names of the consecutive values `First` to `Last`.
template <auto First, auto Last, std::size_t Count>
std::string_view NameIn(const std::array<const char*, Count>& names, decltype(First) value)
{
    // This catches a missing or surplus name, but not two names in the wrong order, which would
    // compile and swap the results.
    static_assert(static_cast<int>(Last) - static_cast<int>(First) + 1 == Count, "one name for each value");
    // An enum can hold a number outside its named values, for instance after a cast. Such a value
    // gets an empty view. The test must come before the index is worked out, since a negative
    // difference would turn into a huge std::size_t.
    if (value < First || value > Last)
        return {};
    // Subtracting `First` lets a table start at a value other than zero: with a first value of 5,
    // the value 7 reads entry 2.
    return names[static_cast<std::size_t>(static_cast<int>(value) - static_cast<int>(First))];
}

} // namespace

// None is the last entry here, so it yields the text "None" and not an empty view. Only numbers
// outside the nine values come back empty.
std::string_view NameOf(ECharacter value)
{
    static constexpr std::array NAMES{"Shering", "MingMing", "MiMi",      "MingKu", "Lucia",
                                      "ChaCha",  "Aska",     "BoomShaka", "None"};
    return NameIn<ECharacter::Shering, ECharacter::None>(NAMES, value);
}

// Count has a name as well, so a non-empty result does not prove that the value is a real mode.
std::string_view NameOf(EGameMode value)
{
    static constexpr std::array NAMES{"Normal", "Extra", "Count"};
    return NameIn<EGameMode::Normal, EGameMode::Count>(NAMES, value);
}

// As the range ends at Count, an item inserted before it lengthens the range, and the build stops
// until its name is added at the same place.
std::string_view NameOf(EItem value)
{
    static constexpr std::array NAMES{"PowerUp", "SpeedUp", "PowerAndSpeedUp", "TwoWay", "DragonFruit", "Count"};
    return NameIn<EItem::PowerUp, EItem::Count>(NAMES, value);
}

// The table has 45 entries: three single names, 16 of BlockType, 25 of BlockTypeMove, and Count.
// BlockTypeMove01 is thus entry 19, and a new BlockType has to go in ahead of it in both the enum
// and the table.
std::string_view NameOf(EObstacle value)
{
    static constexpr std::array NAMES{"Start",
                                      "Line",
                                      "Block",
                                      "BlockType01",
                                      "BlockType02",
                                      "BlockType03",
                                      "BlockType04",
                                      "BlockType05",
                                      "BlockType06",
                                      "BlockType07",
                                      "BlockType08",
                                      "BlockType09",
                                      "BlockType10",
                                      "BlockType11",
                                      "BlockType12",
                                      "BlockType13",
                                      "BlockType14",
                                      "BlockType15",
                                      "BlockType16",
                                      "BlockTypeMove01",
                                      "BlockTypeMove02",
                                      "BlockTypeMove03",
                                      "BlockTypeMove04",
                                      "BlockTypeMove05",
                                      "BlockTypeMove06",
                                      "BlockTypeMove07",
                                      "BlockTypeMove08",
                                      "BlockTypeMove09",
                                      "BlockTypeMove10",
                                      "BlockTypeMove11",
                                      "BlockTypeMove12",
                                      "BlockTypeMove13",
                                      "BlockTypeMove14",
                                      "BlockTypeMove15",
                                      "BlockTypeMove16",
                                      "BlockTypeMove17",
                                      "BlockTypeMove18",
                                      "BlockTypeMove19",
                                      "BlockTypeMove20",
                                      "BlockTypeMove21",
                                      "BlockTypeMove22",
                                      "BlockTypeMove23",
                                      "BlockTypeMove24",
                                      "BlockTypeMove25",
                                      "Count"};
    return NameIn<EObstacle::Start, EObstacle::Count>(NAMES, value);
}

// The range ends at a named effect, not at a count. A value added after FireEffect3 would still
// compile and give an empty view until both the table and the last value passed to NameIn are
// extended.
std::string_view NameOf(EFireEffect value)
{
    static constexpr std::array NAMES{"FireEffect1", "FireEffect2", "FireEffect3"};
    return NameIn<EFireEffect::FireEffect1, EFireEffect::FireEffect3>(NAMES, value);
}

// ClearStar closes the range, so an effect added behind it needs a new last value here besides its
// name.
std::string_view NameOf(EHitEffect value)
{
    static constexpr std::array NAMES{"Hit", "Death", "Clear", "ClearStar"};
    return NameIn<EHitEffect::Hit, EHitEffect::ClearStar>(NAMES, value);
}

// The entries follow the enum and not the alphabet; sorting them would still compile but return
// the wrong popup's name.
std::string_view NameOf(EPopup value)
{
    static constexpr std::array NAMES{"OneButtonTitlePopup", "OneButtonNoTitlePopup", "TwoButtonTitlePopup",
                                      "ZeltoGameRewardPopup", "DragonFruitsPopup"};
    return NameIn<EPopup::OneButtonTitlePopup, EPopup::DragonFruitsPopup>(NAMES, value);
}

// The names are returned exactly as spelt here, so code that compares or stores them depends on
// these abbreviations. The 16 entries include Count.
std::string_view NameOf(ELanguage value)
{
    static constexpr std::array NAMES{"Kor",    "Jpn", "Eng", "Fra", "Ity", "Ger", "Spn", "Chn_Ga",
                                      "Chn_Bu", "Ind", "Por", "Rus", "Thi", "Tur", "Ara", "Count"};
    return NameIn<ELanguage::Kor, ELanguage::Count>(NAMES, value);
}

// The number in a Reserved name is its entry counted from zero: Reserved8 is entry 8 and
// Reserved31 is entry 31. These entries keep the names behind them in step with their values, so a
// reserved one can be renamed together with its enum value, but not dropped from the table alone.
std::string_view NameOf(EEventKey value)
{
    static constexpr std::array NAMES{"ScoreArchive1M",
                                      "ScoreArchive10M",
                                      "ScoreArchive100M",
                                      "ScoreArchive1B",
                                      "ScoreArchive10B",
                                      "ScoreArchive100B",
                                      "ScoreArchive1T",
                                      "InGameCashCharUnlock",
                                      "Reserved8",
                                      "GoToFaceBook",
                                      "Reserved10",
                                      "Reserved11",
                                      "Reserved12",
                                      "Reserved13",
                                      "Reserved14",
                                      "RewardADStart",
                                      "RewardADEnd",
                                      "FirstOpenGoogle",
                                      "FirstOpenApple",
                                      "BeginPlayStatistics",
                                      "TotalPlayTime",
                                      "LaunchAppCount",
                                      "GameStartCount",
                                      "ReachDifficulty",
                                      "UpgradePower",
                                      "UpgradeSpeed",
                                      "UnlockGun",
                                      "InterstitialADImpression",
                                      "RewardADImpression",
                                      "ExtraStageStartCount",
                                      "GettingDragonFruitsCount",
                                      "Reserved31",
                                      "Reserved32",
                                      "UnlockDragonWithPoint",
                                      "EndPlayStatistics"};
    return NameIn<EEventKey::ScoreArchive1M, EEventKey::EndPlayStatistics>(NAMES, value);
}

// Success is an ordinary entry with a name of its own, so an empty view means an unknown number
// and not the absence of an error.
std::string_view NameOf(EResult value)
{
    static constexpr std::array NAMES{"Success", "Fail", "LoginDisabled", "NotExistFile"};
    return NameIn<EResult::Success, EResult::NotExistFile>(NAMES, value);
}

std::string_view NameOf(EAchievment value)
{
    static constexpr std::array NAMES{"FirstCharBuy", "LastCharBuy", "AllUpgrade", "None"};
    return NameIn<EAchievment::FirstCharBuy, EAchievment::None>(NAMES, value);
}

// None comes first here, unlike in the tables that end with it, so it is the lower bound of the
// range.
std::string_view NameOf(EDragonStatus value)
{
    static constexpr std::array NAMES{"None", "Speed", "Power", "Critical", "Count"};
    return NameIn<EDragonStatus::None, EDragonStatus::Count>(NAMES, value);
}
