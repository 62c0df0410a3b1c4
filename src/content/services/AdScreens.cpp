/*
 * Fills canvases with ads for the sister games. Each ad takes the next campaign from a shared
 * rota, so a banner also moves on the turn of the full screens. The campaign gives the colours,
 * and its game gives the slogan's key, the picture and the store link. Interstitial and video
 * share one layout, to which the video adds its progress bar, countdown and reward notice.
 */
#include "content/services/AdScreens.h"

#include "content/services/CrossPromotion.h"
#include "content/ui/Widgets.h"
#include "engine/ui/AnimatedPicture.h"

namespace Content {
namespace {

/// How one sister game's ads look.
struct Campaign {
    ELinkedZeltoGame game;
    Color backdrop;
    /// Multiplies the backdrop at its foot.
    Color footTint;
    Color light;
};

// The order here is the order in which the ads take turns.
constexpr std::array CAMPAIGNS{
    Campaign{ELinkedZeltoGame::Lumaris, Color::FromHex(0x2F7FE0), Color::FromHex(0x584A90), Theme::ICE},
    Campaign{ELinkedZeltoGame::Vexhollow, Color::FromHex(0x5A3FC0), Color::FromHex(0x584A90), Theme::MINT},
    Campaign{ELinkedZeltoGame::Cindrel, Color::FromHex(0xFF7468), Color::FromHex(0x6840F0), Theme::SUN},
};

/// In turn rather than by chance, so that watching an ad never changes the rows of the run that follows it.
struct CampaignRota {
    // Counts the ads handed out so far. The remainder picks the campaign: with three of them,
    // counts 0, 1, 2 and 3 give the first, second, third and first again.
    std::size_t shown = 0;

    const Campaign& Next() { return CAMPAIGNS.at(shown++ % CAMPAIGNS.size()); }
};

std::string TaglineKey(const Campaign& campaign)
{
    return fmt::format("Service_Tagline_{}", NameOf(campaign.game));
}

// The file name is set before playing, because the pictures passed in here are new and have no
// file yet.
void PlayPicture(AnimatedPicture& picture, std::string fileName)
{
    picture.SetFileName(std::move(fileName));
    picture.Play();
}

Element VisitButton(SceneObject& window, const Placement& placement, const Campaign& campaign)
{
    // The link is looked up once, when the button is built, and the handler keeps its own copy.
    const auto visit = [link = SisterGameInfo(campaign.game).Link()] { Application::OpenUrl(link); };
    return PrimaryButton(window, "Button_Visit", placement).OnClick(visit).Caption().Localised("Service_PlayFree");
}

void AddSparkles(SceneObject& window, Color tint)
{
    // Position is measured from the centre of the window; `turn` is in degrees a second, and its
    // sign sets the direction.
    struct Sparkle {
        float x, y, size, turn;
    };
    for (const Sparkle sparkle : {Sparkle{-212, 268, 54, 40}, Sparkle{220, 196, 38, -55}, Sparkle{-226, -52, 34, -35},
                                  Sparkle{208, -98, 58, 30}, Sparkle{132, 318, 28, 60}}) {
        // The group swells while the picture inside it spins, so each object has one motion.
        const Element place = Group(window, "Sparkle", Centre(sparkle.x, sparkle.y, sparkle.size, sparkle.size));
        Picture(place.Pulse(0.25F), "Picture", Stretch(), "UI/Fx/sparkle").Tint(tint).Spin(sparkle.turn);
    }
}

/// What the interstitial and the video share: the game's picture in a burst of light, its slogan and its button.
Element FullScreenAd(SceneObject& canvas)
{
    const Campaign& campaign = GameLocal<CampaignRota>().Next();
    const Element window = Cover(canvas, "Window", campaign.backdrop).FadeIn();
    window.Get<Image>().SetFootTint(campaign.footTint);
    Rays(window, Centre(0, 90, 700, 700), campaign.light.WithAlpha(0.55F));
    AddSparkles(window, campaign.light);

    // Pop and bob sit on the stage, so the shadow, the picture and its frame move as one. The
    // delays lead the eye: picture at 0.1, slogan at 0.5, button at 0.9 seconds.
    const Element stage = Group(window, "Stage", Centre(0, 90, 336, 336)).PopIn(0.1F).Bob(8);
    Plate(stage, "Shadow", Stretch(-16, -4, -16, -32), Theme::SHADOW, Theme::INK.WithAlpha(0.5F));
    PlayPicture(FramedPicture(stage), fmt::format("Promo/{}_Large.gif", NameOf(campaign.game)));
    Label(window, "Tagline", Centre(0, -178, 460, 110), Theme::Heading(36))
        .Wrap()
        .Localised(TaglineKey(campaign))
        .PopIn(0.5F);
    VisitButton(window, Centre(0, -298, 300, 84), campaign).FadeIn(0.9F).Pulse();

    Picture(window, "Studio", Bottom(0, 66, 132, 88), "UI/Logo/studio");
    Pill(window, "AdMark", BottomLeft(66, 34, 104, 34)).Caption({}, 16).Localised("Service_Ad");
    CloseButton(window, TopRight(46, 48));
    return window;
}

} // namespace

void BuildBanner(SceneObject& canvas)
{
    const Campaign& campaign = GameLocal<CampaignRota>().Next();
    // The slide starts 56 lower, which is the banner's own height, so it rises from just outside
    // its place. Change both numbers together.
    const Element window = Cover(canvas, "Window", campaign.backdrop, BottomRow(56)).SlideIn(0, -56);
    window.Get<Image>().SetFootTint(Theme::STEEL);
    Cover(window, "Edge", Theme::INK, TopRow(4));
    // The banner uses the same small picture as the promotion tile, while the full screens load
    // the `_Large` one.
    PlayPicture(Group(window, "Picture", BottomLeft(26, 26, 52, 52))->Add<AnimatedPicture>(),
                SisterGameInfo(campaign.game).filename);
    Label(window, "Tagline", Stretch(64, 4, 164, 2), Theme::Heading(19))
        .AlignLeft()
        .Wrap()
        .Localised(TaglineKey(campaign));
    VisitButton(window, Right(82, -1, 148, 48), campaign);
}

void BuildInterstitial(SceneObject& canvas)
{
    FullScreenAd(canvas);
}

void BuildRewardedVideo(SceneObject& canvas)
{
    const Element window = FullScreenAd(canvas);
    Bar(window, "Progress", Top(0, 48, 352, 28), Theme::SUN);
    Plate(window, "Countdown", TopLeft(46, 48, 60, 60), Theme::ROUND, Theme::NIGHT).Caption({}, 30);

    // The notice stays hidden at first. Its tick has the place and size of the countdown, so that
    // it takes over that spot once the notice is shown.
    const Element earned = Group(window, "Earned", TopRow(160)).Hidden().PopIn();
    Plate(earned, "Tick", TopLeft(46, 48, 60, 60), Theme::ROUND, Theme::GO).Icon("check");
    Label(earned, "Text", Top(0, 104, 440, 56), Theme::Gold(34)).Localised("Service_RewardEarned");
}

} // namespace Content
