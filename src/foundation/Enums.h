#pragma once

#include <string_view>

// The enumerations that more than one part of the game speaks of. Their numbers are stored in saves and tables, and
// their names double as resource names and settings keys, so neither may change.

/// A playable character; the number is also the TID of its row in the character table.
enum class ECharacter { Shering = 1, MingMing, MiMi, MingKu, Lucia, ChaCha, Aska, BoomShaka, None };

enum class EGameMode { Normal, Extra, Count };

/// Whose platform rules the game flow follows.
enum class EPlatform { Android, Ios, Editor };

/// A kind of pick-up.
enum class EItem { PowerUp, SpeedUp, PowerAndSpeedUp, TwoWay, DragonFruit, Count };

/// A kind of obstacle row. `Block` has no template of its own: it stands for any of the block patterns.
// clang-format off
enum class EObstacle {
    Start, Line, Block,
    BlockType01, BlockType02, BlockType03, BlockType04, BlockType05, BlockType06, BlockType07, BlockType08,
    BlockType09, BlockType10, BlockType11, BlockType12, BlockType13, BlockType14, BlockType15, BlockType16,
    BlockTypeMove01, BlockTypeMove02, BlockTypeMove03, BlockTypeMove04, BlockTypeMove05,
    BlockTypeMove06, BlockTypeMove07, BlockTypeMove08, BlockTypeMove09, BlockTypeMove10,
    BlockTypeMove11, BlockTypeMove12, BlockTypeMove13, BlockTypeMove14, BlockTypeMove15,
    BlockTypeMove16, BlockTypeMove17, BlockTypeMove18, BlockTypeMove19, BlockTypeMove20,
    BlockTypeMove21, BlockTypeMove22, BlockTypeMove23, BlockTypeMove24, BlockTypeMove25,
    Count
};
// clang-format on

/// The way a moving block pushes the ship.
enum class EDirection { Right, Left, NoDirection };

enum class EFireEffect { FireEffect1, FireEffect2, FireEffect3 };

enum class EHitEffect { Hit, Death, Clear, ClearStar };

enum class EPopup {
    OneButtonTitlePopup,
    OneButtonNoTitlePopup,
    TwoButtonTitlePopup,
    ZeltoGameRewardPopup,
    DragonFruitsPopup
};

/// A language, in the column order of the text table. `Chn_Ga` is simplified Chinese, `Chn_Bu` traditional.
enum class ELanguage { Kor, Jpn, Eng, Fra, Ity, Ger, Spn, Chn_Ga, Chn_Bu, Ind, Por, Rus, Thi, Tur, Ara, Count };

/// The unit of a short number.
enum class EIntUnitSort { UnderK, K, M, B, T, Count };

/// A reported event or a play statistic. The reserved values have no behaviour.
enum class EEventKey {
    ScoreArchive1M,
    ScoreArchive10M,
    ScoreArchive100M,
    ScoreArchive1B,
    ScoreArchive10B,
    ScoreArchive100B,
    ScoreArchive1T,
    InGameCashCharUnlock,
    Reserved8,
    GoToFaceBook,
    Reserved10,
    Reserved11,
    Reserved12,
    Reserved13,
    Reserved14,
    RewardADStart,
    RewardADEnd,
    FirstOpenGoogle,
    FirstOpenApple,
    BeginPlayStatistics,
    TotalPlayTime,
    LaunchAppCount,
    GameStartCount,
    ReachDifficulty,
    UpgradePower,
    UpgradeSpeed,
    UnlockGun,
    InterstitialADImpression,
    RewardADImpression,
    ExtraStageStartCount,
    GettingDragonFruitsCount,
    Reserved31,
    Reserved32,
    UnlockDragonWithPoint,
    EndPlayStatistics
};

namespace GameService::Common {
/// What every game-service callback is told.
enum class EResult { Success, Fail, LoginDisabled, NotExistFile };
} // namespace GameService::Common
using GameService::Common::EResult;

enum class EAchievment { FirstCharBuy, LastCharBuy, AllUpgrade, None };

/// The index of one of a dragon's three stat levels.
enum class EDragonStatus { None = -1, Speed, Power, Critical, Count };

/// A value's name as it is spelled above; empty for a number that names no value.
/// @{
std::string_view NameOf(ECharacter value);
std::string_view NameOf(EGameMode value);
std::string_view NameOf(EItem value);
std::string_view NameOf(EObstacle value);
std::string_view NameOf(EFireEffect value);
std::string_view NameOf(EHitEffect value);
std::string_view NameOf(EPopup value);
std::string_view NameOf(ELanguage value);
std::string_view NameOf(EEventKey value);
std::string_view NameOf(EResult value);
std::string_view NameOf(EAchievment value);
std::string_view NameOf(EDragonStatus value);
/// @}
