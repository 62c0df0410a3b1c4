/*
 * Poses the object once a frame by unscaled time, then a last time at exactly `_length`.
 */
#include "content/ui/Motion.h"

namespace Content {

Routine Motion::Run()
{
    for (float seconds = 0; seconds < _length; seconds += Time::UnscaledDelta()) {
        _pose(Object(), seconds);
        co_await NextFrame();
    }
    _pose(Object(), _length);
}

} // namespace Content
