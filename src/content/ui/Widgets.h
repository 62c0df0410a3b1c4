#pragma once

#include "content/ui/Element.h"
#include "content/ui/Placements.h"
#include "content/ui/Theme.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"

/// The vocabulary that every canvas is built from. Each function adds one named child to `parent`; later children
/// cover earlier ones. Sizes in brackets are the usual ones, for a placement that gives none.
namespace Content {

/// A new root object with a Canvas.
Element CanvasRoot(std::string name, int sortOrder);
/// An invisible rectangle that holds others and takes no input.
Element Group(SceneObject& parent, std::string name, const Placement& placement = Stretch());
/// A plain rectangle that blocks input; Theme::CLEAR makes it invisible.
Element Cover(SceneObject& parent, std::string name, Color color = Theme::DIM, const Placement& placement = Stretch());

/// Dims and blocks the whole screen, and pops in with its children whenever it is shown. It starts hidden.
Element Modal(SceneObject& canvas, std::string name);
/// Gives a pooled popup's root the look of a Modal, with a show tween for the popup to play.
Element PopupRoot(SceneObject& root);
/// "Indicator": a hidden Modal with a spinner.
Element BusyIndicator(SceneObject& canvas);

/// Any of the theme's frames.
Element Plate(SceneObject& parent, std::string name, const Placement& placement, const Theme::Frame& frame, Color tint);
/// The outlined sheet of a popup or a screen.
Element Panel(SceneObject& parent, std::string name, const Placement& placement, Color tint = Theme::CREAM);
/// An inset area on a panel.
Element Well(SceneObject& parent, std::string name, const Placement& placement, Color tint = Theme::SAND);
/// A cell of a list, or a small tile.
Element Card(SceneObject& parent, std::string name, const Placement& placement, Color tint = Theme::WHITE);
/// A capsule for a counter or a price (140 x 36).
Element Pill(SceneObject& parent, std::string name, const Placement& placement, Color tint = Theme::NIGHT);
/// A heading's banner with its child "Text" (380 x 72). It sits well on a panel's edge, at Top(0, 8).
Element Ribbon(SceneObject& parent, std::string name, const Placement& placement, Color tint = Theme::VIOLET);

/// A sprite by its resource path, fitted into the rectangle; an empty path leaves the sprite to the code.
Element Picture(SceneObject& parent, std::string name, const Placement& placement, std::string_view sprite);
/// "Logo": the game's title with its sparkles. None lies under the middle of its lower edge, where a screen may write
/// the title in the player's script (464 x 174).
Element Logo(SceneObject& parent, const Placement& placement);
/// "Backdrop": the sky and meadow behind the screens that come before the game.
Element SkyBackdrop(SceneObject& screen);
/// A picture from "UI/Icon" (48 x 48).
Element Icon(SceneObject& parent, std::string name, const Placement& placement, std::string_view icon);
/// A slowly turning sunburst to put behind a prize (320 x 320).
Element Rays(SceneObject& parent, const Placement& placement, Color tint = Theme::SUN);
/// A well filled with a sunburst and sparkles, centred `focus` units from its middle: the stage for a prize.
Element Showcase(SceneObject& parent, std::string name, const Placement& placement, Color tint = Theme::VIOLET,
                 Vec2 focus = Vec2(0));
/// A text that shrinks to fit its rectangle (200 wide, one line high).
Element Label(SceneObject& parent, std::string name, const Placement& placement, const TextStyle& style);

/// A chunky button of any colour, with a click sound (240 x 76). Give it an Icon, a Caption or both.
Element ColorButton(SceneObject& parent, std::string name, const Placement& placement, Color tint);
/// Green: what the player most likely wants.
Element PrimaryButton(SceneObject& parent, std::string name, const Placement& placement);
/// Blue: the other choices.
Element SecondaryButton(SceneObject& parent, std::string name, const Placement& placement);
/// Muted, with the back sound: skipping and declining (180 x 60).
Element QuietButton(SceneObject& parent, std::string name, const Placement& placement);
/// A disc with an icon (64 x 64).
Element RoundButton(SceneObject& parent, std::string name, const Placement& placement, std::string_view icon,
                    Color tint = Theme::SKY);
/// "Button_Close": a red disc with a cross and the back sound. Add BackKey where it applies.
Element CloseButton(SceneObject& parent, const Placement& placement = TopRight(18, 18));
/// Makes a button, with a click sound, of any element that takes input: a card, a picture, a whole page.
Element Clickable(Element element, const WidgetLook& look = {});

/// A tick box with its child "Text" to the right; the whole rectangle takes input (400 x 52).
Element CheckBox(SceneObject& parent, std::string name, const Placement& placement);
/// A disc that shows `offIcon` in colour while it is off, and `onIcon` in grey while it is on: a mute switch (64 x 64).
Element IconToggle(SceneObject& parent, std::string name, const Placement& placement, std::string_view offIcon,
                   std::string_view onIcon);
/// A card with its child "Text" that is highlighted and ticked while it is its group's choice.
Element ChoiceToggle(SceneObject& parent, std::string name, const Placement& placement, ToggleGroup& group);

/// A Slider whose image is at "Fill Area/Fill" (360 x 28). It starts full.
Element Bar(SceneObject& parent, std::string name, const Placement& placement, Color tint = Theme::LEAF);
/// "Scroll View/Viewport/Content". Returns the content, which stacks its active children: place them with TopRow.
Element ScrollList(SceneObject& parent, const Placement& placement, float spacing = 8);

/// A pill with its child "Icon" over the left end and an amount in the child `textName` (150 x 40).
Element WealthPill(SceneObject& parent, std::string name, const Placement& placement, std::string_view icon = "coin",
                   std::string textName = "Text");
/// "IconBuyMark": a hidden, throbbing alert on a button's corner.
Element BuyMark(SceneObject& button, const Placement& placement = TopRight(8, 8));

} // namespace Content
