/*
 * Signs the player in through the shared login manager, showing the controller's indicator from
 * the request until its answer, whether that is success or failure.
 */
#include "services/login/GameServiceLogin.h"

#include "run/flow/GameController.h"
#include "services/login/LoginManager.h"

void GameServiceLogin::Start()
{
    auto& login = Generic::LoginManager::Instance();
    if (!login.LoginEnabled())
        return;
    GameController::Instance().Indicator().SetActive(true);
    login.LoginAll([](EResult result) {
        Log::Info("GameServiceLogin : {0}", NameOf(result));
        GameController::Instance().Indicator().SetActive(false);
    });
}
