#pragma once

/// Says when something is due that the next line row brings: a star or a pick-up. The next interval counts from the
/// moment it fell due, however long it then waits for a line row.
class LineTimer {
public:
    /// Drops what is due. The elapsed time carries on.
    void SetInterval(int seconds)
    {
        _interval = static_cast<float>(seconds);
        _due = false;
    }

    void Advance(float seconds)
    {
        _elapsed += seconds;
        if (!_due && _elapsed >= _interval) {
            _elapsed = 0;
            _due = true;
        }
    }

    bool IsDue() const { return _due; }

private:
    float _interval = 0;
    float _elapsed = 0;
    bool _due = false;
};
