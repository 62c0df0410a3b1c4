#pragma once

#include "dragons/pets/IDragonUIData.h"
#include "foundation/Prelude.h"

class TouchObjectRotator;

/// The root of an animated model that the dragon screen can show and the player can spin.
class DragonObjectBase : public Component, public IDragonUIData {
public:
    static constexpr std::string_view ANITRIGGER_IDLE = "Idle";

    Action PayWithPointAction() override { return {}; }
    const Action& OnUpdatedData() const override { return _onUpdatedData; }
    void SetOnUpdatedData(Action action) override { _onUpdatedData = std::move(action); }

    /// Presents itself on the dragon screen.
    virtual void Preview() = 0;

    /// Takes the slot's position, rotation and scale.
    void AttachTo(SceneObject& parent);

    void Awake() override;

protected:
    void TriggerIdle();
    void AllowSpinning(bool allowed);

private:
    Action _onUpdatedData;
    Ref<Animator> _animator;
    Ref<TouchObjectRotator> _touchObjectRotator;
};
