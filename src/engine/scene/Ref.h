#pragma once

#include "engine/core/Pinned.h"

#include <concepts>
#include <cstdint>
#include <vector>

namespace Engine {

/// Base of everything a Ref can point to. Each holds a slot whose generation moves on when it is destroyed.
class Referable : Pinned {
protected:
    Referable();
    ~Referable();

private:
    template <class T>
    friend class Ref;

    /// Kept across games, so that a Ref left over from one can never come alive in the next.
    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    std::uint32_t _slot;
};

[[noreturn]] void ThrowEmptyRef();

/// A handle to a scene object or component that reads as empty once its target is destroyed. It converts to a plain
/// pointer; following an empty one throws std::logic_error. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}

    Ref(T* target) : _target(target)
    {
        if (target) {
            _slot = static_cast<const Referable*>(target)->_slot;
            _generation = Referable::generations[_slot];
        }
    }

    T* Get() const { return _target && Referable::generations[_slot] == _generation ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        T* target = Get();
        if (!target) [[unlikely]]
            ThrowEmptyRef();
        return *target;
    }

private:
    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

} // namespace Engine
