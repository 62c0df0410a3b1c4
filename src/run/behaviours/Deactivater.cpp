/*
 * Adds up frame time and hides the object once the duration is reached.
 */
#include "run/behaviours/Deactivater.h"

void Deactivater::Update()
{
    _elapsedTime += Time::Delta();
    if (_elapsedTime >= _duration) {
        Clear();
        Object().SetActive(false);
    }
}
