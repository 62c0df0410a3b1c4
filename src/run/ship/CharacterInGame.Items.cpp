/*
 * Applies what the ship picks up. A dragon fruit only raises a counter and its display; the kinds
 * before it become timed effects in one running list, each with its own clock. Starting an effect
 * can scale the working damage and fire rate, sets a state on the equipped character and shows an
 * effect object. FindCharacterItemEffectDummy has to fill the table of effect objects before the
 * first start, and ProcessItemEffect has to run each frame, as it adds one frame's time per call.
 */
#include "run/ship/CharacterInGame.h"
#include "foundation/GameFactor.h"
#include "foundation/save/PlayerData.h"
#include "foundation/utility/Extension.h"
#include "run/attack/CharacterAttackPropertyBase.h"
#include "run/camera/CameraHandler.h"
#include "run/flow/GameController.h"

namespace {

struct TimedItemRule {
    float seconds;
    bool boostsDamage;
    bool boostsRate;
    // Called on the equipped character with true at each start, and with false when the last
    // effect of the kind ends.
    void (CharacterAttackPropertyBase::*setState)(bool usingFlag);
};

/// In the order of EItem.
constexpr std::array<TimedItemRule, CharacterInGame::ITEM_EFFECT_NAMES.size()> TIMED_ITEM_RULES{{
    {GameFactor::PowerUpItemEffectTime, true, false, &CharacterAttackPropertyBase::SetPoweUpItemUseState},
    {GameFactor::SpeedUpItemEffectTime, false, true, &CharacterAttackPropertyBase::SetSpeedUpItemUseState},
    {GameFactor::PowerUpAndSpeedUpItemEffectTime, true, true,
     &CharacterAttackPropertyBase::SetPowerUpAndSpeedUpItemUseState},
    {GameFactor::ThreeWayItemEffectTime, false, false, &CharacterAttackPropertyBase::SetThreeWayItemUseState},
}};

void CollectDragonFruit()
{
    PlayerData& player = PlayerData::Instance();
    player.AddDragonFruit(1);
    GameController::Instance().GetCameraHandler().SetUpperText(
        Generic::Extension::ToNumberString(player.CurrentDragonFruit()));
}

} // namespace

void CharacterInGame::GetItemEffect(EItem itemType)
{
    // Kinds numbered after DragonFruit do nothing here; those before it need an entry in the rule
    // table.
    if (itemType == EItem::DragonFruit)
        CollectDragonFruit();
    else if (itemType < EItem::DragonFruit)
        StartItemEffect(itemType);
}

void CharacterInGame::FindCharacterItemEffectDummy()
{
    const SceneObject& root = Object().Child(ITEM_EFFECT_ROOT);
    // Stored under the kind's number, so the names must follow the order of EItem too.
    for (std::size_t kind = 0; kind < ITEM_EFFECT_NAMES.size(); ++kind)
        _itemEffectDictionary[kind] = root.Child(ITEM_EFFECT_NAMES[kind]).SetActive(false);
}

/// A new effect runs beside those there are, and multiplies the values as they stand.
void CharacterInGame::StartItemEffect(EItem kind)
{
    const auto number = static_cast<std::size_t>(kind);
    const TimedItemRule& rule = TIMED_ITEM_RULES.at(number);
    // A second pick-up of a kind gets an entry of its own and does not lengthen the first.
    CurrentUsingItemEffectList.push_back({.ItemEffectMaxCool = rule.seconds, .ItemSort = kind});
    // Truncated at each boost: with a factor of 1.5, damage 15 becomes 22, and a second boost
    // makes it 33.
    if (rule.boostsDamage)
        _bulletDamge = Truncate<int>(static_cast<float>(_bulletDamge) * GameFactor::PowerUpItemDMGIncreaseValue);
    if (rule.boostsRate)
        _makingBulletSpeed *= GameFactor::SpeedUpItemBulletSpeedIncreaseValue;
    (_equippedCharacter->*rule.setState)(true);
    _itemEffectDictionary[number]->SetActive(true);
}

void CharacterInGame::ProcessItemEffect()
{
    // The index stays put after an ending, because the next effect has moved into its place.
    for (std::size_t index = 0; index < CurrentUsingItemEffectList.size();) {
        ItemEffectData& effect = CurrentUsingItemEffectList[index];
        // Counts up towards ItemEffectMaxCool, not down.
        effect.RemainCooltime += Time::Delta();
        if (effect.RemainCooltime >= effect.ItemEffectMaxCool)
            EndItemEffect(index);
        else
            ++index;
    }
}

/// The first effect to end restores the base values, whatever else still runs; the last of a kind ends its state.
void CharacterInGame::EndItemEffect(std::size_t index)
{
    std::vector<ItemEffectData>& running = CurrentUsingItemEffectList;
    // Copied before the erase, which shifts the later effects down.
    const EItem kind = running[index].ItemSort;
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));

    const auto number = static_cast<std::size_t>(kind);
    const TimedItemRule& rule = TIMED_ITEM_RULES.at(number);
    // Dividing back would not restore the base, since truncation loses points: 15 boosted by 1.5
    // is kept as 22, and 22 over 1.5 truncates to 14.
    if (rule.boostsDamage)
        _bulletDamge = _originBulletWithWeaponDamage;
    if (rule.boostsRate)
        _makingBulletSpeed = OriginMakingBulletSpeedCharWithWeapon;

    // Counted after the erase, so the effect that ends is not among them.
    const bool wasLastOfKind = std::ranges::count(running, kind, &ItemEffectData::ItemSort) == 0;
    if (wasLastOfKind)
        (_equippedCharacter->*rule.setState)(false);
    if (wasLastOfKind || kind == EItem::TwoWay)
        _itemEffectDictionary[number]->SetActive(false);
}

void CharacterInGame::EndAllItemEffects()
{
    // Each call removes one entry, so the loop ends, and the state of each running kind is
    // switched off on the way.
    while (!CurrentUsingItemEffectList.empty())
        EndItemEffect(0);
}
