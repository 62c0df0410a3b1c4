/*
 * Ties the generic template pool to rows keyed by EObstacle, and gives it one fixed folder name.
 */
#pragma once

#include "foundation/pools/TemplateObjectPool.h"
#include "run/obstacles/ObstacleRoot.h"

/// The rows, by kind.
struct ObstacleObjectPool : FrameWork::TemplateObjectPool<EObstacle, ObstacleRoot> {
    static constexpr std::string_view FOLDER = "Obj/Obstacle";

    ObstacleObjectPool() : TemplateObjectPool(std::string(FOLDER)) {}
};
