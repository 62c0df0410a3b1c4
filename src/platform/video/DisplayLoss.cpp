#include "platform/video/DisplayLoss.h"

#include "engine/core/Log.h"
#include "platform/ErrorHandler.h"

#include <cstdlib>
#include <utility>

namespace Platform {
namespace {

const std::function<void()>* settleOnLoss = nullptr;

/// Xlib calls this once it finds the connection to the server broken, and would exit when it returns.
[[noreturn]] int EndGame(void* /*display*/)
{
    Engine::Log::Report("the display was lost, so the game closes");
    if (settleOnLoss)
        (*settleOnLoss)();
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void EndOnDisplayLoss()
{
    SetErrorHandlerOf("libX11.so.6", "XSetIOErrorHandler", EndGame);
}

SettleOnDisplayLoss::SettleOnDisplayLoss(std::function<void()> settle) : _settle(std::move(settle))
{
    settleOnLoss = &_settle;
}

SettleOnDisplayLoss::~SettleOnDisplayLoss()
{
    settleOnLoss = nullptr;
}

} // namespace Platform
