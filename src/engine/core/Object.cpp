#include "engine/core/Object.h"

#include "engine/core/Time.h"

#include <vector>

namespace engine {

namespace {
int g_nextInstanceId = 1;

std::vector<Ref<Object>>& PendingDestroys()
{
    static std::vector<Ref<Object>> pending;
    return pending;
}

struct DelayedDestroy
{
    Ref<Object> object;
    // Game time (Time::time) at which the object is due.
    double due = 0;
};

std::vector<DelayedDestroy>& DelayedDestroys()
{
    static std::vector<DelayedDestroy> delayed;
    return delayed;
}

// Moves the delayed destroys whose time has come (and those whose object is already gone) out of the list.
void QueueDueDestroys()
{
    auto& delayed = DelayedDestroys();
    if (delayed.empty()) {
        return;
    }
    const double now = Time::time();
    std::vector<Object*> due;
    std::erase_if(delayed, [&](const DelayedDestroy& d) {
        Object* o = d.object.Get();
        if (o == nullptr) {
            return true;
        }
        if (d.due <= now) {
            due.push_back(o);
            return true;
        }
        return false;
    });
    for (Object* o : due) {
        Object::Destroy(o);
    }
}
} // namespace

Object::Object(std::string name)
    : m_name(std::move(name)), m_instanceId(g_nextInstanceId++), m_handle(std::make_shared<Handle>(Handle{this}))
{
}

Object::~Object()
{
    m_handle->object = nullptr;
}

void Object::Destroy(Object* object)
{
    if (object == nullptr || object->m_destroyRequested) {
        return;
    }
    object->m_destroyRequested = true;
    PendingDestroys().emplace_back(object);
}

void Object::Destroy(Object* object, float delay)
{
    if (object == nullptr || object->m_destroyRequested) {
        return;
    }
    if (!(delay > 0)) {
        Destroy(object);
        return;
    }
    DelayedDestroys().push_back({Ref<Object>(object), Time::time() + delay});
}

void Object::DestroyImmediate(Object* object)
{
    if (object == nullptr || object->m_handle->object == nullptr) {
        return;
    }
    object->m_destroyRequested = true;
    object->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* object)
{
    if (object != nullptr) {
        object->MarkDontDestroyOnLoad();
    }
}

void Object::FlushPendingDestroys()
{
    // Destroying may ask for more destroys (a component's destroy hook); those go in the same flush.
    QueueDueDestroys();
    auto& pending = PendingDestroys();
    while (!pending.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(pending);
        for (auto& ref : batch) {
            if (Object* o = ref.Get()) {
                o->DestroyNow();
            }
        }
    }
}

} // namespace engine
