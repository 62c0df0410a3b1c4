/*
 * Drives the sign-in flow against a service whose results are scripted, and checks what the caller
 * is told, which question the player is asked and whether automatic sign-in stays on. Prepare
 * wires a new service into the managers, a service call starts the flow, and Settle lets it run
 * until it ends or waits for the player. The login manager's reply methods then stand for the
 * buttons of the question. Questions and results are gathered in the fixture, so extra ones are
 * noticed as well as missing ones.
 */
#include "platform/services/Dispatcher.h"
#include "platform/services/LocalGameService.h"
#include "services/gameservice/GameServiceImpl.h"
#include "services/login/GameCenterLoginManager.h"
#include "services/sdk/OutsideServices.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using enum EResult;
using Generic::LoginManager;
using testing::ElementsAre;

/// Ends each sign-in as a script says: '+' succeeds, '-' fails and '!' throws.
class ScriptedGameService : public Platform::LocalGameService {
public:
    using LocalGameService::LocalGameService;

    std::string attempts;

    void Authenticate(Completion onDone) override
    {
        const char attempt = attempts.at(0);
        // The character is removed before acting on it, so a throwing attempt counts as used too.
        // An empty script makes at(0) throw.
        attempts.erase(0, 1);
        if (attempt == '!')
            throw std::runtime_error("no such service");
        // The setting outlasts the sign-in: it also decides how later calls to this service end,
        // until it is changed again.
        SetWorking(attempt == '+');
        LocalGameService::Authenticate(std::move(onDone));
    }
};

class SignInFlow : public EngineTest {
protected:
    /// Starts over, with questions that can be shown or not.
    void Prepare(bool automatic, std::string attempts, bool canAsk = true)
    {
        // Emplacing destroys the previous service and builds a new one in the same optional, so
        // the pointer handed out below must be set again before the manager is initialised with
        // it.
        sdk.emplace(dispatcher, testing::TempDir() + "korvani-no-such-folder");
        sdk->attempts = std::move(attempts);
        GameLocal<OutsideServices>().gameService = &*sdk;
        GameServiceManager::Instance().Initialize(GameServiceManager::EServiceFlag::CloudSave);
        Login().SetLoginEnabled(automatic);
        const auto asking = [this, canAsk](const char* question) {
            return [this, canAsk, question] {
                // The question is noted only when it can be shown. Returning false tells the login
                // manager that nobody will answer it.
                asked += canAsk ? question : "";
                return canAsk;
            };
        };
        Login().Initialize(asking("retry"), asking("needed"));
        // Cleared last, so that nothing from the setup or from an earlier case counts towards the
        // next one.
        asked.clear();
        answers.clear();
    }

    void Settle()
    {
        // Completions go through the dispatcher, so both it and the engine have to advance. Sixty
        // rounds also leave time for a second, unwanted answer to turn up.
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            dispatcher.BeginFrame();
        }
    }

    static LoginManager& Login() { return LoginManager::Instance(); }
    static GameServiceImpl& Service() { return *GameServiceManager::Instance().GameService(); }

    Platform::Dispatcher dispatcher;
    std::optional<ScriptedGameService> sdk;
    std::string asked;
    std::vector<EResult> answers;
    const GameServiceImpl::OnResult record = [this](EResult result) { answers.push_back(result); };
};

TEST_F(SignInFlow, EveryPathAnswersExactlyOnce)
{
    const auto yes = &LoginManager::OnContinued;
    const auto no = &LoginManager::OnRefused;
    const auto replaced = &LoginManager::OnDismissed;
    struct Case {
        const char* name;
        bool automatic;
        const char* attempts;
        bool canAsk;
        const char* question;
        // A null reply marks a path that has to finish without the player.
        void (LoginManager::*reply)();
        EResult answer;
        // Accepting a question turns automatic sign-in on, even if the attempt then fails, and
        // refusing turns it off. A question that is replaced or cannot be shown leaves it as it
        // was.
        bool automaticAfterwards;
    };
    // In "retried with success", for example, '-' fails the first attempt, "retry" is asked,
    // OnContinued uses up '+', and the caller gets one Success.
    const std::vector<Case> cases{
        {"succeeds", true, "+", true, "", nullptr, Success, true},
        {"throws", true, "!", true, "", nullptr, Fail, true},
        {"retried with success", true, "-+", true, "retry", yes, Success, true},
        {"retried in vain", true, "--", true, "retry", yes, Fail, true},
        {"the retry throws", true, "-!", true, "retry", yes, Fail, true},
        {"retry refused", true, "-", true, "retry", no, LoginDisabled, false},
        {"retry question replaced", true, "-", true, "retry", replaced, Fail, true},
        {"retry question cannot be shown", true, "-", false, "", nullptr, Fail, true},
        {"needed and accepted", false, "+", true, "needed", yes, Success, true},
        {"needed, accepted and failed", false, "-", true, "needed", yes, Fail, true},
        {"needed and refused", false, "", true, "needed", no, LoginDisabled, false},
        {"needed question replaced", false, "", true, "needed", replaced, Fail, false},
        {"needed question cannot be shown", false, "", false, "", nullptr, Fail, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Prepare(test.automatic, test.attempts, test.canAsk);
        Service().DoAfterLogin(record, true);
        Settle();
        if (test.reply) {
            // While the question is open the caller must not have been answered yet, or the reply
            // would produce a second answer.
            EXPECT_TRUE(answers.empty());
            (Login().*test.reply)();
            Settle();
        }
        // A button that is pressed with no question showing means nothing.
        Login().OnRefused();
        EXPECT_THAT(answers, ElementsAre(test.answer));
        EXPECT_EQ(asked, test.question);
        // An empty script proves that no expected attempt was skipped.
        EXPECT_EQ(sdk->attempts, "");
        EXPECT_EQ(Login().LoginEnabled(), test.automaticAfterwards);
    }
}

TEST_F(SignInFlow, ASecondCallerFailsWhileTheFirstOneWaitsForThePlayer)
{
    // Both callers fail at first, using up "--". The first gets the retry question; the second
    // cannot have one as well and is told Fail at once. The '+' is left for the retry.
    Prepare(true, "--+");
    Service().DoAfterLogin(record, true);
    Service().DoAfterLogin(record, true);
    Settle();
    Login().OnContinued();
    Settle();
    EXPECT_EQ(asked, "retry");
    EXPECT_THAT(answers, ElementsAre(Fail, Success));
}

TEST_F(SignInFlow, AManagerWithoutAKeyIsAlwaysOnAndNeverAsks)
{
    Generic::GameCenterLoginManager login;
    // Both questions claim they can be shown, so the false results below come from the manager
    // itself.
    login.Initialize([] { return true; }, [] { return true; });
    login.SetLoginEnabled(false);
    EXPECT_TRUE(login.LoginEnabled());
    EXPECT_FALSE(login.ShowLoginRetry({}, {}, {}));
    EXPECT_FALSE(login.ShowLoginNeeded({}, {}, {}));
}

TEST_F(SignInFlow, ReportsNeverAskAndPassOnWhatTheServiceSays)
{
    Prepare(false, "+");
    // With automatic sign-in off, reports are answered before any frame passes and leave the '+'
    // unused for LoginAll.
    Service().PostScoreToLeaderBoard(10, "best", record);
    Service().UnlockAchievement("first", 100, record);
    EXPECT_THAT(answers, ElementsAre(LoginDisabled, LoginDisabled));
    EXPECT_EQ(asked, "");

    answers.clear();
    Login().LoginAll({});
    Settle();
    // Turning it off after signing in does not block the service: the load below reaches it and
    // reports NotExistFile, not LoginDisabled.
    Login().SetLoginEnabled(false);
    const auto load = [this] {
        Service().LoadFromCloud("absent", [this](EResult result, const std::string&) { record(result); });
        Settle();
    };
    load();
    sdk->SetWorking(false);
    Service().PostScoreToLeaderBoard(10, "best", record);
    load();
    EXPECT_THAT(answers, ElementsAre(NotExistFile, Fail, Fail));
}

} // namespace
