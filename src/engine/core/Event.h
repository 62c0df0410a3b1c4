#pragma once

#include <functional>
#include <vector>

namespace Engine {

/// A list of listeners. It is copied before it is raised, so a listener may replace or remove itself.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { _entries.push_back({false, std::move(listener)}); }

    /// Adds a listener that belongs to the scene's design and outlasts RemoveAllListeners.
    void Bind(Listener listener) { _entries.push_back({true, std::move(listener)}); }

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
        bool bound;
        Listener listener;
    };

    std::vector<Entry> _entries;
};

} // namespace Engine
