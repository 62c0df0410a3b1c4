#pragma once

#include "foundation/Prelude.h"

/// Tells its object's renderer the height of the floor on which to lay its shadow.
class PlanarShadow : public Component {
public:
    explicit PlanarShadow(float planeHeight = 0) : _planeHeight(planeHeight) {}

private:
    void Start() override;

    float _planeHeight;
};
