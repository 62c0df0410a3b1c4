#pragma once

#include "foundation/Prelude.h"
#include "foundation/utility/Extension.h"

namespace GameService {

/// Lends its routines to the game service, which has no presence of its own in the scene.
class GameServiceBehaviour : public Component {
public:
    /// On the object "GameServiceObj", which is made at first use.
    static GameServiceBehaviour& Instance()
    {
        auto& instance = GameLocal<Ref<GameServiceBehaviour>>();
        if (!instance)
            instance = Scene::Create("GameServiceObj").Add<GameServiceBehaviour>();
        return *instance;
    }

    void RunNextFrame(std::function<void()> action) { StartRoutine(AfterOneFrame(std::move(action))); }

private:
    static Routine AfterOneFrame(std::function<void()> action)
    {
        co_await NextFrame();
        Generic::Extension::SafeInvoke(action);
    }
};

} // namespace GameService
