#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Listeners may add or remove listeners (or clear the
// list) while it is being invoked: those added run from the next Invoke, those removed are not called again.
template <class... Args> class UIEvent
{
public:
    using Listener = std::function<void(Args...)>;

    // An id for RemoveListener.
    uint64_t AddListener(Listener listener)
    {
        uint64_t id = ++m_nextId;
        m_listeners.push_back(Entry{id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    void RemoveListener(uint64_t id)
    {
        std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    size_t GetListenerCount() const { return m_listeners.size(); }

    void Invoke(Args... args) const
    {
        std::vector<Entry> snapshot = m_listeners;
        for (const Entry& e : snapshot) {
            if (Contains(e.id) && *e.listener) {
                (*e.listener)(args...);
            }
        }
    }

private:
    struct Entry
    {
        uint64_t id;
        std::shared_ptr<Listener> listener;
    };

    bool Contains(uint64_t id) const
    {
        for (const Entry& e : m_listeners) {
            if (e.id == id) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> m_listeners;
    uint64_t m_nextId = 0;
};

} // namespace engine
