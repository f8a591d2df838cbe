#pragma once

namespace engine {

class Component;

// While one is alive, components added to objects wait with Awake and OnEnable until the last batch ends,
// so a template's components all have their fields and references set before any of them wakes.
class AwakeBatch
{
public:
    AwakeBatch();
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;

    static bool IsOpen();
    static void Defer(Component* component);
};

} // namespace engine
