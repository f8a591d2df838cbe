/*
 * Keeps pointers and order numbers in two parallel lists and calls the frame hooks in that order.
 * Orders only grow, so the lists stay sorted and removal can use a binary search. A removed
 * component leaves a null hole, which keeps indexes valid during a step; Compact closes the holes
 * when no step is running.
 */
#include "engine/core/ComponentSchedule.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

uint64_t ComponentSchedule::Add(Component* component)
{
    uint64_t order = m_nextOrder++;
    m_components.push_back(component);
    m_orders.push_back(order);
    return order;
}

void ComponentSchedule::Remove(Component* component)
{
    // A second Remove changes nothing: it finds the hole, or no such order after a Compact.
    auto it = std::lower_bound(m_orders.begin(), m_orders.end(), component->GetOrder());
    if (it == m_orders.end() || *it != component->GetOrder()) {
        return;
    }
    size_t index = static_cast<size_t>(it - m_orders.begin());
    if (m_components[index] == component) {
        m_components[index] = nullptr;
        ++m_holes;
    }
    // Waits for many holes, so that single removals stay cheap: 65 holes among 120 entries
    // compact, 65 among 200 do not.
    if (m_running == 0 && m_holes > 64 && m_holes * 2 > m_components.size()) {
        Compact();
    }
}

// Moves both lists alike and keeps their order, which the binary search needs.
void ComponentSchedule::Compact()
{
    size_t out = 0;
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (m_components[i] != nullptr) {
            m_components[out] = m_components[i];
            m_orders[out] = m_orders[i];
            ++out;
        }
    }
    m_components.resize(out);
    m_orders.resize(out);
    m_holes = 0;
}

template <class Fn>
void ComponentSchedule::Run(Fn&& fn)
{
    // A counter rather than a flag, so a step run from inside a hook does not compact the list
    // under the outer one.
    ++m_running;
    // Only the components that existed when the step began take part in it.
    size_t count = m_components.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time, since a hook may add components and move the storage.
        Component* c = m_components[i];
        if (c == nullptr || !c->IsActiveAndEnabled()) {
            continue;
        }
        try {
            fn(c);
        } catch (const std::exception& e) {
            // An error ends that component's step for this frame; the others go on.
            Log::Exception(e);
        }
    }
    --m_running;
    if (m_running == 0 && m_holes > 0) {
        Compact();
    }
}

void ComponentSchedule::RunStartAndUpdate()
{
    Run([](Component* c) {
        // CallStart sets m_started before Start runs, so a Start that throws skips this frame's
        // Update and is not called again.
        if (!c->m_started) {
            c->CallStart();
            // Start may have disabled or destroyed it.
            if (!c->IsActiveAndEnabled()) {
                return;
            }
        }
        c->Update();
    });
}

void ComponentSchedule::RunLateUpdate()
{
    Run([](Component* c) {
        // A component created during this frame's updates has not started yet and waits.
        if (c->m_started) {
            c->LateUpdate();
        }
    });
}

void ComponentSchedule::RunFixedUpdate()
{
    Run([](Component* c) {
        if (c->m_started) {
            c->FixedUpdate();
        }
    });
}

} // namespace engine
