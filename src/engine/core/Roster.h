#pragma once

#include "engine/core/Pinned.h"

#include <cstddef>
#include <vector>

namespace Engine {

/// A member's place in one Roster; the member keeps it, so that leaving takes constant time.
class RosterSeat : Pinned {
public:
    bool IsTaken() const { return _index != NONE; }

private:
    template <class T>
    friend class Roster;
    static constexpr std::size_t NONE = ~std::size_t{0};
    std::size_t _index = NONE;
};

/// The members that currently take part in something, in order of joining. Members may join and leave during a walk;
/// each must leave before it is destroyed.
template <class T>
class Roster : Pinned {
public:
    /// Does nothing when the seat is already taken.
    void Add(T& member, RosterSeat& seat)
    {
        if (seat.IsTaken())
            return;
        if (_entries.size() == _entries.capacity())
            CloseGaps();
        seat._index = _entries.size();
        _entries.push_back({&member, &seat});
    }

    /// Does nothing when the seat is not taken.
    void Remove(RosterSeat& seat)
    {
        if (!seat.IsTaken())
            return;
        _entries[seat._index].member = nullptr;
        seat._index = RosterSeat::NONE;
        ++_gaps;
    }

    bool IsEmpty() const { return _entries.size() == _gaps; }

    /// Visits every member; one that joins meanwhile waits for the next walk.
    template <class Visitor>
    void ForEach(Visitor visit)
    {
        CloseGaps();
        ++_walks;
        for (std::size_t index = 0, count = _entries.size(); index < count; ++index) {
            if (T* member = _entries[index].member)
                visit(*member);
        }
        --_walks;
    }

private:
    struct Entry {
        T* member;
        RosterSeat* seat;
    };

    void CloseGaps()
    {
        if (_gaps == 0 || _walks > 0)
            return;
        std::erase_if(_entries, [](const Entry& entry) { return entry.member == nullptr; });
        for (std::size_t index = 0; index < _entries.size(); ++index)
            _entries[index].seat->_index = index;
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
    int _walks = 0;
};

} // namespace Engine
