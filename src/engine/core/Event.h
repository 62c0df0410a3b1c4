#pragma once

#include <functional>
#include <vector>

namespace Engine {

/// A list of listeners. It is copied before it is raised, so a listener may replace or remove itself.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns an id for RemoveListener.
    int AddListener(Listener listener) { return Append(std::move(listener), false); }

    /// Adds a listener that belongs to the scene's design and outlasts RemoveAllListeners.
    void Bind(Listener listener) { Append(std::move(listener), true); }

    void RemoveListener(int id)
    {
        std::erase_if(_entries, [id](const Entry& entry) { return entry.id == id; });
    }

    void RemoveAllListeners()
    {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.bound; });
    }

    /// Calls the listeners in the order in which they were added.
    void Invoke(Args... args) const
    {
        const std::vector<Entry> entries = _entries;
        for (const Entry& entry : entries)
            entry.listener(args...);
    }

private:
    struct Entry {
        int id;
        bool bound;
        Listener listener;
    };

    int Append(Listener listener, bool bound)
    {
        _entries.push_back({++_lastId, bound, std::move(listener)});
        return _lastId;
    }

    std::vector<Entry> _entries;
    int _lastId = 0;
};

} // namespace Engine
