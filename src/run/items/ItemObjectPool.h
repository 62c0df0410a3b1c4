/*
 * Builds the item pool by handing the folder of its objects to the template.
 */
#pragma once

#include "foundation/pools/TemplateObjectPool.h"
#include "run/items/Item.h"

/// The pick-ups, by kind.
struct ItemObjectPool : FrameWork::TemplateObjectPool<EItem, Item> {
    static constexpr std::string_view FOLDER = "Obj/Item";

    ItemObjectPool() : TemplateObjectPool(std::string(FOLDER)) {}
};
