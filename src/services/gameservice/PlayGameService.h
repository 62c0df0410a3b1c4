#pragma once

#include "services/gameservice/GameServiceImpl.h"

namespace GPGS {

/// The game service on top of the platform's SDK. It keeps no state, so its completions do not depend on its life.
class PlayGameService : public GameServiceImpl {
public:
    void Initialize(GameServiceManager::EServiceFlag serviceFlag) override;
    void Logout() override;
    void ShowLeaderBoard(const std::string& id, const Action& onLogin) override;
    void SaveToCloud(const std::string& dataToSave, const std::string& filename, const OnResult& onFinish) override;
    /// Answers `NotExistFile` when nothing has been saved under that name.
    void LoadFromCloud(const std::string& filename, const OnText& onFinish) override;
    void UnlockAchievement(const std::string& achievementID, float progress, const OnResult& onFinish) override;

    /// Opens and reads a saved game; the player must be signed in.
    static void LoadData(const std::string& filename, const OnText& onFinish);
};

} // namespace GPGS
