/*
 * Switches a toggle, its marks and its group together.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetOn(bool isOn)
{
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    // The state is already set here, and the group's previous toggle goes off, raising its event,
    // before this one raises its own.
    if (isOn && _group)
        _group->Choose(*this);
    ShowMarks();
    OnValueChanged.Invoke(isOn);
}

void Toggle::SetMarks(SceneObject* whileOn, SceneObject* whileOff)
{
    _whileOn = whileOn;
    _whileOff = whileOff;
    ShowMarks();
}

void Toggle::SetGroup(ToggleGroup& group)
{
    _group = group;
    if (_isOn)
        group.Choose(*this);
}

void Toggle::Click()
{
    // In a group a click can only turn on.
    SetOn(_group || !_isOn);
    OnClick.Invoke();
}

void Toggle::ShowMarks() const
{
    if (_whileOn)
        _whileOn->SetActive(_isOn);
    if (_whileOff)
        _whileOff->SetActive(!_isOn);
}

} // namespace Engine
