/*
 * Builds the leaderboard and the achievements from the same two pieces. A sheet is sized for a
 * number of rows and returns their parent; each row is then stacked under the ones before it, with
 * an open slot and a hidden card for the won state. The sheet's height is fixed before a row
 * exists, so the row count and height given to it must match the rows added later.
 */
#include "content/services/RecordScreens.h"

#include "content/ui/Widgets.h"
#include "services/gameservice/GameServiceMangerForKorvani.h"
#include "services/sdk/ServiceScreens.h"

namespace Content {
namespace {

// Used both for the sheet's height and for the rows' positions, which keeps the two in step.
constexpr float RECORD_ROW_GAP = 8;
constexpr Color FADED_INK = Theme::INK.WithAlpha(0.75F);

/// A sheet that is as high as its rows need. Returns their parent.
Element RecordSheet(SceneObject& canvas, std::string_view titleKey, std::string_view icon, int rowCount,
                    float rowHeight)
{
    Cover(canvas, "Cover", Theme::VIOLET).FadeIn().Get<Image>().SetFootTint(Color::FromHex(0x605888));
    // The 90 is the sum of the insets of "Rows" below, 62 at the top and 28 at the bottom. Three
    // rows of 108 need 3 * 116 + 90 = 438.
    const float height = static_cast<float>(rowCount) * (rowHeight + RECORD_ROW_GAP) + 90;
    const float middle = -70;
    // `middle + height / 2` is the window's upper edge, so the emblem keeps its distance from it
    // at whatever height: for 438 its centre lies at 253.
    const Element emblem = Group(canvas, "Emblem", Centre(0, middle + height / 2 + 104, 150, 150)).PopIn(0.1F);
    Rays(emblem, Centre(0, 0, 460, 460), Theme::ICE.WithAlpha(0.55F));
    Icon(emblem, "Icon", Stretch(), icon).Bob();

    const Element window = Panel(canvas, "Window", Centre(0, middle, 476, height)).PopIn();
    Ribbon(window, "Title", Top(0, 8, 360, 72)).Localised(titleKey);
    CloseButton(window);
    return Group(window, "Rows", Stretch(24, 62, 24, 28));
}

/// An empty slot "Open", and over it the hidden card "Won".
Element RecordRow(SceneObject& rows, std::string name, float height, Color wonTint)
{
    // The rows already present give the index, so the order of calls is the order on screen and
    // `rows` must hold nothing else. The third row of height 80 lies at -176 and pops in after
    // 0.22 seconds.
    const auto index = static_cast<float>(rows.Children().size());
    Placement placement = TopRow(height);
    placement.position.y = -index * (height + RECORD_ROW_GAP);
    const Element row = Group(rows, std::move(name), placement);
    Well(row, "Open", Stretch());
    Card(row, "Won", Stretch(), wonTint).Hidden().PopIn(0.1F + 0.06F * index);
    return row;
}

void AddPlace(SceneObject& rows, int place, float height)
{
    // Medal colours of the first places; later ones get the plain sky colour.
    constexpr std::array MEDALS{Theme::SUN, Theme::STEEL, Theme::ORANGE};
    const std::string number = std::to_string(place);
    const Element row = RecordRow(rows, "Place" + number, height, place == 1 ? Color::FromHex(0xFFEFAE) : Theme::WHITE);

    SceneObject& open = row->Child("Open");
    Label(open, "Place", Left(42, 0, 50, 44), Theme::Plain(28, Theme::WOOD)).Says(number);
    Label(open, "Score", Right(62, 0, 80, 44), Theme::Plain(28, Theme::WOOD)).AlignRight().Says("–");

    SceneObject& won = row->Child("Won");
    // Places count from 1, hence the `- 1`; a place of 0 would make `at` throw.
    const Color medal = place <= std::ssize(MEDALS) ? MEDALS.at(static_cast<std::size_t>(place - 1)) : Theme::SKY;
    Plate(won, "Medal", Left(42, 2, 54, 54), Theme::ROUND, medal).Caption(number, 26);
    Icon(won, "Player", Left(100, 3, 48, 48), "person");
    // Score and date get their place and style here but no text yet.
    Label(won, "Score", Stretch(130, 6, 22, 32), Theme::Plain(30)).AlignRight();
    Label(won, "Date", Stretch(130, 44, 22, 10), Theme::Plain(16, FADED_INK)).AlignRight();
}

void AddAchievement(SceneObject& rows, EAchievment achievement, std::string_view icon, float height)
{
    // The text key comes from the enum's name and the row's name from the game service's id. Both
    // states of the row show the same text.
    const std::string key = fmt::format("Achievement_{}", NameOf(achievement));
    const Element row = RecordRow(rows, GameServiceMangerForKorvani::AchievementId(achievement), height, Theme::WHITE);

    SceneObject& open = row->Child("Open");
    Plate(open, "Badge", Left(54, 0, 76, 76), Theme::ROUND, Theme::STEEL).Icon("lock");
    Label(open, "Text", Stretch(106, 10, 16, 10), Theme::Plain(23, FADED_INK)).AlignLeft().Wrap().Localised(key);

    SceneObject& won = row->Child("Won");
    const Element badge = Plate(won, "Badge", Left(54, 2, 76, 76), Theme::ROUND, Theme::SUN).Icon(icon);
    Plate(badge, "Tick", BottomRight(6, 10, 32, 32), Theme::ROUND, Theme::GO).Icon("check");
    Label(won, "Text", Stretch(106, 8, 16, 36), Theme::Plain(23)).AlignLeft().Wrap().Localised(key);
    // The upper inset follows the row's height, so the date is a strip 24 high near the foot: 108
    // - 70 - 14.
    Label(won, "Date", Stretch(106, height - 38, 16, 14), Theme::Plain(16, FADED_INK)).AlignLeft();
}

} // namespace

void BuildLeaderboard(SceneObject& canvas)
{
    using Sdk::ServiceScreens::LEADERBOARD_PLACES;
    constexpr float ROW_HEIGHT = 80;
    const Element rows = RecordSheet(canvas, "Service_Leaderboard", "crown", LEADERBOARD_PLACES, ROW_HEIGHT);
    for (int place = 1; place <= LEADERBOARD_PLACES; ++place)
        AddPlace(rows, place, ROW_HEIGHT);
}

void BuildAchievements(SceneObject& canvas)
{
    constexpr float ROW_HEIGHT = 108;
    // `None` serves as the count, which holds while it comes last and the values run from 0. A new
    // achievement also needs its own call below, or the sheet has room for a row that is not
    // there.
    constexpr auto COUNT = static_cast<int>(EAchievment::None);
    const Element rows = RecordSheet(canvas, "Service_Achievements", "achievement", COUNT, ROW_HEIGHT);
    AddAchievement(rows, EAchievment::FirstCharBuy, "person", ROW_HEIGHT);
    AddAchievement(rows, EAchievment::LastCharBuy, "crown", ROW_HEIGHT);
    AddAchievement(rows, EAchievment::AllUpgrade, "upgrade", ROW_HEIGHT);
}

} // namespace Content
