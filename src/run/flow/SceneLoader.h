#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/core/MonoSingleton.h"
#include "run/ship/GunHand.h"

class GameTextManager;

/// Starts the game: sets up the shared services, shows the loading screen, builds what the game scene takes over, and
/// loads that scene. It stays alive afterwards.
class SceneLoader : public Generic::MonoSingleton<SceneLoader> {
public:
    static constexpr int LOADING_SCENE = 0;
    static constexpr int GAME_SCENE = 1;

    struct Wiring {
        Ref<SceneObject> SplashCamera;
        Ref<SceneObject> SplashCanvas;
        /// Holds the gun models until the characters take them.
        Ref<SceneObject> DummyForGun;
        /// The ZeltoTerms consent screen.
        Ref<Component> PortraitTerm;
        /// The loading screen, with the tip as its child "Text".
        Ref<Image> LoadingImage;
        Ref<Slider> LoadingSlider;
    };

    explicit SceneLoader(Wiring wiring = {});
    ~SceneLoader() override;

    Ref<SceneObject> IndicatorForSceneLoader;
    Ref<SceneObject> InGameRoot;
    Ref<SceneObject> BackGroundPanel;
    Ref<SceneObject> LobbyBackGroundPanel;
    Ref<SceneObject> SelectionRoot;
    /// Every gun twice: for the ships, and for the lobby's characters.
    GunModelsByOwner InGameCharWeaponDic;
    GunModelsByOwner OutGamecharWeaponDic;
    /// The game's one text manager.
    std::unique_ptr<GameTextManager> GameTextInSceneLoader;

    /// For the end of the splash: asks for consent if there is none yet, and otherwise goes on.
    void ShowTermForEditor();
    /// Starts analytics and attribution, then the loading. It follows consent, given now or at an earlier launch.
    void RunSplashEndFunction();
    void DestroySplashObj();

private:
    void Start() override { PreInit(); }

    void PreInit();
    static void InitSocialNetwork();
    static void InitCallback();
    static void OnHideGame(bool isGameShown);
    void InitDataGenerator();
    void InitLanguageSort();
    void InitToolTipString();
    void ChangeScene();
    Routine RunSceneChange();
    Routine MakeSceneObj();
    Routine ShowProgress(float progress) const;
    void MakeGun();
    static void MakeDragon();

    Wiring _wiring;
};
