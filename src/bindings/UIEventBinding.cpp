/*
 * Remembers which listener id on which event came from which Lua function, so a script can later
 * remove a listener by passing the function again. Links hold their closures weakly and so never
 * keep a listener alive; dead ones are swept on Add, Take and LiveCount.
 */
#include "bindings/UIEventBinding.h"

#include <algorithm>

using namespace engine;

namespace {

struct Link
{
    // Serves as an identity to compare and is never dereferenced here.
    const void* event;
    uint64_t id;
    std::weak_ptr<UIListenerRegistry::Closure> closure;
};

std::vector<Link>& Links()
{
    static std::vector<Link> links;
    return links;
}

// Links whose listener went with its widget, or was removed by other code.
void DropDead()
{
    std::erase_if(Links(), [](const Link& l) { return l.closure.expired(); });
}

} // namespace

void UIListenerRegistry::Add(const void* event, uint64_t id, const std::shared_ptr<Closure>& closure)
{
    DropDead();
    Links().push_back(Link{event, id, closure});
}

// Drops every matching link and returns the ids, or an empty vector; detaching them from the event
// is left to the caller.
std::vector<uint64_t> UIListenerRegistry::Take(const void* event, const LuaFunction& function)
{
    DropDead();
    std::vector<uint64_t> ids;
    std::erase_if(Links(), [&](const Link& l) {
        if (l.event != event) {
            return false;
        }
        std::shared_ptr<Closure> closure = l.closure.lock();
        if (closure == nullptr || !(closure->function == function)) {
            return false;
        }
        ids.push_back(l.id);
        return true;
    });
    return ids;
}

void UIListenerRegistry::Forget(const void* event)
{
    std::erase_if(Links(), [event](const Link& l) { return l.event == event; });
}

size_t UIListenerRegistry::LiveCount()
{
    DropDead();
    return Links().size();
}
