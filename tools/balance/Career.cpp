/*
 * Plays a whole career with the bot, run after run, and prints how quickly the shopping list is
 * bought up. After each run the points go to the next purchases in list order and, once a day, the
 * fruit goes to the dragons. Purchases drive the printed milestones and the waiting times, and the
 * tallies feed the closing summary. The number of runs played also serves as the calendar, with a
 * new day after every twelve.
 */
#include "balance/Reports.h"

#include "balance/ShoppingList.h"
#include "dragons/screen/DragonInfoUI.h"
#include "foundation/GameFactor.h"
#include "foundation/save/GameSaveLoadManager.h"

#include <fmt/format.h>

namespace Balance {
namespace {

/// About half an hour. From the second day, when the free dragon is awake, the day opens with the Extra runs.
constexpr int RUNS_A_DAY = 12;
constexpr int EXTRA_RUNS_A_DAY = 3;

constexpr int LATEST_FIRST_UPGRADE = 2;
constexpr int LATEST_FIRST_GUN = 5;

constexpr std::array DRAGON_STATS{EDragonStatus::Speed, EDragonStatus::Power, EDragonStatus::Critical};

// A sleeping dragon cannot be fed, and one with every stat at its maximum needs no more.
bool CanLevelUp(const DragonData& dragon)
{
    return dragon.unlock && !dragon.IsEveryStatMax();
}

class Career {
public:
    explicit Career(BotPlayer& player) : _player(player) {}

    bool IsComplete() const { return _bought == _list.size(); }
    int Runs() const { return _all.runs; }

    void PlayNextRun()
    {
        // Counts from 0 and is taken before the run is added. After 12 runs it is 0 again, which
        // opens day 2, and the runs with 0, 1 and 2 are then the Extra ones.
        const int runOfDay = Runs() % RUNS_A_DAY;
        if (runOfDay == 0 && Runs() > 0)
            BeginNextDay();
        const bool isExtra = _day > 1 && runOfDay < EXTRA_RUNS_A_DAY;
        // The admission is read before the run, while it is still the price of this one.
        if (isExtra)
            _admissions += GameSaveLoadManager::Instance().GetExtraModeFruitCount();

        const Tally run = _player.Play(1, isExtra ? EGameMode::Extra : EGameMode::Normal);
        _all.Add(run);
        _sinceMilestone.Add(run);
        if (isExtra)
            _extra.Add(run);

        _player.Edit([&](SaveData& save) {
            Shop(save);
            // This is the fourth run of the day, so the Extra runs have already paid their
            // admission and brought in their fruit before the dragons use up the rest.
            if (runOfDay == EXTRA_RUNS_A_DAY)
                FeedDragons(save);
        });
        // Runs() now includes the run just played, so the career fails after its second run if
        // nothing but guns, or nothing at all, has been bought.
        if (!_firstUpgrade && Runs() >= LATEST_FIRST_UPGRADE)
            throw std::runtime_error(fmt::format("no upgrade within {} runs", Runs()));
        if (!_firstGun && Runs() >= LATEST_FIRST_GUN)
            throw std::runtime_error(fmt::format("no gun within {} runs", Runs()));
    }

    void PrintSummary() const
    {
        fmt::print("\n{} of {} purchases in {} runs, {:.1f} hours, {} days\n", _bought, _list.size(), Runs(),
                   _all.seconds / 3600, _day);
        fmt::print("first upgrade after run {}, first gun after run {}\n", _firstUpgrade, _firstGun);
        // Only waits that ended in a purchase count. If the career stops at its limit of runs, the
        // last unfinished wait is not in these figures.
        fmt::print("longest wait for a purchase: {} runs ({}); for a gun: {} runs ({})\n", _anyWait.longest,
                   _anyWait.longestFor, _gunWait.longest, _gunWait.longestFor);
        fmt::print("runs last {:.0f} s on average, {:.0f} s at most\n", _all.SecondsARun(), _all.longest);
        if (_extra.runs == 0)
            return;
        // The first day has no Extra runs. Whenever this line is reached there has been one, so
        // the day is at least 2 and the divisor is not zero.
        const double days = _day - 1;
        fmt::print("an Extra run lasts {:.0f} s and brings {:.1f} fruit\n", _extra.SecondsARun(),
                   static_cast<double>(_extra.fruits) / _extra.runs);
        fmt::print("fruit a day: {} bonus + {:.1f} picked up - {:.1f} admission\n",
                   GameFactor::ConstantTable()->DailyFruitBundle, _extra.fruits / days, _admissions / days);
        fmt::print("dragons at their top level on days: {}\n", fmt::join(_topDragonDays, ", "));
    }

private:
    /// The runs between purchases of some sort.
    struct Wait {
        int lastRun = 0;
        int longest = 0;
        std::string longestFor;

        // Purchases after runs 2, 5, 5 and 9 give waits of 2, 3, 0 and 4. Among equal waits the
        // earliest keeps its name.
        void End(int run, const Purchase& purchase)
        {
            const int waited = run - std::exchange(lastRun, run);
            if (waited > longest) {
                longest = waited;
                longestFor = purchase.Name();
            }
        }
    };

    void BeginNextDay()
    {
        GameSaveLoadManager& saves = GameSaveLoadManager::Instance();
        // At most one dragon wakes each night, and none when all are awake already.
        if (const DragonData* sleeper = saves.SavedData.GetFirstSleepingDragon())
            saves.UnlockDragon(sleeper->dragonDBIndex);
        _player.SleepUntilTomorrow();
        // The fruit is received after the clock has passed midnight, so that it counts for the new
        // day, and inside Edit, so that the game reads the save again with it.
        _player.Edit([&saves](SaveData&) { saves.ReceiveDailyFruit(); });
        ++_day;
    }

    void Shop(SaveData& save)
    {
        // Buying stops at the first purchase that is too dear, even if a later one would be
        // affordable, because the list's order is the plan being measured.
        while (!IsComplete() && _list[_bought].price <= static_cast<double>(save.AccumScore)) {
            const Purchase& purchase = _list[_bought++];
            // Dropping the fraction cannot overdraw the points: a price of 10.5 needs at least 11
            // points and takes 10.
            save.AccumScore -= Truncate<std::int64_t>(purchase.price);
            purchase.Grant(save);
            Record(purchase, save);
        }
    }

    void Record(const Purchase& purchase, const SaveData& save)
    {
        const bool isGun = purchase.kind == Purchase::EKind::Gun;
        int& first = isGun ? _firstGun : _firstUpgrade;
        if (first == 0)
            first = Runs();
        _anyWait.End(Runs(), purchase);
        if (isGun)
            _gunWait.End(Runs(), purchase);
        // A second gun after the same run finds the tally emptied by the first and prints nothing,
        // which also keeps the averages from dividing by zero runs.
        if ((isGun || IsComplete()) && _sinceMilestone.runs > 0)
            PrintMilestone(purchase, save);
    }

    void PrintMilestone(const Purchase& purchase, const SaveData& save)
    {
        const Tally runs = std::exchange(_sinceMilestone, {});
        fmt::print("run {:3}  {:<17}{:>7}  power {:3}  speed {:2}  after {:3} runs of {:3.0f} s and {:>6}\n", Runs(),
                   purchase.Name(), ShortNumber(purchase.price), save.AttackDamageLevel, save.AttackSpeedLevel,
                   runs.runs, runs.SecondsARun(), ShortNumber(runs.PointsARun()));
    }

    /// One dragon after the other, taking each roll as it falls.
    void FeedDragons(SaveData& save)
    {
        const int price = GameFactor::ConstantTable()->FruitCost_DragonLevelUp;
        for (DragonData& dragon : save.DragonDataList) {
            while (CanLevelUp(dragon) && save.DragonFruitCount >= price) {
                save.DragonFruitCount -= price;
                const DragonInfoUI::Gains gains = DragonInfoUI::DrawGains();
                for (const EDragonStatus stat : DRAGON_STATS)
                    dragon.AddStatus(stat, gains.at(static_cast<std::size_t>(stat)));
                // The loop ends once this holds, so each dragon adds its day just once.
                if (!CanLevelUp(dragon))
                    _topDragonDays.push_back(_day);
            }
        }
    }

    BotPlayer& _player;
    const std::vector<Purchase> _list = ShoppingList();
    std::size_t _bought = 0;
    int _day = 1;

    Tally _all;
    Tally _extra;
    Tally _sinceMilestone;
    int _admissions = 0;
    /// The run after which it was bought; 0 until then.
    int _firstUpgrade = 0;
    int _firstGun = 0;
    Wait _anyWait;
    Wait _gunWait;
    std::vector<int> _topDragonDays;
};

} // namespace

// The summary is printed whether the list is finished or the runs are used up, but not when a run
// throws.
void PlayCareer(BotPlayer& player, int mostRuns)
{
    Career career(player);
    while (!career.IsComplete() && career.Runs() < mostRuns)
        career.PlayNextRun();
    career.PrintSummary();
}

} // namespace Balance
