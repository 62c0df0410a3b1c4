/*
 * Entering the animator state switches the main UI status on.
 */
#include "run/camera/CameraStateForMain.h"

#include "run/flow/GameController.h"

void CameraStateForMain::OnStateEnter()
{
    GameController::Instance().SetMainUIStatus(true);
}
