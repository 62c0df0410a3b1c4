/*
 * Builds the promotion tile of the sister games and hands its module the data of three games, the
 * gift badge's image and the picture player. The framed picture and the game data also serve the
 * ad screens, which is why the frame leaves the choice of a file to its caller.
 */
#include "content/services/CrossPromotion.h"

#include "content/ui/Widgets.h"
#include "engine/ui/AnimatedPicture.h"
#include "services/ServiceConfig.h"

namespace Content {
namespace {

// Starts hidden and takes no input itself, so that a tap on the badge is left to the tile under
// it.
Element GiftBadge(SceneObject& tile)
{
    const Element badge = Pill(tile, "Gift", Top(4, 0, 88, 28), Theme::CORAL).TakesInput(false);
    Label(badge, "Text", Stretch(24, 0, 8, 2), Theme::Heading(17));
    Icon(badge, "Icon", Left(6, 3, 38, 38), "gift").Tilt(12).Pulse(0.08F);
    return badge.Hidden();
}

} // namespace

Element CrossPromotion(SceneObject& parent, Placement placement)
{
    // The placement is a copy, so the caller's own stays as it was; its position is kept and its
    // size replaced.
    placement.size = {110, 130};
    const Element promotion = Group(parent, "CrossPromotion", placement);
    const Element tile = Group(promotion, "Dummy", Top(0, 54, 104, 104));
    AnimatedPicture& picture = FramedPicture(Clickable(Group(tile, "CP_Button")));
    Label(promotion, "Text", Bottom(0, 11, 128, 26), Theme::Heading(17)).Localised("FEATURED_TEXT_MOREGAME");

    promotion->Add<CrossPromotionModule>(CrossPromotionModule::Wiring{
        .zeltoGameInfo = {SisterGameInfo(ELinkedZeltoGame::Lumaris), SisterGameInfo(ELinkedZeltoGame::Vexhollow),
                          SisterGameInfo(ELinkedZeltoGame::Cindrel)},
        .giftImage = GiftBadge(tile).Get<Image>(),
        .gifPlayer = picture,
    });
    return promotion;
}

AnimatedPicture& FramedPicture(SceneObject& parent)
{
    // The margin of 8 on each side leaves room for the frame, which fills the whole parent: a
    // parent of 336 gives a picture of 320.
    auto& picture = Group(parent, "Picture", Stretch(8))->Add<AnimatedPicture>();
    Plate(parent, "Frame", Stretch(), Theme::SELECT, Theme::WHITE);
    return picture;
}

CrossPromotionModule::GameInfo SisterGameInfo(ELinkedZeltoGame game)
{
    const ServiceConfig::StoreLinks links = ServiceConfig::Instance().SisterGameLinks(NameOf(game));
    return {.LinkedZeltoGame = game,
            .filename = fmt::format("Promo/{}.gif", NameOf(game)),
            .iOSLink = links.ios,
            .androidLink = links.android};
}

} // namespace Content
