/*
 * Builds the settings panel and the language list. The panel's look depends on a single number,
 * its openness from 0 to 1, which the animator's states derive from their time and pass to
 * PoseSettings. The tiles come from a table and the language choices from the ELanguage values, so
 * both grids are computed from an index.
 */
#include "content/canvases/lobby/LobbyPieces.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/Enums.h"

namespace Content {
namespace {

struct SettingTile {
    std::string_view name;
    std::string_view icon;
    std::string_view textKey;
    /// Only the mute switches have one.
    std::string_view mutedIcon{};
};

// The order here is the order on screen, and other code finds a tile by its name, as
// BuildLobbyCanvas does with "Button_Language". Eight tiles fill two rows; a ninth would be
// centred 286 pixels down, below the panel's height of 262.
constexpr std::array SETTING_TILES{
    SettingTile{"Button_Sound", "sound", "Settings_Sound", "sound_off"},
    SettingTile{"Button_BGM", "music", "Settings_Music", "music_off"},
    SettingTile{"Button_Language", "language", "Settings_Language"},
    SettingTile{"Button_Tutorial", "tutorial", "Settings_Tutorial"},
    SettingTile{"Button_Save", "cloud_save", "Settings_CloudSave"},
    SettingTile{"Button_Load", "cloud_load", "Settings_CloudLoad"},
    SettingTile{"Button_Achieve", "achievement", "Settings_Achievements"},
    SettingTile{"Button_Ranking", "leaderboard", "Settings_Ranking"},
};

constexpr int SETTING_COLUMNS = 4;
constexpr float SETTINGS_SWING_SECONDS = 0.22F;
constexpr int LANGUAGE_COLUMNS = 2;

void AddSettingTile(SceneObject& panel, const SettingTile& tile, int index)
{
    // Index 5 gives column 1 and row 1, so the tile is centred at 197, 172 from the panel's upper
    // left corner.
    const int column = index % SETTING_COLUMNS;
    const int row = index / SETTING_COLUMNS;
    const Placement place = TopLeft(76 + 121 * static_cast<float>(column), 58 + 114 * static_cast<float>(row), 72, 72);
    const Element button = tile.mutedIcon.empty()
                               ? RoundButton(panel, std::string(tile.name), place, tile.icon, Theme::ICE)
                               : IconToggle(panel, std::string(tile.name), place, tile.icon, tile.mutedIcon);
    Label(button, "Caption", Bottom(0, -16, 116, 30), Theme::Plain(17)).Localised(tile.textKey);
}

/// The panel itself stays active, for its animator's sake; closed, it has nothing to show or to press.
void PoseSettings(SceneObject& panel, float openness)
{
    // Any openness above 0 switches the children on, so closing has to end at exactly 0, or
    // invisible buttons could still be pressed.
    for (SceneObject* child : panel.Children())
        child->SetActive(openness > 0);
    panel.SetLocalScale(Vec3(Lerp(0.5F, 1.0F, Ease::OutCubic(openness))));
    // Full opacity is reached halfway through the swing, after 0.11 seconds, while the panel is
    // still growing.
    panel.Get<CanvasGroup>().SetOpacity(2 * openness);
}

void AnimateSettings(SceneObject& panel)
{
    // PoseSettings fetches this group at every pose, so it has to be there before the animator
    // plays.
    panel.Add<CanvasGroup>();
    // "Closed" has no length: it puts the panel straight into its shut pose, without a swing.
    // Opening and closing run the same pose in opposite directions.
    panel.Add<Animator>()
        .IgnoreTimeScale()
        .AddState({.name = "Closed", .length = 0, .pose = [&panel](float /*seconds*/) { PoseSettings(panel, 0); }})
        .AddState({.name = "Main_UI_Option_Open",
                   .length = SETTINGS_SWING_SECONDS,
                   .pose = [&panel](float seconds) { PoseSettings(panel, seconds / SETTINGS_SWING_SECONDS); }})
        .AddState({.name = "Main_UI_Option_Close", .length = SETTINGS_SWING_SECONDS, .pose = [&panel](float seconds) {
                       PoseSettings(panel, 1 - seconds / SETTINGS_SWING_SECONDS);
                   }});
}

void AddLanguageChoices(SceneObject& list)
{
    auto& group = list.Add<ToggleGroup>();
    SceneObject* row = nullptr;
    // Index 0 starts a row, so `row` is set before its first use. Index 3 becomes the right choice
    // of "Row_1"; with an odd number of languages the last row holds a left choice only.
    for (int index = 0; index < static_cast<int>(ELanguage::Count); ++index) {
        const bool startsRow = index % LANGUAGE_COLUMNS == 0;
        if (startsRow)
            row = &Group(list, fmt::format("Row_{}", index / LANGUAGE_COLUMNS), TopRow(60)).Object();
        const std::string name = fmt::format("Toggle_{}", NameOf(static_cast<ELanguage>(index)));
        // All choices join one group, across the rows. Their names come from the enum's, so
        // renaming a language there renames its toggle.
        const Element choice = ChoiceToggle(*row, name, Centre(startsRow ? -112 : 112, 0, 216, 60), group).AlignLeft();
        choice->Get<RectTransform>("Text").SetPlacement(Stretch(18, 0, 50, 4));
    }
}

} // namespace

Element AddSettingsPanel(SceneObject& topBar)
{
    // It grows out of its upper right corner, where the settings button is.
    const Element panel =
        Group(topBar, "Panel", {.anchorMin = {1, 1}, .pivot = {1, 1}, .position = {-12, -74}, .size = {516, 262}});
    Panel(panel, "Bg", Stretch());
    int index = 0;
    for (const SettingTile& tile : SETTING_TILES)
        AddSettingTile(panel, tile, index++);
    AnimateSettings(panel);
    return panel;
}

Element AddLanguageList(SceneObject& canvas)
{
    const Element modal = Modal(canvas, "Panel_Language");
    Ribbon(Panel(modal, "Bg", Centre(0, 0, 500, 640)), "Title", Top(0, 8, 340, 72)).Localised("Settings_Language");
    AddLanguageChoices(ScrollList(modal, Centre(0, -14, 460, 552)));
    // The element is captured by value, since this local is gone by the time the button is
    // pressed.
    CloseButton(modal, Centre(230, 306)).BackKey().OnClick([modal] { modal->SetActive(false); });
    return modal;
}

} // namespace Content
