/*
 * Adds a small world-axis turn each frame, normalised against rounding drift.
 */
#include "run/behaviours/SimpleRotator.h"

void SimpleRotator::Update()
{
    Object().SetRotation(glm::normalize(AngleAxis(_speed * Time::Delta(), UP) * Object().Rotation()));
}
