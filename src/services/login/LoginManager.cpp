/*
 * Keeps the choice as an integer setting and runs both questions through one slot, `_alert`.
 * `ShowAlert` fills the slot and calls the function given to `Initialize`; the player's answer
 * returns through `OnContinued`, `OnRefused` or `OnDismissed`, and `CloseAlert` runs the matching
 * action. Signing in and out stores the choice first and then turns to the game service, if there
 * is one.
 */
#include "services/login/LoginManager.h"

#include "foundation/utility/Extension.h"
#include "services/gameservice/GameServiceImpl.h"
#include "services/login/PGSLoginManager.h"

namespace Generic {

LoginManager& LoginManager::Instance()
{
    return GameLocal<PGSLoginManager>();
}

bool LoginManager::LoginEnabled() const
{
    // A choice that was never stored reads as 1, so automatic sign-in starts switched on.
    return LoginEnabledKey().empty() || Settings::GetInt(LoginEnabledKey(), 1) == 1;
}

void LoginManager::SetLoginEnabled(bool enabled)
{
    if (LoginEnabledKey().empty())
        return;
    Log::Info("Set LoginEnabled : {0}", enabled);
    Settings::SetInt(LoginEnabledKey(), enabled ? 1 : 0);
    LoginStateChanged.Invoke(enabled);
}

bool LoginManager::IsLogin() const
{
    const GameServiceImpl* service = GameServiceManager::Instance().GameService();
    return service && service->IsLogin();
}

void LoginManager::Initialize(ShowQuestion showLoginRetryAction, ShowQuestion showLoginNeededAction)
{
    _showLoginRetryAction = std::move(showLoginRetryAction);
    _showLoginNeededAction = std::move(showLoginNeededAction);
}

bool LoginManager::ShowLoginNeeded(Action onContinue, Action onRefused, Action onDismissed)
{
    return ShowAlert("ShowLoginNeeded", _showLoginNeededAction,
                     {std::move(onContinue), std::move(onRefused), std::move(onDismissed)});
}

bool LoginManager::ShowLoginRetry(Action onContinue, Action onRefused, Action onDismissed)
{
    Log::Info("LoginEnabledKey : {0}", LoginEnabledKey());
    // A player who switched automatic sign-in off is not asked to retry; `ShowLoginNeeded` makes
    // no such check.
    return LoginEnabled() && ShowAlert("ShowLoginRetry", _showLoginRetryAction,
                                       {std::move(onContinue), std::move(onRefused), std::move(onDismissed)});
}

bool LoginManager::ShowAlert(std::string_view caller, const ShowQuestion& show, Alert alert)
{
    if (_alert) {
        Log::Error("{0} : Can't call this function during alerting.", caller);
        return false;
    }
    if (LoginEnabledKey().empty() || !show)
        return false;

    // The slot is filled before `show` runs, so that an answer arriving during that call finds its
    // actions.
    _alert = std::move(alert);
    const bool shown = show();
    if (!shown)
        _alert.reset();
    return shown;
}

void LoginManager::OnContinued()
{
    // An answer without an open question must not change the setting or raise the event.
    if (_alert)
        SetLoginEnabled(true);
    CloseAlert(&Alert::onContinued);
}

void LoginManager::OnRefused()
{
    if (_alert)
        SetLoginEnabled(false);
    CloseAlert(&Alert::onRefused);
}

void LoginManager::OnDismissed()
{
    CloseAlert(&Alert::onDismissed);
}

void LoginManager::CloseAlert(Action Alert::*outcome)
{
    if (!_alert)
        return;
    // The action is moved out and the slot emptied before it runs, so it may open another question
    // itself; with the slot still full, `ShowAlert` would refuse.
    const Action action = std::move((*_alert).*outcome);
    _alert.reset();
    Extension::SafeInvoke(action);
}

void LoginManager::LoginAll(const std::function<void(EResult)>& onFinish)
{
    SetLoginEnabled(true);
    const auto answer = [onFinish](EResult result, const std::string& userId) {
        Log::Info("LoginManager::LoginAll : {0} -> {1}", NameOf(result), userId);
        Extension::SafeInvoke(onFinish, result);
    };
    // The choice is already stored here, so a failed sign-in leaves it on. Without a service,
    // `onFinish` gets `Fail` before this method returns.
    if (GameServiceImpl* service = GameServiceManager::Instance().GameService())
        service->Login(answer, false);
    else
        answer(EResult::Fail, "");
}

void LoginManager::LogoutAll(const Action& onFinish)
{
    SetLoginEnabled(false);
    if (GameServiceImpl* service = GameServiceManager::Instance().GameService())
        service->Logout();
    Extension::SafeInvoke(onFinish);
}

} // namespace Generic
