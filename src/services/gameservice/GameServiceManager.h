#pragma once

#include <memory>

class GameServiceImpl;

/// Holds the one game service in use.
class GameServiceManager {
public:
    enum class EServiceFlag { None = 0, CloudSave = 1 };

    GameServiceManager();
    ~GameServiceManager();

    static GameServiceManager& Instance();

    /// Creates the service, in place of any earlier one.
    void Initialize(EServiceFlag serviceFlag);
    /// Null before `Initialize`.
    GameServiceImpl* GameService() const { return _gameServiceImpl.get(); }

private:
    std::unique_ptr<GameServiceImpl> _gameServiceImpl;
};
