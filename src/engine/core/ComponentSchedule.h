#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Every live component in creation order, for the frame's per-frame, late and fixed steps.
// Components added during a step join from the next step; removed ones leave a hole that is compacted later.
class ComponentSchedule
{
public:
    uint64_t Add(Component* component);
    void Remove(Component* component);

    void RunStartAndUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();
    size_t Size() const { return m_components.size() - m_holes; }

private:
    template <class Fn>
    void Run(Fn&& fn);
    void Compact();

    std::vector<Component*> m_components;
    std::vector<uint64_t> m_orders; // parallel to m_components, ascending
    uint64_t m_nextOrder = 1;
    size_t m_holes = 0;
    int m_running = 0;
};

} // namespace engine
