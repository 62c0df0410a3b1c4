/*
 * Signs the player in and runs service operations behind that sign-in. `SignInFlow` is a chain of
 * callbacks that passes through prompts and the SDK until one step answers. `DoAfterLogin` skips
 * the chain for a player who is already in; `ShowAfterLogin` and `ActAfterLogin` build on it and
 * differ in who hears about a failed sign-in.
 */
#include "services/gameservice/GameServiceImpl.h"

#include "services/gameservice/GameServiceCommon.h"
#include "services/login/LoginManager.h"

using namespace GameService::Common::GameServiceCommon;
using Generic::LoginManager;

namespace {

/// One sign-in on its way to its one answer. Each step hands a copy of it to whatever comes next.
class SignInFlow {
public:
    explicit SignInFlow(GameServiceImpl::OnText onLogin) : _onLogin(std::move(onLogin)) {}

    // With automatic sign-in on, this tries at once and allows one retry prompt. With it off, the
    // player is asked, or the answer is `LoginDisabled` without any call to the SDK.
    void Begin(bool neededAlert) const
    {
        if (LoginManager::Instance().LoginEnabled())
            Attempt(true);
        else if (neededAlert)
            AskWhetherToSignIn();
        else
            Decline();
    }

private:
    void AskWhetherToSignIn() const
    {
        // Each callback copies the flow, because the original is a temporary in `Login` that is
        // gone by the time the player chooses. Agreeing leads to an attempt without a retry
        // prompt.
        const bool shown = LoginManager::Instance().ShowLoginNeeded([*this] { Attempt(false); }, [*this] { Decline(); },
                                                                    [*this] { Answer(EResult::Fail); });
        if (!shown)
            Answer(EResult::Fail);
    }

    void Attempt(bool retry) const
    {
        // A player who is already in gets `Success` without a second request.
        if (ServiceSdk().IsAuthenticated()) {
            Answer(EResult::Success);
            return;
        }
        Log::Info("Try to login to gameservice.");
        try {
            ServiceSdk().Authenticate([*this, retry](bool succeeded) {
                // The order matters, as `AskWhetherToRetry` opens a prompt: it may run only after
                // a failure that allows a retry. If it returns true, the prompt's callbacks carry
                // the answer. For example, `Attempt(true)` fails, the player retries,
                // `Attempt(false)` fails too, and `Finish(false)` ends the flow.
                if (succeeded || !retry || !AskWhetherToRetry())
                    Finish(succeeded);
            });
        } catch (const std::exception& error) {
            Log::Error("{0}", error.what());
            Answer(EResult::Fail);
        }
    }

    bool AskWhetherToRetry() const
    {
        return LoginManager::Instance().ShowLoginRetry([*this] { Attempt(false); }, [*this] { Finish(false); },
                                                       [*this] { Answer(EResult::Fail); });
    }

    void Finish(bool succeeded) const
    {
        // The setting is read again, since it may have changed while the flow waited. If it is off
        // now, the answer is `LoginDisabled`, even after a successful attempt.
        if (LoginManager::Instance().LoginEnabled())
            Answer(ResultOf(succeeded));
        else
            Decline();
    }

    void Answer(EResult result) const { SafeInvoke(_onLogin, result, ServiceSdk().UserId()); }
    void Decline() const { SafeInvoke(_onLogin, EResult::LoginDisabled, ""); }

    GameServiceImpl::OnText _onLogin;
};

} // namespace

void GameServiceImpl::Login(const OnText& onLogin, bool neededAlert)
{
    SignInFlow(onLogin).Begin(neededAlert);
}

bool GameServiceImpl::IsLogin() const
{
    return ServiceSdk().IsAuthenticated();
}

const Sprite* GameServiceImpl::GetImage() const
{
    return IsLogin() ? ServiceSdk().UserPicture() : nullptr;
}

std::optional<std::string> GameServiceImpl::GetName() const
{
    return IsLogin() ? std::optional(ServiceSdk().UserName()) : std::nullopt;
}

void GameServiceImpl::ShowAchievement(const Action& onLogin)
{
    ShowAfterLogin(onLogin, [] { ServiceSdk().ShowAchievements(); });
}

void GameServiceImpl::PostScoreToLeaderBoard(std::int64_t score, const std::string& leaderboardID,
                                             const OnResult& onFinish)
{
    Log::Info("Report Score: {0} to {1}", score, leaderboardID);
    // With `false`, a score never brings up the question whether to sign in; with automatic
    // sign-in off, `onFinish` gets `LoginDisabled`.
    ActAfterLogin(false, onFinish, [score, leaderboardID, onFinish] {
        ServiceSdk().ReportScore(score, leaderboardID, [onFinish](bool succeeded) {
            Log::Info("{0}", succeeded ? "Reported score to leaderboard successfully" : "Failed to report score");
            SafeInvoke(onFinish, ResultOf(succeeded));
        });
    });
}

void GameServiceImpl::DoAfterLogin(const OnResult& loginAction, bool neededAlert)
{
    // For a signed-in player the action runs before this method returns, so callers must be ready
    // for an immediate answer.
    if (IsLogin())
        SafeInvoke(loginAction, EResult::Success);
    else
        Login([loginAction](EResult result, const std::string&) { SafeInvoke(loginAction, result); }, neededAlert);
}

void GameServiceImpl::ShowAfterLogin(const Action& onLogin, const Action& showScreen)
{
    const auto afterLogin = [onLogin, showScreen](EResult result) {
        // Told first and for every result, so a caller can clear its waiting state before the
        // screen opens.
        SafeInvoke(onLogin);
        if (result == EResult::Success)
            showScreen();
    };
    DoAfterLogin(afterLogin, true);
}

void GameServiceImpl::ActAfterLogin(bool neededAlert, const OnResult& onFinish, const Action& operation)
{
    const auto afterLogin = [onFinish, operation](EResult result) {
        // Once `operation` runs, it takes over the duty to answer `onFinish`; calling it here as
        // well would answer twice.
        if (result == EResult::Success)
            operation();
        else
            SafeInvoke(onFinish, result);
    };
    DoAfterLogin(afterLogin, neededAlert);
}
