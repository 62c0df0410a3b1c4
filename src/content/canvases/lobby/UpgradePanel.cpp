/*
 * Builds the lobby's hidden upgrade panel: a sheet at the foot of the screen with the shared
 * upgrade controls, and a close button that slides in by the same distance.
 */
#include "content/canvases/lobby/LobbyPieces.h"
#include "content/canvases/run/UpgradeControls.h"

namespace Content {

Element AddUpgradePanel(SceneObject& canvas)
{
    constexpr float SHEET_TOP = 330;
    // The sheet's lower edge lies off the screen.
    constexpr float OVERHANG = 40;

    const Element panel = Cover(canvas, "Panel_Upgrade", Theme::CLEAR).Hidden();
    // The middle at (330 - 40) / 2 = 145 and a height of 370 put the upper edge at 330 and the
    // lower one at -40.
    const Element sheet =
        Panel(panel, "Bg", Bottom(0, (SHEET_TOP - OVERHANG) / 2, 524, SHEET_TOP + OVERHANG)).SlideIn(0, -SHEET_TOP);
    Ribbon(sheet, "Title", Top(0, 8, 340, 72), Theme::SKY).Localised("Lobby_Upgrade");
    WealthPill(sheet, "Wealth", Top(0, 72, 180, 42), "coin", "Text_Accum");
    AddUpgradeControls(sheet, 108);
    CloseButton(panel, BottomRight(38, SHEET_TOP - 10)).SlideIn(0, -SHEET_TOP);
    return panel;
}

} // namespace Content
