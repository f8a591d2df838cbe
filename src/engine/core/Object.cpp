#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
int g_nextInstanceId = 1;

std::vector<Ref<Object>>& PendingDestroys()
{
    static std::vector<Ref<Object>> pending;
    return pending;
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
