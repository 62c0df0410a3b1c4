#pragma once

#include "foundation/Prelude.h"

class DragonInfoUI;
struct DragonProperty;
class IDragonUIData;

/// The dragon screen's buttons: browsing, buying a dragon, and a level-up from its payment through its re-rolls to the
/// confirmation.
class DragonUI : public Component {
public:
    enum class EStatus { None = -1, Normal, Rolling, ConfirmRolling, Count };
    using Action = std::function<void()>;

    struct Wiring {
        Ref<Button> backButton;
        Ref<Button> prevButton;
        Ref<Button> nextButton;
        Ref<Button> levelUpButton;
        Ref<Text> levelUpText;
        Ref<Text> levelUpFruitCountText;
        Ref<Button> retryButton;
        Ref<Text> retryText;
        Ref<Text> retryCountText;
        Ref<Button> confirmButton;
        Ref<Button> payForPointButton;
        Ref<Text> dragonFruitText;
        Ref<Text> currentPointText;
        Ref<DragonInfoUI> dragonInfoUI;
    };

    explicit DragonUI(const Wiring& wiring) : _parts(wiring) {}

    void Initialize(Action onPrev, Action onNext);
    /// Forgets the entry and any roll that is under way.
    void Clear();
    /// Entries are never destroyed, so the screen keeps a plain pointer.
    void Show(IDragonUIData& dragonUIData);
    void Hide();
    void UpdateDragonUI(IDragonUIData& dragonUIData);
    IDragonUIData* CurrentDragonUIData() const { return _currentDragonUIData; }

    /// Rolls for a new level-up, or with false once more for the present one.
    void StartRolling(bool refreshRollingCount);
    /// Keeps the gains of a roll that has been paid for and not yet confirmed, as the confirm button would. For the
    /// game's closing, which must not take the fruit and drop the roll.
    void ConfirmPaidRoll();
    static int MaxRollingRetryCount();

    /// `Rolling` is only ever a set of buttons: the status stays what it was while the rows roll.
    EStatus Status() const { return _status; }
    void SetStatus(EStatus status);
    void SetButtonUIVisible(EStatus status) const;

    void Awake() override;
    void Update() override;

private:
    void SetCurrentDragonUIData(IDragonUIData* dragonUIData);
    const DragonProperty* EntryProperty() const;
    bool IsEntryOwned() const;
    bool CanLevelUp() const;
    void RefreshPointButton() const;
    void RefreshRetryView() const;

    void LevelUp();
    void Retry();
    void CancelPendingRetry();
    void Confirm();
    void PayForPoint() const;

    Wiring _parts;
    Action _onPrev;
    Action _onNext;
    EStatus _status = EStatus::None;
    IDragonUIData* _currentDragonUIData = nullptr;
    int _rollingRetryCount = 0;
    /// The game controller holds this screen's action for a video's reward.
    bool _awaitsRetryReward = false;
};
