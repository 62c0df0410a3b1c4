#pragma once

#include "foundation/InvalidDefine.h"
#include "foundation/Prelude.h"

struct DragonData;

/// The lobby's countdown of the free dragon's sleep. It ends in a hint to tap the dragon, and hides once that is owned.
class DragonTimer : public Component {
public:
    struct Wiring {
        Ref<Text> remainTimeText;
        Ref<Text> touchText;
    };

    explicit DragonTimer(const Wiring& wiring);

    /// Counts for the dragon with that TID; with 0 there is nothing to show.
    void Initialize(int dragonDBIndex);
    void Show();
    void Hide();

    /// As 1:05:09; the hours may pass 23.
    static std::string TimeText(int seconds);

private:
    const DragonData* GetDragonData() const;
    /// No record counts as owned too: either way nothing is left to wait for.
    bool IsOwned() const;
    void ShowTouchHint(bool isShown) const;
    Routine CountDown();

    Ref<Text> _remainTimeText;
    Ref<Text> _touchText;
    int _dragonDBIndex = InvalidDefine::InvalidDBIndex;
    RoutineHandle _timerRoutine;
};
