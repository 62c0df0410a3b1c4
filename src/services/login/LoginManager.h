#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

namespace Generic {

/// Holds the player's choice whether to sign in automatically, and the two questions about it: try again after a
/// failed sign-in, and sign in because something needs it. One question shows at a time.
class LoginManager : Pinned {
public:
    using Action = std::function<void()>;
    /// Shows a question and tells whether it could. The question must end, later, in exactly one of `OnContinued`,
    /// `OnRefused` and `OnDismissed`.
    using ShowQuestion = std::function<bool()>;

    virtual ~LoginManager() = default;

    static LoginManager& Instance();

    /// Raised whenever the choice is stored.
    Event<bool> LoginStateChanged;

    /// The setting that holds the choice. With an empty key signing in is always on, and nothing is ever asked.
    virtual std::string_view LoginEnabledKey() const = 0;
    bool LoginEnabled() const;
    void SetLoginEnabled(bool enabled);
    bool IsLogin() const;

    void Initialize(ShowQuestion showLoginRetryAction, ShowQuestion showLoginNeededAction);

    /// False when the question cannot be shown; otherwise exactly one of the three actions runs later.
    bool ShowLoginNeeded(Action onContinue, Action onRefused, Action onDismissed);
    bool ShowLoginRetry(Action onContinue, Action onRefused, Action onDismissed);
    /// The game has no message for a failed sign-in.
    bool ShowLoginFailed() const { return false; }

    /// "Yes" and "No", which also switch automatic sign-in on and off.
    void OnContinued();
    void OnRefused();
    /// Another popup took the question's place. The player has not chosen, so automatic sign-in stays as it was.
    void OnDismissed();
    /// Forgets the question without running anything.
    void ClearAlertCondition() { _alert.reset(); }

    /// Switches automatic sign-in on and signs in.
    void LoginAll(const std::function<void(EResult)>& onFinish);
    /// Switches automatic sign-in off and signs out.
    void LogoutAll(const Action& onFinish);

private:
    struct Alert {
        Action onContinued;
        Action onRefused;
        Action onDismissed;
    };

    bool ShowAlert(std::string_view caller, const ShowQuestion& show, Alert alert);
    void CloseAlert(Action Alert::*outcome);

    ShowQuestion _showLoginRetryAction;
    ShowQuestion _showLoginNeededAction;
    /// The question that is showing.
    std::optional<Alert> _alert;
};

} // namespace Generic
