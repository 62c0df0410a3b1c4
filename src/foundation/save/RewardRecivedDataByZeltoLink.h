#pragma once

#include <string>

/// What the save holds about the rewards for visiting the sister games.
struct RewardRecivedDataByZeltoLink {
    bool RewardRecivedEverFlag = false;
    std::string RewardReciveDate; ///< "MM/dd/yyyy HH:mm:ss" of the last reward; empty without one.
    int RewardRecivedNum = 0;     ///< Rewards given on that date.

    void Init() { *this = {}; }

    void SetRewardDateAddingCount(const std::string& inputRewardDate)
    {
        RewardRecivedEverFlag = true;
        RewardReciveDate = inputRewardDate;
        ++RewardRecivedNum;
    }

    bool GetRewardRecivedEverFlag() const { return RewardRecivedEverFlag; }
    const std::string& GetRewardRecivedDate() const { return RewardReciveDate; }
    int GetRewardRecivedNum() const { return RewardRecivedNum; }

    bool operator==(const RewardRecivedDataByZeltoLink&) const = default;
};
