/*
 * Gives each Referable a slot, reusing freed ones first. A slot freed at generation 0 returns at
 * 1, so older Refs to it stay empty.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

namespace Engine {

Referable::Referable() : _slot(static_cast<std::uint32_t>(generations.size()))
{
    if (freeSlots.empty()) {
        generations.push_back(0);
        return;
    }
    _slot = freeSlots.back();
    freeSlots.pop_back();
}

Referable::~Referable()
{
    ++generations[_slot];
    freeSlots.push_back(_slot);
}

void ThrowEmptyRef()
{
    throw std::logic_error("followed a reference to an object that is not there");
}

} // namespace Engine
