/*
 * Converts the save to compact JSON and back. The ForEachMember overloads are the single list of
 * stored names, and both directions walk them with a different visitor. Writing recurses from
 * ToJson through WriteMember into nested records and lists. Reading parses the text, then
 * MemberReader picks a Read overload by each member's C++ type, checks the JSON type and fills a
 * default-constructed record. Anything of the wrong type ends the whole read with a FormatError.
 */
#include "foundation/save/SaveDataJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>

namespace SaveDataJson {
namespace {

// Ignores const, so the same overload accepts the const record being written and the mutable one
// being read.
template <typename Record, typename Type>
concept RecordOfType = std::same_as<std::remove_const_t<Record>, Type>;

// Each record lists its members once, in their stored order, for both writing and reading.

template <RecordOfType<Character> Record, typename Visitor>
void ForEachMember(Record& record, Visitor visit)
{
    // These strings are the keys in existing saves. After a rename the old key is no longer found,
    // and the member silently keeps its default.
    visit("CharSort", record.CharSort);
    visit("UnlockedWeaponTidList", record.UnlockedWeaponTidList);
    visit("LockFlag", record.LockFlag);
    visit("EquipWeapon", record.EquipWeapon);
}

template <RecordOfType<RewardRecivedDataByZeltoLink> Record, typename Visitor>
void ForEachMember(Record& record, Visitor visit)
{
    visit("RewardRecivedEverFlag", record.RewardRecivedEverFlag);
    visit("RewardReciveDate", record.RewardReciveDate);
    visit("RewardRecivedNum", record.RewardRecivedNum);
}

template <RecordOfType<DragonData> Record, typename Visitor>
void ForEachMember(Record& record, Visitor visit)
{
    visit("dragonDBIndex", record.dragonDBIndex);
    visit("status", record.status);
    visit("dataInitTicks", record.dataInitTicks);
    visit("unlock", record.unlock);
}

template <RecordOfType<LevelUpRoll> Record, typename Visitor>
void ForEachMember(Record& record, Visitor visit)
{
    visit("dragonDBIndex", record.dragonDBIndex);
    visit("gains", record.gains);
}

// A new field of SaveData has to be added here as well; otherwise it is neither written nor read
// and returns to its default at every load.
template <RecordOfType<SaveData> Record, typename Visitor>
void ForEachMember(Record& record, Visitor visit)
{
    visit("NoAD", record.NoAD);
    visit("ReviewRequest", record.ReviewRequest);
    visit("AccumScore", record.AccumScore);
    visit("MaxScore", record.MaxScore);
    visit("AttackSpeedLevel", record.AttackSpeedLevel);
    visit("AttackDamageLevel", record.AttackDamageLevel);
    visit("SoundEffectEnableFlag", record.SoundEffectEnableFlag);
    visit("BGMEnableFlag", record.BGMEnableFlag);
    visit("CharacterInfoList", record.CharacterInfoList);
    visit("SavedCharacterShowIndexOffset", record.SavedCharacterShowIndexOffset);
    visit("LanguageChangedFlag", record.LanguageChangedFlag);
    visit("SavedLanguageSort", record.SavedLanguageSort);
    visit("TutorialCompleteFlag", record.TutorialCompleteFlag);
    visit("LastFacebookReward", record.LastFacebookReward);
    visit("FirstCharBuyArchivEnableFlag", record.FirstCharBuyArchivEnableFlag);
    visit("FirstCharBuyArchivProcessFlag", record.FirstCharBuyArchivProcessFlag);
    visit("LastCharBuyArchivEnableFlag", record.LastCharBuyArchivEnableFlag);
    visit("LastCharBuyArchivProcessFlag", record.LastCharBuyArchivProcessFlag);
    visit("AllUpgradeArchivEnableFlag", record.AllUpgradeArchivEnableFlag);
    visit("AllUpgradeBuyArchivProcessFlag", record.AllUpgradeBuyArchivProcessFlag);
    visit("Send1MScoreEventFlag", record.Send1MScoreEventFlag);
    visit("Send10MScoreEventFlag", record.Send10MScoreEventFlag);
    visit("Send100MScoreEventFlag", record.Send100MScoreEventFlag);
    visit("Send1BScoreEventFlag", record.Send1BScoreEventFlag);
    visit("Send10BScoreEventFlag", record.Send10BScoreEventFlag);
    visit("Send100BScoreEventFlag", record.Send100BScoreEventFlag);
    visit("SendMaxScoreEventFlag", record.SendMaxScoreEventFlag);
    visit("CurrentBuyableWeaponTidForNormalChar", record.CurrentBuyableWeaponTidForNormalChar);
    visit("CurrentBuyableWeaponTidForMingku", record.CurrentBuyableWeaponTidForMingku);
    visit("CurrentBuyableWeaponTidForLucia", record.CurrentBuyableWeaponTidForLucia);
    visit("CurrentBuyableCharTid", record.CurrentBuyableCharTid);
    visit("DragonFruitCount", record.DragonFruitCount);
    visit("LastFruitReceivedDays", record.LastFruitReceivedDays);
    visit("LastExtraModeDays", record.LastExtraModeDays);
    visit("DailyExtraModeTryCount", record.DailyExtraModeTryCount);
    visit("RewardRecivedDataByZeltoLink", record.RewardRecivedDataByZeltoLink);
    visit("DragonDataList", record.DragonDataList);
    // The only optional member: while it is empty, the second WriteMember overload leaves its key
    // out.
    visit("WaitingLevelUpRoll", record.WaitingLevelUpRoll);
}

// Covers bool too, which counts as an integral type.
template <typename Value>
concept Plain = std::integral<Value> || std::same_as<Value, std::string>;

// Strings also have begin(), so Plain is excluded first; otherwise a text would match both
// concepts.
template <typename Value>
concept List = !Plain<Value> && requires(Value list)
{
    list.begin();
};

// Declared ahead because WriteMember and ToJson call each other.
template <typename Value>
nlohmann::ordered_json ToJson(const Value& value);

template <typename Value>
void WriteMember(nlohmann::ordered_json& record, const char* name, const Value& member)
{
    record[name] = ToJson(member);
}

/// A member that may hold nothing is left out while it does, so that records without it keep their form.
template <typename Value>
void WriteMember(nlohmann::ordered_json& record, const char* name, const std::optional<Value>& member)
{
    if (member)
        record[name] = ToJson(*member);
}

template <typename Value>
nlohmann::ordered_json ToJson(const Value& value)
{
    nlohmann::ordered_json json;
    if constexpr (Plain<Value>) {
        json = value;
    } else if constexpr (List<Value>) {
        // Set explicitly because a fresh JSON value is null: an empty list would otherwise be
        // written as null, which the vector overload of Read refuses.
        json = nlohmann::ordered_json::array();
        for (const auto& element : value)
            json.push_back(ToJson(element));
    } else {
        // The ordered JSON type keeps the keys in the order in which ForEachMember visits them.
        ForEachMember(value, [&json](const char* name, const auto& member) { WriteMember(json, name, member); });
    }
    return json;
}

/// Reads one member, or one element of it, and refuses it by the member's name when its type is wrong.
class MemberReader {
public:
    MemberReader(const nlohmann::json& json, const char* name) : _json(json), _name(name) {}

    void Read(bool& value) const
    {
        // Strict on purpose of type: a stored 1 or 0 is refused, not taken as a flag.
        Require(_json.is_boolean(), "true or false");
        value = _json.get<bool>();
    }

    /// A number too large for its field saturates rather than wraps; `Validate` then brings it into range.
    template <std::signed_integral Integer>
    void Read(Integer& value) const
    {
        using Limits = std::numeric_limits<Integer>;
        Require(_json.is_number_integer(), "a whole number");
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
        // each branch needs only one bound. For a 32-bit field 3000000000 becomes 2147483647 and
        // -3000000000 becomes -2147483648. A number beyond 64 bits is parsed as floating point and
        // has already been refused above.
        if (_json.is_number_unsigned())
            value = static_cast<Integer>(std::min<std::uint64_t>(_json.get<std::uint64_t>(), Limits::max()));
        else
            value = static_cast<Integer>(std::max<std::int64_t>(_json.get<std::int64_t>(), Limits::min()));
    }

    void Read(std::string& value) const
    {
        Require(_json.is_string(), "a text");
        value = _json.get<std::string>();
    }

    template <typename Element>
    void Read(std::vector<Element>& list) const
    {
        Require(_json.is_array(), "a list");
        // Elements are appended, so the list is expected to start empty, as it does in a fresh
        // record. An element has no name of its own, so errors carry the list's name.
        for (const nlohmann::json& element : _json)
            MemberReader(element, _name).Read(list.emplace_back());
    }

    /// Missing elements are 0 and surplus ones are dropped.
    template <std::size_t Size>
    void Read(std::array<int, Size>& numbers) const
    {
        // Goes through a vector to reuse the list and number checks. For a Size of 3, [7] becomes
        // 7, 0, 0 and [1,2,3,4] becomes 1, 2, 3.
        std::vector<int> list;
        Read(list);
        list.resize(Size);
        std::ranges::copy(list, numbers.begin());
    }

    template <typename Value>
    void Read(std::optional<Value>& value) const
    {
        // Runs only when the key is present. A stored null is therefore not read as "empty" but is
        // refused by the inner value's type check.
        Read(value.emplace());
    }

    // The least specialised overload, chosen only when no other fits. It drops the member count,
    // so a nested {} is accepted and leaves that record at its defaults.
    template <typename Record>
    void Read(Record& record) const
    {
        ReadMembers(record);
    }

    /// Returns how many of the record's members were present.
    template <typename Record>
    int ReadMembers(Record& record) const
    {
        Require(_json.is_object(), "an object");
        int present = 0;
        ForEachMember(record, [this, &present](const char* name, auto& member) {
            // An absent key leaves the member untouched, which is how older saves get the header's
            // defaults for newer members.
            if (const auto found = _json.find(name); found != _json.end()) {
                MemberReader(*found, name).Read(member);
                ++present;
            }
        });
        return present;
    }

private:
    void Require(bool hasType, const char* expected) const
    {
        // The message names the nearest key, for example "expected a whole number in MaxScore".
        if (!hasType)
            throw FormatError(fmt::format("expected {} in {}", expected, _name));
    }

    // Both members only borrow. The parsed document must outlive the reader, and the names are
    // string literals.
    const nlohmann::json& _json;
    const char* _name;
};

} // namespace

std::string Write(const SaveData& record)
{
    constexpr int NO_INDENT = -1;
    // With the replace handler, invalid UTF-8 in a text becomes the replacement character; the
    // default handler would throw and no save would be written.
    return ToJson(record).dump(NO_INDENT, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

SaveData Read(std::string_view text)
{
    // Without exceptions a parse failure yields a discarded value, which is then reported as
    // FormatError like the other failures.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded())
        throw FormatError("the text is not JSON");

    SaveData record;
    // Catches {} and objects of some other kind, which would otherwise load as a save full of
    // defaults. One known key, as in {"MaxScore":5}, is enough to pass.
    if (MemberReader(json, "the save").ReadMembers(record) == 0)
        throw FormatError("the object has none of the save's members");
    return record;
}

} // namespace SaveDataJson
