/*
 * Turns a line of text into calls on the Driver and a line of JSON. Execute cuts the line up with
 * Words, looks the first word up in COMMANDS and hands the rest to that entry's function, which
 * fills in the answer. Taking a word uses it up, so arguments have to be read in the order in
 * which they are written. The game is started before the function runs, unless the entry says
 * otherwise. A DriverError from the parser or the driver turns into a failure line, and a
 * half-filled answer is dropped.
 */
#include "playtest/Commands.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "foundation/save/PlayerData.h"
#include "playtest/ScenePath.h"
#include "run/flow/GameController.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;
constexpr float USUAL_PATIENCE = 30;

// The number must take up the whole text: "12x", "+5", an empty text and a value too large for the
// type give nullopt.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Hands out the words of a line; one in double quotes may hold spaces.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) { Trim(); }

    bool AtEnd() const { return _rest.empty(); }
    // Hands over what is left in one piece, quotes included, and leaves nothing for Next.
    std::string_view Rest() { return std::exchange(_rest, {}); }

    // From `"a b" c` this takes begin 1 and end 4, returns `a b`, drops five characters and trims
    // the rest to `c`. Without a closing quote the word runs to the end of the line. There is no
    // escape for a quote inside a quoted word.
    std::string Next()
    {
        if (AtEnd())
            throw DriverError("an argument is missing");
        const bool quoted = _rest.starts_with('"');
        const std::size_t begin = quoted ? 1 : 0;
        const std::size_t end = std::min(_rest.find_first_of(quoted ? "\"" : " \t", begin), _rest.size());
        std::string word(_rest.substr(begin, end - begin));
        _rest.remove_prefix(std::min(end + 1, _rest.size()));
        Trim();
        return word;
    }

    double Number()
    {
        const std::string word = Next();
        const std::optional<double> value = ParseNumber<double>(word);
        // Tested as a float, which is what most callers go on to use: 1e300 fits a double but not
        // a float. The parser accepts "inf" and "nan", so they have to be refused here.
        if (!value || !std::isfinite(static_cast<float>(*value)))
            throw DriverError(word + " is not a number");
        return *value;
    }

    float Seconds()
    {
        const auto seconds = static_cast<float>(Number());
        if (seconds < 0)
            throw DriverError("a time cannot be negative");
        return seconds;
    }

    // The braces matter: they evaluate from left to right, so x is read before y, which
    // parentheses would not guarantee.
    Vec2 Point() { return {Number(), Number()}; }

    // Returns a copy, so callers may pass a map that lives only for the call.
    template <class T>
    T OneOf(const std::map<std::string, T>& choices)
    {
        const std::string word = Next();
        const auto found = choices.find(word);
        if (found == choices.end())
            throw DriverError("unknown word: " + word);
        return found->second;
    }

private:
    void Trim()
    {
        // The carriage return is here for lines that end in CR LF. On a line of blanks only, the
        // first search finds nothing and the whole line is dropped; the second then gives npos,
        // and npos + 1 wraps round to 0, which leaves the rest empty.
        constexpr std::string_view BLANKS = " \t\r";
        _rest.remove_prefix(std::min(_rest.find_first_not_of(BLANKS), _rest.size()));
        _rest = _rest.substr(0, _rest.find_last_not_of(BLANKS) + 1);
    }

    std::string_view _rest;
};

Json OrNull(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json();
}

// A rectangle under a canvas has its place in two dimensions, so its z is given as 0; everything
// else reports its position in the scene.
Vec3 PositionOf(const SceneObject& object)
{
    const auto* rectangle = object.Find<RectTransform>();
    return rectangle && object.FindInParents<Canvas>() ? Vec3(rectangle->WorldPosition(), 0) : object.Position();
}

void DescribeObject(Driver& /*driver*/, Words& words, Json& answer)
{
    const SceneObject& object = ObjectAt(words.Next());
    const auto* widget = object.Find<Widget>();
    const auto* toggle = object.Find<Toggle>();
    const Vec3 position = PositionOf(object);
    answer["active"] = object.IsActiveInHierarchy();
    answer["text"] = OrNull(TextOf(object));
    // Null means that the object has no widget, which false would not tell apart from a disabled
    // one; "on" does the same for a toggle.
    answer["interactable"] = widget ? Json(widget->IsInteractable() && widget->IsEnabled()) : Json();
    answer["on"] = toggle ? Json(toggle->IsOn()) : Json();
    answer["position"] = {position.x, position.y, position.z};
    answer["children"] = Json::array();
    for (const SceneObject* child : object.Children())
        answer["children"].push_back(child->Name());
}

void ListTree(Driver& /*driver*/, Words& words, Json& answer)
{
    // With a path the list begins at that object's children, so the object itself is not in it.
    const std::vector<SceneObject*> tops = words.AtEnd() ? Scene::Roots() : ObjectAt(words.Next()).Children();
    Json& paths = answer["paths"] = Json::array();
    for (SceneObject* top : tops)
        top->Visit(ESearch::ActiveOnly, [&paths](const SceneObject& object) { paths.push_back(object.Path()); });
}

void DescribeState(Driver& driver, Words& /*words*/, Json& answer)
{
    const PlayerData& player = PlayerData::Instance();
    // Stays null until the game scene is set up; the two flags then read as not started and ended.
    const GameController* game = IsGameSceneUp() ? &GameController::Instance() : nullptr;
    answer["points"] = player.AccumulateGameScore();
    answer["best"] = player.BestScore();
    answer["score"] = player.CurrentGameScore();
    answer["fruits"] = player.CurrentDragonFruit();
    answer["timeScale"] = Time::Scale();
    answer["GameStartFlag"] = game && game->GameStartFlag();
    answer["GameEndingFlag"] = !game || game->GameEndingFlag();
    answer["objects"] = Scene::ObjectCount();
    answer["links"] = driver.Links();
    answer["quit"] = Application::IsQuitRequested();
}

void ReadSetting(Driver& /*driver*/, Words& words, Json& answer)
{
    const SettingValue* value = Settings::Find(words.Next());
    answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void WriteSetting(Driver& /*driver*/, Words& words, Json& /*answer*/)
{
    const std::string key = words.Next();
    // Takes the rest of the line, so that a value may hold spaces without being quoted.
    const std::string_view value = words.Rest();
    // Only a value that is an int as a whole is stored as one: "12" is, while "1.5" and "12 a" are
    // stored as strings.
    if (const std::optional<int> number = ParseNumber<int>(value))
        Settings::SetInt(key, *number);
    else
        Settings::SetString(key, std::string(value));
}

void SwitchService(Driver& driver, Words& words, Json& /*answer*/)
{
    using Platform::EService;
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const auto service = words.OneOf<EService>({{"network", EService::Network},
                                                {"ads", EService::Ads},
                                                {"signin", EService::SignIn},
                                                {"analytics", EService::Analytics}});
    driver.SetService(service, words.OneOf<bool>({{"on", true}, {"off", false}}));
}

void WaitForObject(Driver& driver, Words& words, Json& /*answer*/)
{
    const std::string path = words.Next();
    driver.Until(path, words.AtEnd() ? USUAL_PATIENCE : words.Seconds());
}

void LetBotPlay(Driver& driver, Words& words, Json& answer)
{
    const Driver::AutoplayResult result = driver.Autoplay(words.Seconds());
    answer["seconds"] = result.seconds;
    answer["dead"] = result.dead;
}

void TakeShot(Driver& driver, Words& words, Json& answer)
{
    const FrameStats stats = driver.Shot(words.Next());
    answer["drawCalls"] = stats.drawCalls;
    answer["triangles"] = stats.triangles;
}

struct Command {
    // A plain function pointer, so the lambdas in the table cannot capture anything and must work
    // through these three parameters.
    void (*run)(Driver& driver, Words& words, Json& answer);
    // False for commands that may come before the first frame, so that settings and services can
    // be prepared for the start.
    bool startsGame = true;
};

const std::map<std::string, Command> COMMANDS{
    {"wait", {[](Driver& driver, Words& words, Json&) { driver.Wait(words.Seconds()); }}},
    {"lobby", {[](Driver& driver, Words&, Json&) { driver.Lobby(); }}},
    {"until", {WaitForObject}},
    {"tap", {[](Driver& driver, Words& words, Json& answer) { answer["hit"] = OrNull(driver.Tap(words.Next())); }}},
    {"press", {[](Driver& driver, Words& words, Json&) { driver.Press(words.Point()); }}},
    {"move", {[](Driver& driver, Words& words, Json&) { driver.Move(words.Point()); }}},
    {"release", {[](Driver& driver, Words&, Json&) { driver.Release(); }}},
    {"wheel", {[](Driver& driver, Words& words, Json&) {
         const Vec2 point = words.Point();
         driver.Wheel(point, static_cast<float>(words.Number()));
     }}},
    {"back", {[](Driver& driver, Words&, Json&) { driver.Back(); }}},
    {"focus", {[](Driver& driver, Words& words, Json&) {
         driver.Focus(words.OneOf<bool>({{"0", false}, {"1", true}}));
     }}},
    {"clock", {[](Driver& driver, Words& words, Json&) { driver.JumpClock(words.Number()); }}},
    {"autoplay", {LetBotPlay}},
    {"get", {DescribeObject}},
    {"tree", {ListTree}},
    {"state", {DescribeState}},
    {"shot", {TakeShot}},
    {"setting", {ReadSetting, false}},
    {"set", {WriteSetting, false}},
    {"service", {SwitchService, false}},
};

std::string OneLine(const Json& answer)
{
    // The indent of -1 keeps the JSON on one line, and line breaks inside strings are escaped.
    // Invalid UTF-8, as in a mistyped path that an error repeats, is replaced instead of making
    // dump throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

Answer Execute(Driver& driver, std::string_view line)
{
    try {
        Words words(line);
        // Looked up before the start, so an unknown command fails without starting the game.
        const Command command = words.OneOf(COMMANDS);
        if (command.startsGame)
            driver.Start();
        Json answer{{"ok", true}};
        command.run(driver, words, answer);
        return {true, OneLine(answer)};
    } catch (const DriverError& error) {
        return {false, FailureLine(error.what())};
    }
}

std::string FailureLine(std::string_view error)
{
    return OneLine({{"ok", false}, {"error", error}});
}

} // namespace Playtest
