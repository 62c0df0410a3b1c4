/*
 * Brings the game from launch to the loaded game scene. On start it connects the hooks, loads the
 * tables and the save, picks the language and prepares the sign-in questions; this order matters,
 * since the language needs the save and the loading tip needs both tables and language. The end of
 * the splash then leads through the consent check to analytics, and on to a routine that builds
 * the shared objects behind a progress bar and loads the scene. The built objects wait in public
 * members, where GameController picks them up before it has the splash destroyed.
 */
#include "run/flow/SceneLoader.h"

#include "dragons/pets/DragonManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/GameHooks.h"
#include "foundation/TagAndLayerInfo.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/tables/GameDataGenerator.h"
#include "foundation/tables/GameText.h"
#include "foundation/tables/WeaponTable.h"
#include "foundation/text/GameTextManager.h"
#include "foundation/text/TextFormat.h"
#include "run/flow/DeviceLanguage.h"
#include "run/flow/GameController.h"
#include "screens/popups/PopupController.h"
#include "services/ads/ADServiceManager.h"
#include "services/gameservice/GameServiceMangerForKorvani.h"
#include "services/login/LoginManager.h"
#include "services/sdk/OutsideServices.h"
#include "services/statistics/StatisticsToolManager.h"
#include "services/terms/ZeltoTerms.h"

namespace {

constexpr std::string_view TOOLTIP_LOADER_KEY = "Tooltip_{0}";
constexpr int MAX_TOOLTIP_NUM = 3;
constexpr int IPHONE_FRAME_RATE = 60;

// Each hook looks up its singleton when it fires, not when it is connected, so connecting needs no
// game scene yet.
void ConnectGameHooks()
{
    using GameService = GameServiceMangerForKorvani;
    GameHooks::Instance() = {
        .SaveRestored = [] { GameController::Instance().ReInit(); },
        .UpgradeBought = [](EEventKey key,
                            int level) { StatisticsToolManager::Instance().UpdatePlayStatistics(key, level, false); },
        .AchievementEarned = [](EAchievment kind) { GameService::Instance().UnlockAchivement(kind); },
        .BestScoreBeaten = [](std::int64_t score) { GameService::Instance().UpdateLeaderboard(score); },
        .MilestoneReached = [](EEventKey key) { StatisticsToolManager::Instance().SendLevelCompleteEvent(key); },
        .IsRunOn = [] { return GameController::Instance().GameStartFlag(); },
    };
}

// Returns a closure that asks the question; nothing is shown until it is called. The text key is
// kept as a view, so its characters must outlive the closure, as the literals passed in PreInit
// do.
Generic::LoginManager::ShowQuestion SignInQuestion(std::string_view textKey)
{
    return [textKey, &login = Generic::LoginManager::Instance()] {
        return PopupController::Instance().AskOnTop(
            textKey, [&login] { login.OnContinued(); }, [&login] { login.OnRefused(); },
            [&login] { login.OnDismissed(); });
    };
}

ELanguage SavedLanguage()
{
    return static_cast<ELanguage>(GameSaveLoadManager::Instance().SavedData.SavedLanguageSort);
}

} // namespace

SceneLoader::SceneLoader(Wiring wiring) : _wiring(wiring) {}

SceneLoader::~SceneLoader() = default;

void SceneLoader::PreInit()
{
    Log::SetEnabled(false);
    ConnectGameHooks();
    InitSocialNetwork();
    InitDataGenerator();
    GameSaveLoadManager::Instance().Init();
    InitLanguageSort();
    InitToolTipString();
    ADServiceManager::Instance().Init();
    PopupController::Instance().PreInitForLoadingScene();
    IndicatorForSceneLoader = Scene::WithTag(TagAndLayerInfo::SceneLoaderUI).Child("Indicator");
    Generic::LoginManager::Instance().Initialize(SignInQuestion("Game_PopUpText_LoginFailReDo"),
                                                 SignInQuestion("Game_PopUpText_RecommandLoginWarning"));
    if (Application::Platform() == ERuntimePlatform::Ios)
        Application::SetTargetFrameRate(IPHONE_FRAME_RATE);
}

void SceneLoader::InitSocialNetwork()
{
    Sdk::ISocialSdk& social = *GameLocal<OutsideServices>().social;
    if (social.IsInitialized())
        social.ActivateApp();
    else
        social.Initialize(InitCallback, OnHideGame);
}

void SceneLoader::InitCallback()
{
    Sdk::ISocialSdk& social = *GameLocal<OutsideServices>().social;
    if (social.IsInitialized())
        social.ActivateApp();
    else
        Log::Warning("The social network could not be initialised.");
}

void SceneLoader::OnHideGame(bool isGameShown)
{
    // A scale of 0 halts scaled time while the game is hidden; the loading bar counts unscaled
    // time and is not held up by it.
    Time::SetScale(isGameShown ? 1 : 0);
}

void SceneLoader::InitDataGenerator()
{
    // The game cannot start without its tables, and the failure alone says why.
    if (const std::optional<std::string> failure = GameDataGenerator::Load(Resources::LoadText))
        throw std::runtime_error(*failure);
    GameTextInSceneLoader = std::make_unique<GameTextManager>();
    GameTextInSceneLoader->Init();
    // The save is not loaded yet, so Korean stands in until InitLanguageSort applies the saved
    // language.
    GameTextInSceneLoader->SetLanguageStringKey(ELanguage::Kor);
}

void SceneLoader::InitLanguageSort()
{
    GameSaveLoadManager& save = GameSaveLoadManager::Instance();
    // While the flag is unset, each launch overwrites the saved language with the device's; once
    // it is set, the saved one stays.
    if (!save.SavedData.LanguageChangedFlag)
        save.SaveLanguageSort(LanguageOfLocale(Application::Locale()));
    // Consent is asked before the game scene applies the language, and the player must be able to read it.
    GameTextInSceneLoader->UpdateGameText(SavedLanguage());
}

void SceneLoader::InitToolTipString()
{
    std::vector<const GameText*> tooltipList;
    for (int number = 1; number <= MAX_TOOLTIP_NUM; ++number) {
        if (const GameText* tip = GameText::Get(FormatText(TOOLTIP_LOADER_KEY, number)))
            tooltipList.push_back(tip);
    }
    // With no tips the pick below would index an empty list, so the text stays as it is. With
    // three, the index runs from 0 to 2.
    if (tooltipList.empty())
        return;
    const GameText& currentToolTipGameText = *tooltipList[Random::Range(0, static_cast<int>(tooltipList.size()))];
    _wiring.LoadingImage->Object().Get<Text>("Text").SetText(currentToolTipGameText.In(SavedLanguage()));
}

// Despite the name, nothing here depends on the editor.
void SceneLoader::ShowTermForEditor()
{
    if (ZeltoTerms::IsRead()) {
        RunSplashEndFunction();
        return;
    }
    _wiring.PortraitTerm->Object().SetActive(true);
    _wiring.PortraitTerm->SetEnabled(true);
}

void SceneLoader::RunSplashEndFunction()
{
    // A failure of analytics or attribution is logged and must not keep the player from the game.
    // If the first call throws, the second is skipped.
    try {
        StatisticsToolManager::Instance().PreInitForAnalytics();
        StatisticsToolManager::Instance().InitAttribution();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    ChangeScene();
}

void SceneLoader::ChangeScene()
{
    StartRoutine(RunSceneChange());
}

Routine SceneLoader::RunSceneChange()
{
    // The scene is loaded only after everything is built, because GameController dereferences
    // these objects as it starts.
    co_await MakeSceneObj();
    Resources::LoadScene(GAME_SCENE);
}

Routine SceneLoader::MakeSceneObj()
{
    _wiring.LoadingImage->Object().SetActive(true);
    co_await ShowProgress(0);
    InGameRoot = Resources::Instantiate("Obj/SceneObj/InGameRoot").SetActive(false);
    co_await ShowProgress(0.12F);
    BackGroundPanel = Resources::Instantiate("Obj/SceneObj/Plane_Ground").SetActive(false);
    co_await ShowProgress(0.35F);
    LobbyBackGroundPanel = Resources::Instantiate("Obj/SceneObj/Background_main 1").SetActive(false);
    co_await ShowProgress(0.5F);
    SelectionRoot = Resources::Instantiate("Obj/SceneObj/CharacterSelection");
    co_await ShowProgress(0.7F);
    MakeGun();
    co_await ShowProgress(0.85F);
    MakeDragon();
    co_await ShowProgress(1);
}

/// Loading takes so little time that a bar which jumped would leave the screen a mere flash.
Routine SceneLoader::ShowProgress(float progress) const
{
    // Sets the pace for a full bar. At 60 frames a second a frame adds about 0.037, so going from
    // 0 to 0.12 takes four frames.
    constexpr float SECONDS_TO_FILL = 0.45F;
    Slider& bar = *_wiring.LoadingSlider;
    // The body runs at least once, so even ShowProgress(0) gives up a frame, in which the loading
    // image can appear before the building begins.
    do {
        bar.SetValue(std::min(bar.Value() + Time::UnscaledDelta() / SECONDS_TO_FILL, progress));
        co_await NextFrame();
    } while (bar.Value() < progress);
}

void SceneLoader::MakeGun()
{
    for (const WeaponTable& gun : WeaponTable::dicTable()) {
        const ECharacter owner = gun.Owner();
        InGameCharWeaponDic[owner][gun.TID] = Resources::Instantiate(gun.Weapon_Model, _wiring.DummyForGun);
        OutGamecharWeaponDic[owner][gun.TID] = Resources::Instantiate(gun.Weapon_Model, _wiring.DummyForGun);
    }
}

void SceneLoader::MakeDragon()
{
    std::vector<int> dbIndices;
    // Passes one index per saved dragon, in saved order and with duplicates kept.
    for (const DragonData& dragon : GameSaveLoadManager::Instance().SavedData.DragonDataList)
        dbIndices.push_back(dragon.dragonDBIndex);
    DragonManager::Instance().Initialize(dbIndices);
}

void SceneLoader::DestroySplashObj()
{
    _wiring.SplashCamera->Destroy();
    _wiring.SplashCanvas->Destroy();
}
