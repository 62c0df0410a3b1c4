/*
 * Measures guns against each other by letting the bot play the same number of runs with each and
 * printing the ratios. ReachStageOf sets the upgrades, PlayWith selects a gun and plays, and Match
 * and CompareBadge combine the two. The upgrades stay in the bot's save from one call to the next,
 * so they must be set before the runs that are to share them.
 */
#include "balance/Reports.h"

#include "balance/ShoppingList.h"
#include "foundation/save/UpgradeTrack.h"
#include "foundation/tables/DataTableExtension.h"

namespace Balance {
namespace {

constexpr int EASY_BADGE = 1;
constexpr int RISK_BADGE = 2;

/// Sets the upgrades to those that the shopping list has reached when it comes to that gun of the shared line.
void ReachStageOf(BotPlayer& player, int weaponTid)
{
    player.Edit([weaponTid](SaveData& save) {
        // The levels are built up from 1 each time, so the result does not depend on the gun that
        // was compared before.
        save.AttackDamageLevel = save.AttackSpeedLevel = 1;
        for (const Purchase& purchase : ShoppingList()) {
            // Stops at the gun itself, so only upgrades listed ahead of it are granted. A gun that
            // is not on the list would get every upgrade.
            if (purchase.kind == Purchase::EKind::Gun && purchase.id == weaponTid)
                break;
            if (purchase.kind == Purchase::EKind::Power || purchase.kind == Purchase::EKind::Speed)
                purchase.Grant(save);
        }
    });
}

Tally PlayWith(BotPlayer& player, int weaponTid, int runs, EGameMode mode = EGameMode::Normal)
{
    player.Edit([weaponTid](SaveData& save) { Playtest::SelectGun(save, weaponTid); });
    return player.Play(runs, mode);
}

std::string Describe(int weaponTid, const Tally& tally)
{
    const WeaponTable& gun = *WeaponTable::Get(weaponTid);
    return fmt::format("{:<10}{:<17}{:3.0f} s ({:3.0f} to {:3.0f}) {:>6}", NameOf(gun.Owner()), gun.Weapon_UI_Name,
                       tally.SecondsARun(), tally.shortest, tally.longest, ShortNumber(tally.PointsARun()));
}

/// Plays a gun and a gun of the shared line, both with the latter's upgrades.
void Match(BotPlayer& player, int weaponTid, int sharedTid, int runs)
{
    // Set once for both guns, so that the ratios show the guns and not their upgrades. A ratio
    // above 1 favours the tried gun.
    ReachStageOf(player, sharedTid);
    const Tally tried = PlayWith(player, weaponTid, runs);
    const Tally shared = PlayWith(player, sharedTid, runs);
    fmt::print("{} | {} | x{:.2f} a run, x{:.2f} a minute\n", Describe(weaponTid, tried), Describe(sharedTid, shared),
               tried.PointsARun() / shared.PointsARun(), tried.PointsAMinute() / shared.PointsAMinute());
}

/// Plays each gun with the badge and the guns on both sides of it, whose mean stands for a plain gun in its place.
void CompareBadge(BotPlayer& player, int badge, std::string_view name, int runs)
{
    const std::vector<Purchase> line = GunLineFrom(SaveData::FIRST_BUYABLE_WEAPON);
    // Needs a neighbour on both sides, so a badged gun at either end of the line is passed over.
    // Adding 1 on the left, not subtracting on the right, keeps an empty line from wrapping
    // around.
    for (std::size_t place = 1; place + 1 < line.size(); ++place) {
        const int tid = line[place].id;
        if (WeaponTable::Get(tid)->SpecialGun != badge)
            continue;
        ReachStageOf(player, tid);
        const Tally tried = PlayWith(player, tid, runs);
        Tally plain = PlayWith(player, line[place - 1].id, runs);
        // The neighbours' runs are pooled, so plain holds twice as many as tried. The ratios still
        // compare like with like, because they use averages a run and a minute.
        plain.Add(PlayWith(player, line[place + 1].id, runs));
        fmt::print("{} {} | x{:.2f} as long, x{:.2f} a run, x{:.2f} a minute\n", name, Describe(tid, tried),
                   tried.SecondsARun() / plain.SecondsARun(), tried.PointsARun() / plain.PointsARun(),
                   tried.PointsAMinute() / plain.PointsAMinute());
    }
}

} // namespace

void CompareStarters(BotPlayer& player, int runsEach)
{
    for (const ECharacter character : {ECharacter::Shering, ECharacter::MingKu, ECharacter::Lucia}) {
        const int tid = BasicGunOf(character).TID;
        // No upgrades are set here, so the starters are played with those that the save already
        // has.
        fmt::print("{}\n", Describe(tid, PlayWith(player, tid, runsEach)));
    }
}

void CompareCharacters(BotPlayer& player, int runsEach)
{
    const std::vector<Purchase> shared = GunLineFrom(SaveData::FIRST_BUYABLE_WEAPON);
    // Each gun with a platform price of 0 is matched with the one before it in the line, which is
    // why the first place is left out.
    for (std::size_t place = 1; place < shared.size(); ++place) {
        if (WeaponTable::Get(shared[place].id)->PlatformPrice() == 0)
            Match(player, shared[place].id, shared[place - 1].id, runsEach);
    }
    for (const int first : {SaveData::FIRST_BUYABLE_WEAPON_OF_MINGKU, SaveData::FIRST_BUYABLE_WEAPON_OF_LUCIA}) {
        fmt::print("\n");
        for (const Purchase& gun : GunLineFrom(first)) {
            // Compares prices by ratio and not by difference. For a gun at 300, shared guns at 100
            // and 600 are 3 and 2 times away, so the one at 600 is chosen although 100 is nearer
            // in points. A shared gun priced 0 is infinitely far away and loses to any priced one.
            const auto priceGap = [&gun](const Purchase& other) { return std::abs(std::log(other.price / gun.price)); };
            Match(player, gun.id, std::ranges::min(shared, {}, priceGap).id, runsEach);
        }
    }
}

void CompareBadges(BotPlayer& player, int runsEach)
{
    CompareBadge(player, EASY_BADGE, "Easy", runsEach);
    CompareBadge(player, RISK_BADGE, "Risk", runsEach);
}

void TryStrongest(BotPlayer& player, int runsEach)
{
    constexpr int PLENTY_OF_FRUIT = 100'000;
    // Blocks grow with the rate of fire and the dragons' damage does not, so the lowest speed is a case of its own.
    for (const int speedLevel : {SPEED_UPGRADE.MaxLevel, 1}) {
        fmt::print("speed {}\n", speedLevel);
        // Repeated for each speed, which also fills up the fruit again before the next round of
        // Extra runs.
        player.Edit([speedLevel](SaveData& save) {
            save.AttackDamageLevel = DAMAGE_UPGRADE.MaxLevel;
            save.AttackSpeedLevel = speedLevel;
            save.DragonFruitCount = PLENTY_OF_FRUIT;
            Playtest::OwnAllDragons(save, DataTableExtension::GetMaxLevel(EDragonStatus::Power));
        });
        for (const WeaponTable& gun : WeaponTable::dicTable()) {
            if (gun.SpecialGun != EASY_BADGE)
                continue;
            const Tally normal = PlayWith(player, gun.TID, runsEach);
            // Plays on with the gun that PlayWith has just selected, so this line must come after
            // it.
            const Tally extra = player.Play(runsEach, EGameMode::Extra);
            fmt::print("{} | Extra {:3.0f} s, {:3.0f} at most\n", Describe(gun.TID, normal), extra.SecondsARun(),
                       extra.longest);
        }
    }
}

} // namespace Balance
