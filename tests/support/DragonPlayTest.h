#pragma once

#include "dragons/pets/DragonManager.h"
#include "foundation/GameFactor.h"
#include "foundation/utility/DateTimeManager.h"
#include "run/bullets/Bullet.h"
#include "support/PlayTest.h"

/// The whole game, with short ways to the dragons and their screen.
class DragonPlayTest : public PlayTest {
protected:
    static constexpr int EMBER = 1;
    static constexpr int FROST = 2;
    using Levels = std::array<int, 3>;

    /// Starts with the free dragon owned at these levels, and today's fruit already taken.
    void PlayWithEmber(Levels levels = {1, 1, 1}, const SaveEdit& edit = {})
    {
        Play([&](SaveData& save) {
            save.GetDraonData(EMBER)->Unlock();
            save.GetDraonData(EMBER)->status = levels;
            save.LastFruitReceivedDays = DateTimeManager::Today();
            save.DragonFruitCount = Tuning().FruitCost_DragonLevelUp;
            if (edit)
                edit(save);
        });
    }

    void OpenDragonScreen() { Tap("#PerspectiveMainUI/Panel/Button_Dragon"); }
    void Press(const std::string& button) { Tap("#DragonUI/" + button); }
    static bool Offers(const std::string& button) { return IsShown("#DragonUI/" + button); }
    void WaitForRoll() { driver->Until("#DragonUI/Button_Confirm", 10); }

    /// The gains that the stat rows show.
    static Levels ShownGains()
    {
        const auto gainOf = [](const std::string& row) {
            return std::stoi(TextAt("#DragonUI/Panel_Info/" + row + "/Result"));
        };
        return {gainOf("Speed"), gainOf("Power"), gainOf("Critical")};
    }

    /// The free dragon's bullets in flight.
    static std::vector<Bullet*> EmberShots()
    {
        std::vector<Bullet*> shots = Scene::FindAll<Bullet>();
        std::erase_if(shots, [](const Bullet* shot) { return !shot->Type().starts_with("Obj/Bullet/Ember_"); });
        return shots;
    }

    static DragonObject& Pet(int tid) { return *DragonManager::Instance().GetDragonWithDBIndex(tid); }
    static DragonData& Record(int tid) { return *Saved().GetDraonData(tid); }
    static const Constant& Tuning() { return *GameFactor::ConstantTable(); }
};
