#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/pools/PoolableComponent.h"

/// The root of every popup template. A popup is either shown, as a child of a popup layer, or waits in the pool.
class PopupBase : public FrameWork::PoolableComponent<EPopup> {
public:
    /// Any action of a popup may be left unset.
    using Action = std::function<void()>;

    /// Finds the popup's children, before each showing. An override calls this first.
    void Load(EPopup type) override;
    void OnActivated() override;
    void OnDeactivated() override;

    bool IsShown() const { return !_hideFlag; }
    /// Returns the popup to the pool, unless it is there already.
    void Hide();

protected:
    /// Where a message or a question keeps its text and buttons.
    static inline const std::string CHILD_PANEL_ROOT = "Window/Panel/";

    /// The first tween on or below the popup, which plays whenever it is shown; null when there is none.
    TweenAnimation* ShowTween() const { return _tween; }
    /// Gives a button its text, and makes it close the popup and then run `action`.
    void BindButton(Button& button, std::string_view text, Action action);

private:
    void ReleasePopup();

    Ref<TweenAnimation> _tween;
    bool _hideFlag = false;
};
