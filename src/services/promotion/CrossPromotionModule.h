#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class AnimatedPicture;
}

enum class ELinkedZeltoGame { Lumaris, Vexhollow, Cindrel, Count };

std::string_view NameOf(ELinkedZeltoGame game);

/// Advertises one of the sister games and rewards a visit to its store page: on Android, three times a day, more than
/// an hour apart. Its button is the child "Dummy/CP_Button".
class CrossPromotionModule : public Component {
public:
    struct GameInfo {
        ELinkedZeltoGame LinkedZeltoGame = ELinkedZeltoGame::Lumaris;
        /// The animated picture.
        std::string filename;
        std::string iOSLink;
        std::string androidLink;

        /// The store page for this platform.
        const std::string& Link() const;
    };

    struct Wiring {
        /// One entry for each game.
        std::vector<GameInfo> zeltoGameInfo;
        /// The gift badge, with the amount in a text under it.
        Ref<Image> giftImage;
        Ref<AnimatedPicture> gifPlayer;
    };

    explicit CrossPromotionModule(Wiring wiring) : _wiring(std::move(wiring)) {}

    static bool CheckRewardable();

    /// Picks a game at random and, while a reward is possible, prices it anew.
    void Init();
    void ShowGIF();
    void LinkToOtherZeltoGame();
    const std::string& GetCurrentLink() const;

private:
    void FixedUpdate() override { UpdateRewardImage(); }
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    const GameInfo& FindGameInfo(ELinkedZeltoGame game) const;
    void UpdateRewardImage();
    void UpdateRewardValue();
    static void ProcessRewardDateForZeltoGameLink(double rewardValue);
    static void UpdateSavedDataForRewardByZeltoLink();

    Wiring _wiring;
    ELinkedZeltoGame _currentZeltoGameForLink = ELinkedZeltoGame::Lumaris;
    /// The link has been opened and the player is not back yet.
    bool _linkAttemptFlag = false;
    /// A reward is due in the next frame.
    bool _showRewardPopup = false;
    /// The amount on offer; nothing until a reward was first possible.
    std::optional<double> _rewardValue;
};
