#pragma once

#include "balance/BotPlayer.h"

/// The measurements. Each takes a fresh game and prints what it finds.
namespace Balance {

/// Plays day after day, buying down the shopping list and levelling dragons, until everything is bought or that many
/// runs are played. Throws when the first upgrade or the first gun comes late.
void PlayCareer(BotPlayer& player, int mostRuns);

/// The three characters of a new game.
void CompareStarters(BotPlayer& player, int runsEach);
/// Each bought character against the gun before it, and MingKu's and Lucia's guns against the shared line's of the
/// same price.
void CompareCharacters(BotPlayer& player, int runsEach);
/// The guns with a badge against the plain guns next to them.
void CompareBadges(BotPlayer& player, int runsEach);
/// The saves that are hardest to kill, in both modes: top power and four dragons at their top.
void TryStrongest(BotPlayer& player, int runsEach);

} // namespace Balance
