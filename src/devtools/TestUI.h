#pragma once

#include "foundation/InvalidDefine.h"
#include "foundation/Prelude.h"

/// The developer build's cheat panel: handlers that change the save and the Extra mode's balance.
class TestUI : public Component {
public:
    static constexpr int InvalidBalanceCategory = InvalidDefine::InvalidValue;

    /// The chosen place in the list of Extra categories, or `InvalidBalanceCategory`.
    static int CurrBalanceCategoryIndex();
    /// The Extra category that runs are to use, or `InvalidBalanceCategory` to leave it to chance.
    static int CurrentBalanceCategory();

    static void ResetAllUserData();
    /// Clears the screen for screenshots, until the next launch.
    static void HideDebugButtons();
    static void WakeDragonUp();
    static void ResetDeailyDragonFruitsTime();
    /// In billions of points.
    static void AddMoney(int score);
    static void AddDragonFruits(int count);
    static void DragonLevelUp(int dragonDBIndex);
    /// In memory only; the next write of the save stores it.
    static void MakeDragonLevelMax();
    /// Steps through the categories and back to none, and names the choice in `text`.
    static void ChangeExtraModeBalance(Text& text);
};
