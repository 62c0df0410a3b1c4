#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "services/gameservice/GameServiceManager.h"

/// A game service: the sign-in flow, and operations that sign in first and then act. Every callback may be unset, and
/// one that is set is answered exactly once, on the main thread.
class GameServiceImpl : Pinned {
public:
    using Action = std::function<void()>;
    using OnResult = std::function<void(EResult)>;
    /// The text is the user's id after a sign-in, and the saved game's content after a load.
    using OnText = std::function<void(EResult, const std::string& text)>;

    virtual ~GameServiceImpl() = default;

    virtual void Initialize(GameServiceManager::EServiceFlag /*serviceFlag*/) {}
    /// While automatic sign-in is off, `neededAlert` asks the player; without it the answer is `LoginDisabled`.
    virtual void Login(const OnText& onLogin, bool neededAlert);
    virtual void Logout() {}
    /// `onLogin` only tells that the sign-in step is over, whatever came of it.
    virtual void ShowLeaderBoard(const std::string& id, const Action& onLogin) = 0;
    virtual void SaveToCloud(const std::string& dataToSave, const std::string& filename, const OnResult& onFinish) = 0;
    virtual void LoadFromCloud(const std::string& filename, const OnText& onFinish) = 0;
    virtual void UnlockAchievement(const std::string& achievementID, float progress, const OnResult& onFinish) = 0;

    bool IsLogin() const;
    /// The signed-in player's picture and name, if there is one.
    const Sprite* GetImage() const;
    std::optional<std::string> GetName() const;

    void ShowAchievement(const Action& onLogin);
    void PostScoreToLeaderBoard(std::int64_t score, const std::string& leaderboardID, const OnResult& onFinish);
    void DoAfterLogin(const OnResult& loginAction, bool neededAlert);

protected:
    /// Signs in, asking the player if need be, tells `onLogin`, and then opens the screen if the player is in.
    void ShowAfterLogin(const Action& onLogin, const Action& showScreen);
    /// Runs `operation` once signed in; any other outcome goes to `onFinish` instead.
    void ActAfterLogin(bool neededAlert, const OnResult& onFinish, const Action& operation);
};
