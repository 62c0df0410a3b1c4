/*
 * Lays out the common frame of a dialog, and separately the pair of answers that can stand at its
 * foot.
 */
#include "content/canvases/popups/Dialog.h"

namespace Content {

Element DialogPanel(SceneObject& root, std::string_view badge)
{
    const Element window = Group(root, "Window", Centre(0, 10, DIALOG_WIDTH, 330));
    const Element panel = Panel(window, "Panel", Stretch());
    // The lower inset of 118 keeps the text clear of the answers, which reach 68 + 72 / 2 = 104
    // above the panel's lower edge.
    Label(panel, "Text_Detail", Stretch(DIALOG_MARGIN, 52, DIALOG_MARGIN, 118), Theme::Body(27));
    if (!badge.empty())
        Plate(window, "Badge", Top(0, 0, 92, 92), Theme::ROUND, Theme::VIOLET).Icon(badge);
    return panel;
}

void AddAnswers(SceneObject& panel, std::string accept, std::string decline)
{
    PrimaryButton(panel, std::move(accept), Bottom(-114, 68, 204, 72)).Caption();
    QuietButton(panel, std::move(decline), Bottom(114, 68, 204, 72)).Caption().BackKey();
}

} // namespace Content
