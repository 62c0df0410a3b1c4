#pragma once

#include "foundation/pools/TemplateObjectPool.h"
#include "run/bullets/Bullet.h"

/// The bullets, by resource path.
using BulletObjectPool = FrameWork::TemplateObjectPool<std::string, Bullet>;
