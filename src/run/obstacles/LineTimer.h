#pragma once

#include "foundation/Prelude.h"

/// Says when something is due that the next line row brings: a star or a pick-up. The next interval counts from the
/// moment it fell due, however long it then waits for a line row.
class LineTimer {
public:
    LineTimer(int minSeconds, int maxSeconds) : _minSeconds(minSeconds), _maxSeconds(maxSeconds) {}

    /// Draws a new interval and drops what is due. The elapsed time carries on.
    void DrawInterval()
    {
        _interval = static_cast<float>(Random::Range(_minSeconds, _maxSeconds + 1));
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

    /// Claims what is due, if anything is.
    bool TakeDue()
    {
        if (!_due)
            return false;
        DrawInterval();
        return true;
    }

private:
    int _minSeconds;
    int _maxSeconds;
    float _interval = 0;
    float _elapsed = 0;
    bool _due = false;
};
