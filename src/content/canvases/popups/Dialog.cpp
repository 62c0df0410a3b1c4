#include "content/canvases/popups/Dialog.h"

namespace Content {

Element DialogPanel(SceneObject& root, std::string_view badge)
{
    const Element window = Group(root, "Window", Centre(0, 10, 464, 330));
    const Element panel = Panel(window, "Panel", Stretch());
    Label(panel, "Text_Detail", Stretch(32, 52, 32, 118), Theme::Body(27));
    if (!badge.empty())
        Plate(window, "Badge", Top(0, 0, 92, 92), Theme::ROUND, Theme::VIOLET).Icon(badge);
    return panel;
}

void AddAnswers(SceneObject& panel, std::string accept, std::string decline)
{
    PrimaryButton(panel, std::move(accept), Bottom(-106, 68, 196, 72)).Caption();
    QuietButton(panel, std::move(decline), Bottom(106, 68, 196, 72)).Caption().BackKey();
}

} // namespace Content
