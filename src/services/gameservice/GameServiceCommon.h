#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/utility/Extension.h"
#include "services/gameservice/GameServiceBehaviour.h"
#include "services/sdk/OutsideServices.h"

/// What the game-service classes share.
namespace GameService::Common::GameServiceCommon {

using Generic::Extension::SafeInvoke;

inline Sdk::IGameServiceSdk& ServiceSdk()
{
    return *GameLocal<OutsideServices>().gameService;
}

/// The game's strings are UTF-8 already, so these only copy.
/// @{
inline Sdk::Bytes StringToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

inline std::string BytesToString(const Sdk::Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}
/// @}

/// Runs the action, if it is set, in the next frame.
inline void DoDealyedAction(std::function<void()> action)
{
    GameServiceBehaviour::Instance().RunNextFrame(std::move(action));
}

inline EResult ResultOf(bool succeeded)
{
    return succeeded ? EResult::Success : EResult::Fail;
}

} // namespace GameService::Common::GameServiceCommon
