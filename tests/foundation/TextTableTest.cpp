/*
 * Tests how table text becomes typed rows and how the query functions answer from them. Most tests
 * replace a table with a few made-up rows and then read it back. The failure tests check that a
 * bad table is reported by name and position, and that a failed load keeps what was there before.
 */
#include "foundation/FoundationTest.h"
#include "foundation/GameFactor.h"

#include <vector>

using namespace DataTableExtension;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TextTableTest : public FoundationTest {};

TEST_F(TextTableTest, SplitsFields)
{
    // A field counts only when a comma or '\r' ends it, which is why "a,b" yields just "a". The
    // '\r' even closes a field whose quote was left open, and doubled quotes inside a quoted field
    // vanish.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a,b\r", {"a", "b"}},
        {"a,b", {"a"}},
        {"\"x,y\",z\r", {"x,y", "z"}},
        {"a,,b\r", {"a", "", "b"}},
        {"a,b,\r", {"a", "b", ""}},
        {"\"say \"\"hi\"\"\"\r", {"say hi"}},
        {"\"open\ra,b\r", {"open", "a", "b"}},
        {"", {}},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(GameDataGenerator::SplitString(line), fields) << line;
}

TEST_F(TextTableTest, ConvertsEachColumnTypeAndKeepsFileOrder)
{
    // The first row shows what is tolerated: spaces and a plus sign around a number, a flag of 2
    // read as true, and a surplus column at the end. TID 7 stands before 2, so the first element
    // proves that file order is kept.
    ReplaceTable<BalanceTable>(
        {" +7 ,-1,1.5,2,3,4,5,6,7,8,9,255,128,0,3,4|5|19,2,surplus", "2,10,1,2,3,4,5,6,7,8,9,0,0,0,3,,0"});

    const BalanceTable& first = *BalanceTable::dicTable().begin();
    EXPECT_EQ(first.TID, 7);
    EXPECT_EQ(first.StartBlockCount, -1);
    EXPECT_EQ(first.Basic_Max, 1.5F);
    EXPECT_EQ(first.BalanceColor_G32, 128);
    EXPECT_THAT(first.GenBlockList, ElementsAre(4, 5, 19));
    EXPECT_TRUE(first.UseLine);
    EXPECT_TRUE(BalanceTable::Get(2)->GenBlockList.empty());
    EXPECT_FALSE(BalanceTable::Get(2)->UseLine);
    EXPECT_EQ(BalanceTable::Get(3), nullptr);

    ReplaceTable<BalanceTable>({});
    EXPECT_TRUE(BalanceTable::dicTable().empty());
}

TEST_F(TextTableTest, AMalformedTableIsNamedOnStderrAndLeavesTheOldRows)
{
    const std::pair<std::string, const char*> cases[] = {
        {TableText({"a,f,1,0.5,0"}), "line 5, column 6"},
        {TableText({}) + "a,f,1,0.5,0,1\n", "line 5, column 6"},
        {TableText({"a,f,1,0.5,0,1", ""}), "line 6, column 2"},
        {TableText({"a,f,256,0.5,0,1"}), "line 5, column 3"},
        {TableText({"a,f,1,nan,0,1"}), "line 5, column 4"},
        {TableText({"a,f,1,,0,1"}), "line 5, column 4"},
        {TableText({"a,f,1,0.5,0,1.5"}), "line 5, column 6"},
        {TableText({"a,f,1,0.5,0,2147483648"}), "line 5, column 6"},
        {TableText({"a,f,1,0.5,0,1"}) + "\na,g,1,0.5,0,1\r\n", "line 7, column 1"},
    };
    for (const auto& malformed : cases) {
        const std::string message = StderrOf(
            [&] { EXPECT_FALSE(EffectSoundTable::LoadFile([&](const std::string&) { return malformed.first; })); });
        EXPECT_THAT(message, HasSubstr(std::string("Table/EffectSoundTable: ") + malformed.second));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1);
        // Loading is all or nothing: in the last case the first row "a" is valid by itself, yet it
        // must not appear.
        EXPECT_EQ(EffectSoundTable::Get("a"), nullptr);
        EXPECT_NE(EffectSoundTable::Get("Eff_Bonus_Star"), nullptr);
    }
}

TEST_F(TextTableTest, TheLoaderStopsAtTheFirstMissingTable)
{
    GameDataGenerator::Unload();
    const auto withoutTexts = [](const std::string& path) {
        return path == "Table/GameText" ? std::nullopt : Resources::LoadText(path);
    };

    EXPECT_THAT(StderrOf([&] { EXPECT_FALSE(GameDataGenerator::Initialize(withoutTexts)); }),
                HasSubstr("Table/GameText"));
    // This relies on the load order. BalanceTable comes before the text table and stays loaded,
    // while the tables after it are never reached.
    EXPECT_FALSE(BalanceTable::dicTable().empty());
    EXPECT_TRUE(AchivementTable::dicTable().empty());
    EXPECT_EQ(GameFactor::ConstantTable(), nullptr);
}

TEST_F(TextTableTest, AnEntryCostsWhatTheLastStepBeforeItSays)
{
    ReplaceTable<ExtraStageAdmissionTable>({"1,2,1", "2,3,5", "3,5,10"});

    std::vector<int> prices;
    for (int entry = 1; entry <= 6; ++entry)
        prices.push_back(GetAdmissionFruit(entry));
    // Entry 1 lies before the first step and is free. Entry 2 costs 1, entries 3 and 4 cost 5, and
    // from 5 on the price is 10.
    EXPECT_THAT(prices, ElementsAre(0, 1, 5, 5, 10, 10));
}

TEST_F(TextTableTest, ExtraCategoriesComeInOrderOfTheirFirstRows)
{
    // The second field is the category, so rows 9 and 4 belong to 5 and row 2 to 3. Neither the
    // categories nor their rows are sorted by number.
    ReplaceTable<Extra_BalanceTable>({"9,5,-1,1,1,1,1,0,1,1,1,1,0,0,0,3,4,1", "2,3,-1,1,1,1,1,0,1,1,1,1,0,0,0,3,4,1",
                                      "4,5,10,1,1,1,1,0,1,1,1,1,0,0,0,3,4,1"});

    EXPECT_THAT(GetExtraBalanceCategoryList(), ElementsAre(5, 3));
    EXPECT_THAT(GetExtraBalanceTableList(5), ElementsAre(Extra_BalanceTable::Get(9), Extra_BalanceTable::Get(4)));
    EXPECT_TRUE(GetExtraBalanceTableList(4).empty());
}

TEST_F(TextTableTest, AnswersDragonQueries)
{
    ReplaceTable<Dragon>({"5,name,Model,x,x,x,1,x,x,2e13,spot,Shot,Crit,10,11,12,13,14,15,16,17,18,19"});
    ReplaceTable<Dragon_Power>({"1,1,0.5", "3,7,0.5", "2,9,0.5"});
    ReplaceTable<DragonLevelUpRate>({"1,1,60", "2,2,15"});

    const Dragon& dragon = *Dragon::Get(5);
    EXPECT_FALSE(IsFreeOwned(dragon));
    EXPECT_EQ(GetPricePoint(dragon), 2e13);
    // Skins 0 to 9 map to the ten levels at the end of the row, and an index outside that range
    // falls back to the first level.
    for (const auto& [skin, level] : {std::pair{0, 10}, {1, 11}, {9, 19}, {10, 10}, {-1, 10}})
        EXPECT_EQ(GetMaterialLevel(dragon, skin), level) << skin;
    // The answer is the 7 of row 3, not the larger 9 of row 2, so the maximum is not found by
    // comparing levels.
    EXPECT_EQ(GetMaxLevel(EDragonStatus::Power), 7);
    EXPECT_EQ(GetMaxLevel(EDragonStatus::None), 0);
    // The weightings are the last fields of the two rows, 60 + 15.
    EXPECT_EQ(GetTotalLevelUpWeighting(), 75);
}

} // namespace
