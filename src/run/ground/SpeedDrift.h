#pragma once

/// What the Extra mode adds to the scroll speed: every few seconds it glides to a new random value.
class SpeedDrift {
public:
    /// Back to zero at once, with a new wait until the first change.
    void Reset();
    void Advance(float seconds);

    /// Units a second.
    float Value() const { return _speedDrift; }
    float SecondsUntilChange() const { return _speedDriftTimer; }

private:
    void DrawInterval();

    float _speedDrift = 0;
    float _prevSpeedDrift = 0;
    float _targetSpeedDrift = 0;
    float _speedChangingTime = 0;
    float _speedDriftTimer = 0;
};
