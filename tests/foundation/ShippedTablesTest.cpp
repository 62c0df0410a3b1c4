/*
 * Reads the loaded data tables and checks the rules that link their rows, so a failure here points
 * at table data rather than at one function. Nothing in these tests replaces a row. The purchase
 * checks follow NEXT_Unlock_TID from gun to gun through BuyLineFrom(), which relies on
 * BasicGunsOf() wherever the chain reaches a character. CheckRun() and CheckStatTable() hold the
 * rules shared by several tables and return what the calling test adds up. The last tests compare
 * the text table with the source tree and compare its language columns with each other.
 */
#include "foundation/FoundationTest.h"
#include "foundation/GameFactor.h"
#include "foundation/save/UpgradeTrack.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

using namespace DataTableExtension;
using testing::ElementsAre;

namespace {

class ShippedTablesTest : public FoundationTest {};

// A basic gun is one whose Weapon_Unlock_Point is 0. The pointers lead into WeaponTable itself, so
// they must not be used after that table is reloaded.
std::vector<const WeaponTable*> BasicGunsOf(int characterTid)
{
    std::vector<const WeaponTable*> guns;
    for (const WeaponTable& gun : WeaponTable::dicTable()) {
        if (gun.Weapon_BelongingCharacterLinkTid == characterTid && gun.Weapon_Unlock_Point == 0)
            guns.push_back(&gun);
    }
    return guns;
}

/// What buying a whole line brings, in order, with the basic guns that come with its characters.
struct BoughtLine {
    std::vector<const WeaponTable*> guns;
    std::vector<ECharacter> characters;
    std::vector<double> prices;
    std::vector<double> iPhonePrices;
};

// The sign of the link chooses the step: 1002 buys gun 1002, -4 buys character 4 and brings that
// character's basic gun, and 0 ends the line.
BoughtLine BuyLineFrom(int next)
{
    BoughtLine line;
    // The size limit ends a chain that runs in a circle. With 88 guns in the table the loop stops
    // once it has collected 89, which must include a repeat.
    while (next != 0 && line.guns.size() <= WeaponTable::dicTable().size()) {
        // A negative link to a character without a basic gun throws std::out_of_range from at(0),
        // and a gun number without a row throws the same type below.
        const WeaponTable* gun = next > 0 ? WeaponTable::Get(next) : BasicGunsOf(-next).at(0);
        if (!gun)
            throw std::out_of_range("no gun " + std::to_string(next));
        const CharacterTable* character = next > 0 ? nullptr : CharacterTable::Get(-next);
        if (character)
            line.characters.push_back(gun->Owner());
        // A character step takes the character's price, because its basic gun costs 0 and would
        // break the rising order that the caller checks.
        line.prices.push_back(character ? character->UnlockPrice : gun->Weapon_Unlock_Point);
        line.iPhonePrices.push_back(character ? character->UnlockPrice_IOS : gun->Weapon_Unlock_Point_IOS);
        line.guns.push_back(gun);
        next = gun->NEXT_Unlock_TID;
    }
    return line;
}

TEST_F(ShippedTablesTest, EachCharacterHasElevenGunsOfWhichOneIsBasic)
{
    // The size is asserted, not just expected, since the loop below takes it that the characters
    // are numbered 1 to 8. Eight characters with 11 guns each make the 88 guns counted in the next
    // test.
    ASSERT_EQ(CharacterTable::dicTable().size(), 8);
    for (int tid = 1; tid <= 8; ++tid) {
        SCOPED_TRACE(tid);
        EXPECT_EQ(std::ranges::count(WeaponTable::dicTable(), tid, &WeaponTable::Weapon_BelongingCharacterLinkTid), 11);
        // This must stop the test on failure, as the next line indexes the first element.
        ASSERT_EQ(BasicGunsOf(tid).size(), 1);
        EXPECT_EQ(BasicGunsOf(tid)[0]->Weapon_Unlock_Point_IOS, 0);
    }
    EXPECT_NE(CharacterTable::Get(ECharacter::Shering)->IsLocked, 1);
    EXPECT_TRUE(Saves().IsUnlockedCharacter(ECharacter::MingKu));
    EXPECT_TRUE(Saves().IsUnlockedCharacter(ECharacter::Lucia));
}

TEST_F(ShippedTablesTest, TheThreeLinesReachEveryGunAtRisingPrices)
{
    std::set<int> reached;
    for (const ECharacter starter : {ECharacter::Shering, ECharacter::MingKu, ECharacter::Lucia}) {
        SCOPED_TRACE(NameOf(starter));
        // The starter's own basic gun is never bought on its line, so it is counted by hand before
        // the line is followed.
        reached.insert(BasicGunsOf(static_cast<int>(starter)).at(0)->TID);
        const BoughtLine line = BuyLineFrom(Saved().GetCurrentBuyableWeapon(starter));
        // The insertion fails for a gun that two lines share or that one line meets twice.
        for (const WeaponTable* gun : line.guns)
            EXPECT_TRUE(reached.insert(gun->TID).second) << gun->TID;
        // Equal neighbouring prices pass, as is_sorted only rejects a fall. Because the list is
        // sorted, testing the first price against 0 and the last against MaxNum covers all those
        // between.
        for (const std::vector<double>& prices : {line.prices, line.iPhonePrices}) {
            EXPECT_GT(prices.front(), 0);
            EXPECT_TRUE(std::ranges::is_sorted(prices));
            EXPECT_LE(prices.back(), GameFactor::MaxNum);
        }
        EXPECT_TRUE(std::ranges::is_sorted(line.guns, {}, &WeaponTable::AccountPowerFactor));
    }
    // The set holds distinct TIDs, so 88 of them with 1001 as the lowest and 1088 as the highest
    // leave no gap in the numbering.
    EXPECT_EQ(reached.size(), 88);
    EXPECT_EQ(*reached.begin(), 1001);
    EXPECT_EQ(*reached.rbegin(), 1088);

    // The five characters who are not starters must come in exactly this order on the line that
    // begins at gun 1002.
    const BoughtLine shared = BuyLineFrom(1002);
    EXPECT_THAT(shared.characters, ElementsAre(ECharacter::MingMing, ECharacter::MiMi, ECharacter::ChaCha,
                                               ECharacter::Aska, ECharacter::BoomShaka));
    // The last gun's factor may lie anywhere from 7000 to 13000, which leaves room for
    // rebalancing.
    EXPECT_NEAR(shared.guns.back()->AccountPowerFactor, 1e4, 3e3);
}

TEST_F(ShippedTablesTest, GunsPlayAsTheirBadgesSayAndShowARoundBonus)
{
    std::set<int> badges;
    std::set<std::string> names;
    for (const WeaponTable& gun : WeaponTable::dicTable()) {
        SCOPED_TRACE(gun.TID);
        badges.insert(gun.SpecialGun);
        EXPECT_TRUE(names.insert(gun.Weapon_UI_Name).second);
        // The two comparisons work in both directions. SpecialGun 1 goes with a lower Ctrl factor
        // and 2 with a higher one, so a gun marked 0 must have equal factors.
        EXPECT_EQ(gun.AccountPowerFactorCtrl < gun.AccountPowerFactor, gun.SpecialGun == 1);
        EXPECT_EQ(gun.AccountPowerFactorCtrl > gun.AccountPowerFactor, gun.SpecialGun == 2);
        // The part above 1 has to be a multiple of five percent: a factor of 1.25 gives 25 and
        // passes, while 1.27 fails.
        EXPECT_EQ(Truncate<std::int64_t>((gun.AccountPowerFactor - 1) * 100) % 5, 0);
    }
    EXPECT_THAT(badges, ElementsAre(0, 1, 2));
}

TEST_F(ShippedTablesTest, HitPointsFitIn32BitsAtTheTopUpgrades)
{
    constexpr double LONGEST_TRAVEL_SECONDS = 6.5;
    constexpr double LIMIT = std::numeric_limits<int>::max();
    const double damage = DAMAGE_UPGRADE.ValueAt(DAMAGE_UPGRADE.MaxLevel);
    // Toughness falls as damage grows, down to a floor of 0.1. A damage of 100 gives 0.45, and
    // from 450 upwards the floor applies.
    const double toughness = std::max(0.1, 0.55 - 0.001 * damage);

    // The highest percentage of both balance tables is used for every gun, so the check covers the
    // worst pairing of gun and level.
    float mostPercent = 0;
    for (const BalanceTable& level : BalanceTable::dicTable())
        mostPercent = std::max({mostPercent, level.Basic_Max, level.Irregular_Max});
    for (const Extra_BalanceTable& level : Extra_BalanceTable::dicTable())
        mostPercent = std::max({mostPercent, level.Basic_Max, level.Irregular_Max});

    for (const WeaponTable& gun : WeaponTable::dicTable()) {
        const double rate = SPEED_UPGRADE.ValueAt(SPEED_UPGRADE.MaxLevel) + gun.BulletBaseCooltime;
        // The sums are done in double, so a value beyond the int limit shows up instead of
        // wrapping. For example, rate 10, damage 100 and factor 2 give 6.5 * 10 * 100 * 2 = 13000.
        // At toughness 0.45 and a balance factor of 1 that is 5850, and 150 percent of it is 8775.
        const double travel = LONGEST_TRAVEL_SECONDS * rate * damage * gun.AccountPowerFactorCtrl;
        const double standard = toughness * travel * CharacterTable::Get(gun.Owner())->BalanceFactor_StandardHP;
        EXPECT_LT(travel, LIMIT) << gun.TID;
        EXPECT_LT(standard * mostPercent / 100, LIMIT) << gun.TID;
    }
}

/// Checks the levels of one run, and returns the row kinds that they use.
template <typename Level>
std::set<int> CheckRun(const std::vector<const Level*>& levels)
{
    constexpr int MOST_OPENING_ROWS = 7;
    constexpr std::size_t RAILS = 10;
    EXPECT_LE(levels.size(), RAILS);
    // The first level carries -1 as its start. An empty run throws here, before front() is used
    // below.
    EXPECT_EQ(levels.at(0)->StartBlockCount, -1);

    std::set<int> kinds;
    std::set<std::array<int, 3>> colours;
    // Starting from 7 forces the second level to begin at 8 or later.
    int lastStart = MOST_OPENING_ROWS;
    for (const Level* level : levels) {
        SCOPED_TRACE(level->TID);
        // The first level is left out because its -1 could never exceed the opening rows.
        if (level != levels.front()) {
            // The exchange hands over the previous start and stores the current one in a single
            // step. Starts of 10 and 25 are compared as 10 > 7 and then 25 > 10, and two equal
            // starts fail.
            EXPECT_GT(level->StartBlockCount, std::exchange(lastStart, level->StartBlockCount));
        }
        EXPECT_TRUE(colours.insert({level->BalanceColor_R32, level->BalanceColor_G32, level->BalanceColor_B32}).second);
        EXPECT_GE(level->WeakBlock_CalcFactor, 1);
        EXPECT_LE(level->Basic_Min, level->Basic_Max);
        EXPECT_LE(level->Basic_ReinforceRandomFlag_Min, level->Basic_ReinforceRandomFlag_Max);
        EXPECT_LE(level->Irregular_Min, level->Irregular_Max);
        EXPECT_LE(level->Irregular_ReinforceRandomFlag_Min, level->Irregular_ReinforceRandomFlag_Max);
        EXPECT_FALSE(level->GenBlockList.empty());
        kinds.insert(level->GenBlockList.begin(), level->GenBlockList.end());
    }
    EXPECT_TRUE(levels.front()->UseLine) << "no pick-ups";
    return kinds;
}

TEST_F(ShippedTablesTest, LevelsFollowEachOtherAndUseEveryRowPattern)
{
    std::vector<const BalanceTable*> normal;
    for (const BalanceTable& level : BalanceTable::dicTable())
        normal.push_back(&level);
    EXPECT_EQ(normal.size(), 10);
    std::set<int> kinds = CheckRun(normal);

    EXPECT_GE(GetExtraBalanceCategoryList().size(), 3);
    // Each extra category is checked as a run of its own, so its starts and colours need not fit
    // those of other categories.
    for (const int category : GetExtraBalanceCategoryList())
        kinds.merge(CheckRun(GetExtraBalanceTableList(category)));

    std::set<int> patterns;
    for (int kind = static_cast<int>(EObstacle::BlockType01); kind < static_cast<int>(EObstacle::Count); ++kind)
        patterns.insert(kind);
    // Comparing whole sets catches both faults: a pattern that no level uses, and a number in a
    // level that lies outside the pattern range.
    EXPECT_EQ(kinds, patterns);

    // With an ObstacleSpeed of 10, the minimum extra scroll speed would have to stay above -5.
    EXPECT_GT(GameFactor::ConstantTable()->ExtraScroll_Speed_Min, -GameFactor::ObstacleSpeed / 2);
    EXPECT_TRUE(
        std::ranges::is_sorted(ExtraStageAdmissionTable::dicTable(), {}, &ExtraStageAdmissionTable::EnterCount));
}

// Every level from 1 to the maximum needs a row whose TID equals its Level. The lookup is tested
// before it is dereferenced, so a gap is reported as a failure and does not crash the test.
template <typename StatTable>
int CheckStatTable(EDragonStatus stat)
{
    const int maxLevel = GetMaxLevel(stat);
    EXPECT_GT(maxLevel, 1);
    for (int level = 1; level <= maxLevel; ++level)
        EXPECT_TRUE(StatTable::Get(level) && StatTable::Get(level)->Level == level) << StatTable::NAME << level;
    return maxLevel;
}

TEST_F(ShippedTablesTest, OneDragonIsFreeThreeAreBoughtAndEverySkinCanBeReached)
{
    // The three maxima add up to the highest total level, for example 10 + 20 + 5 = 35. A skin
    // that asks for more than this sum could never be reached.
    const int topLevel = CheckStatTable<Dragon_AttackSpeed>(EDragonStatus::Speed) +
                         CheckStatTable<Dragon_Power>(EDragonStatus::Power) +
                         CheckStatTable<Dragon_CriticalRate>(EDragonStatus::Critical);
    EXPECT_GT(GetTotalLevelUpWeighting(), 0);

    ASSERT_EQ(Dragon::dicTable().size(), 4);
    for (const Dragon& dragon : Dragon::dicTable()) {
        SCOPED_TRACE(dragon.TID);
        // The free dragon has to be the first row, which is recognised by its address in the table
        // and not by its TID.
        const bool isFirst = &dragon == &*Dragon::dicTable().begin();
        EXPECT_NE(dragon.TID, 0);
        EXPECT_EQ(IsFreeOwned(dragon), isFirst);
        EXPECT_EQ(dragon.Price_Point > 0, !isFirst);
        // Skin levels must rise strictly, so the last skin's level, compared with topLevel below,
        // is the highest one needed.
        for (int skin = 1; skin < GameFactor::DragonMaterialCount; ++skin)
            EXPECT_GT(GetMaterialLevel(dragon, skin), GetMaterialLevel(dragon, skin - 1));
        EXPECT_LE(dragon.Skin10_Level, topLevel);
    }
}

TEST_F(ShippedTablesTest, TheKeysPicturesAndSoundsThatTablesNameExist)
{
    for (const CharacterTable& character : CharacterTable::dicTable())
        EXPECT_TRUE(GameText::Get(character.CharacterName)) << character.CharacterName;
    for (const WeaponTable& gun : WeaponTable::dicTable()) {
        EXPECT_TRUE(EffectSoundTable::Get(gun.Bullet_ShootingSound)) << gun.TID;
        EXPECT_NE(NameOf(static_cast<EFireEffect>(gun.Bullet_Dummy_Effect)), "") << gun.TID;
        EXPECT_TRUE(Resources::Load<Sprite>(gun.Weapon_icon)) << gun.Weapon_icon;
    }
    for (const EffectSoundTable& effect : EffectSoundTable::dicTable())
        EXPECT_TRUE(Resources::Load<AudioClip>(effect.File)) << effect.File;
    for (const BGMSoundTable& track : BGMSoundTable::dicTable())
        EXPECT_TRUE(Resources::Load<AudioClip>(track.File)) << track.File;
    EXPECT_TRUE(AchivementTable::Get(1) && AchivementTable::Get(2) && AchivementTable::Get(3));
    EXPECT_TRUE(LeaderboardTable::Get(1));
}

/// A key without a row silently shows the previous text, so the code's keys are collected by their prefixes.
TEST_F(ShippedTablesTest, EveryTextKeyInTheCodeHasARow)
{
    // Group 1 is the key without its quotes. The closing quote must follow the word characters
    // directly, so a literal such as "UI_TEXT_" does not match and keys joined together at run
    // time are not covered.
    const std::regex keyLiteral(
        R"re("((FEATURED_TEXT|UI_TEXT|UI_Ask|MainUI_TXT|Game_UI|Game_PopUpText|Contact|Cloud|Ask|ui|tutorial)_\w+)")re");
    int keys = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KORVANI_ASSET_FOLDER "/../src")) {
        // A directory gives an empty path, the stream fails to open and the line loop is skipped.
        std::ifstream file(entry.is_regular_file() ? entry.path() : "");
        for (std::string line; std::getline(file, line);) {
            // A match needs a quote, so this cheap test spares the regular expression without
            // losing a key.
            if (line.find('"') == std::string::npos)
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), keyLiteral), end; match != end; ++match, ++keys)
                EXPECT_TRUE(GameText::Get(match->str(1))) << match->str(1) << " in " << entry.path();
        }
    }
    // Without this check, a wrong folder or a pattern that matches nothing would let the test
    // pass.
    EXPECT_GT(keys, 0);
    // These keys have none of the prefixes above, so they are listed by hand.
    for (const char* key :
         {"Yes", "No", "Confirm", "GameTitle", "LanguageText", "NotEnoughPoint", "Tooltip_1", "Tooltip_2", "Tooltip_3"})
        EXPECT_TRUE(GameText::Get(key)) << key;
}

/// Each opening brace with the two characters after it.
std::multiset<std::string> PlaceholdersOf(const std::string& text)
{
    std::multiset<std::string> placeholders;
    // "{0} of {1}" gives "{0}" and "{1}". A multiset lets a translation reorder its placeholders
    // but not drop or repeat one.
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        placeholders.insert(text.substr(at, 3));
    return placeholders;
}

TEST_F(ShippedTablesTest, EveryTextIsTranslatedWithItsPlaceholders)
{
    for (const GameText& text : GameText::dicTable()) {
        // Two spaces mean at least three words. Shorter texts, such as names, may rightly be the
        // same in several languages.
        const bool isSentence = std::ranges::count(text.Eng, ' ') >= 2;
        for (int column = 0; column < static_cast<int>(ELanguage::Count); ++column) {
            const auto language = static_cast<ELanguage>(column);
            const std::string& cell = text.In(language);
            SCOPED_TRACE(text.TID + " in " + std::string(NameOf(language)));
            EXPECT_NE(cell, "");
            EXPECT_EQ(PlaceholdersOf(cell), PlaceholdersOf(text.Eng));
            EXPECT_FALSE(isSentence && language != ELanguage::Eng && cell == text.Eng) << "left in English";
        }
    }
}

TEST_F(ShippedTablesTest, NoCommaHasPushedATextIntoTheNextLanguage)
{
    std::istringstream file(Resources::LoadText("Table/GameText").value());
    // The expected count is the key plus one cell per language, so an unquoted comma makes one
    // field too many. Splitting at '\n' keeps the '\r' that SplitString() needs to yield the last
    // field.
    for (std::string line; std::getline(file, line);)
        EXPECT_EQ(GameDataGenerator::SplitString(line).size(), 1 + static_cast<std::size_t>(ELanguage::Count)) << line;
}

} // namespace
