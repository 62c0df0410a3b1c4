#include "content/canvases/lobby/LobbyPieces.h"

#include "run/behaviours/DelayActive.h"

namespace Content {
namespace {

constexpr float LESSON_HEIGHT = 310;
constexpr float LESSONS_TOP = 56;
constexpr float TUTORIAL_FOOT = 74;
/// Seconds in which the lesson has the page to itself.
constexpr float HINT_DELAY = 0.6F;

struct Lesson {
    std::string_view picture;
    /// The name of the label, which the lobby fills.
    std::string_view label;
};

/// The whole page is a button that turns it.
void AddTutorialPage(SceneObject& canvas, std::string name, std::initializer_list<Lesson> lessons)
{
    const Element page = Clickable(Modal(canvas, std::move(name)), {.squash = false});
    const float height = LESSONS_TOP + LESSON_HEIGHT * static_cast<float>(lessons.size()) + TUTORIAL_FOOT;
    const Element sheet = Panel(page, "Bg", Centre(0, 0, 460, height));

    float top = LESSONS_TOP;
    for (const Lesson& lesson : lessons) {
        Picture(sheet, fmt::format("Picture_{}", lesson.picture), Top(0, top + 116, 400, 232),
                fmt::format("UI/Tutorial/{}", lesson.picture));
        Label(sheet, std::string(lesson.label), Top(0, top + 268, 410, 70), Theme::Body(22));
        top += LESSON_HEIGHT;
    }
    Ribbon(sheet, "Title", Top(0, 8)).Localised("Settings_Tutorial");
    Plate(sheet, "Hint", Bottom(0, 48, 320, 52), Theme::BUTTON, Theme::GO)
        .Caption({}, 22)
        .Localised("Tutorial_TapToGoOn")
        .Pulse(0.02F)
        ->Add<DelayActive>(HINT_DELAY);
}

} // namespace

void AddTutorialPages(SceneObject& canvas)
{
    AddTutorialPage(canvas, "Panel_Tutorial_01", {{"drag", "Text2"}, {"blocks", "Text1"}});
    AddTutorialPage(canvas, "Panel_Tutorial_02", {{"star", "Text1"}});
}

} // namespace Content
