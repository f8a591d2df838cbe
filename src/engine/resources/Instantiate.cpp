/*
 * Makes new object trees, from a parsed template or from a live object, in two passes. The first
 * pass creates all objects and components, and the second fills in the fields, so a field can
 * refer to a component that comes later in the tree. The template path recurses through Build,
 * which queues each component with its node, while the live path works from a flat snapshot and a
 * map from source to copy. Both hold one AwakeBatch across the two passes.
 */
#include "engine/resources/Instantiate.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Template.h"

#include <typeindex>
#include <vector>

namespace engine {

namespace {

// Links a created component to the template node that holds its field texts. Both pointers are
// borrowed, so the template has to outlive the list, which it does within one Instantiate call.
struct PendingFields
{
    Component* component;
    const Template::ComponentNode* node;
};

// `root` is set as soon as the first object exists, so a failure part way can take the tree down again.
void Build(const Template::ObjectNode& node, Transform* parent, std::vector<PendingFields>& pending, GameObject*& root)
{
    GameObject* go = GameObject::Create(node.name, parent);
    // Only the outermost call finds root null; the recursive calls share the same reference and
    // leave it alone.
    if (root == nullptr) {
        root = go;
    }
    go->SetLayer(node.layer);
    go->SetActive(node.active);
    for (const auto& c : node.components) {
        Component* component = ComponentRegistry::AddComponent(go, *c.type);
        if (component == nullptr) {
            throw TemplateError(c.place + ": " + c.type->Name() + " cannot be created");
        }
        // A transform skips the enabled flag but is still queued below, so its fields are set in
        // the second pass like those of other components.
        if (!c.type->IsTransform()) {
            component->SetEnabled(c.enabled);
        }
        pending.push_back({component, &c});
    }
    // Children come after the object's own components and hang under its transform, so the pending
    // list runs parents first, siblings in template order.
    for (const auto& child : node.children) {
        Build(child, go->GetTransform(), pending, root);
    }
}

// The source tree in creation order, parents first. Taken before anything is made, since the copy may go under
// the original itself.
struct SourceObject
{
    const GameObject* object;
    int parent; // index into the list, -1 for the root
};

// Walks breadth first by using the growing list as its own queue. A root with children A and B,
// where A has a child C, gives root (-1), A (0), B (0), C (1), so a parent's index is always
// smaller than its child's. Elements are reached by index because push_back may move the storage.
std::vector<SourceObject> Snapshot(const GameObject& root)
{
    std::vector<SourceObject> list{{&root, -1}};
    for (size_t i = 0; i < list.size(); ++i) {
        Transform* t = list[i].object->GetTransform();
        for (int c = 0; c < t->GetChildCount(); ++c) {
            GameObject* child = t->GetChild(c)->GetGameObject();
            // Skipping a child here also skips everything below it, since its own children are
            // then never visited.
            if (!child->IsDestroyRequested()) {
                list.push_back({child, static_cast<int>(i)});
            }
        }
    }
    return list;
}

// Finds the registered type to copy a component as. An unregistered component gives null and is
// dropped by the caller, except when it is the object's own transform: that falls back to plain
// Transform, so the placement is still copied.
std::shared_ptr<const ComponentType> CopyType(const ComponentRegistry& registry, const GameObject& source,
                                              const Component& component)
{
    if (auto type = registry.Find(component)) {
        return type;
    }
    std::string what = ComponentTypeName(typeid(component));
    if (&component == source.GetTransform()) {
        Log::Warning("Instantiate: the transform " + what + " of \"" + source.GetName() +
                     "\" is not registered; copied as a Transform");
        return registry.Find(std::type_index(typeid(Transform)));
    }
    Log::Warning("Instantiate: " + what + " on \"" + source.GetName() + "\" is not registered; not copied");
    return nullptr;
}

} // namespace

GameObject* Instantiate(const Template& source, Transform* parent)
{
    if (source.IsDestroyed()) {
        Log::Error("Instantiate: the template " + source.GetName() + " was destroyed");
        return nullptr;
    }
    // Declared outside the try block, so the batch is still open while the handler below takes a
    // failed tree down.
    AwakeBatch batch;
    std::vector<PendingFields> pending;
    GameObject* root = nullptr;
    try {
        Build(source.GetRoot(), parent, pending, root);
        // Made only after Build has finished, when the tree under root is complete and references
        // can be looked up in it.
        FieldContext context(root);
        for (const auto& p : pending) {
            for (const auto& setting : p.node->fields) {
                try {
                    setting.field->Read(*p.component, setting.text, context);
                } catch (const FieldError& e) {
                    // A FieldError knows only the bad text, so it is rethrown with the place of
                    // the setting in front.
                    throw TemplateError(setting.place + ": " + e.what());
                }
            }
        }
    } catch (...) {
        // Still null if creating the very first object threw, in which case there is nothing to
        // take down.
        if (root != nullptr) {
            Object::DestroyImmediate(root);
        }
        throw;
    }
    return root;
}

GameObject* Instantiate(const std::shared_ptr<Template>& source, Transform* parent)
{
    if (source == nullptr) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    return Instantiate(*source, parent);
}

GameObject* Instantiate(const GameObject* original, Transform* parent)
{
    // An object whose handle no longer points to it is refused in the same way as a null pointer.
    if (original == nullptr || original->GetHandle()->object == nullptr) {
        Log::Error("Instantiate: no object to copy");
        return nullptr;
    }
    const ComponentRegistry& registry = ComponentRegistry::Global();
    std::vector<SourceObject> sources = Snapshot(*original);

    struct CopiedComponent
    {
        const Component* from;
        Component* to;
        std::shared_ptr<const ComponentType> type;
    };
    AwakeBatch batch;
    ObjectMap copies;
    std::vector<CopiedComponent> components;
    std::vector<GameObject*> made;
    made.reserve(sources.size());
    for (const SourceObject& s : sources) {
        // Works because made gets one entry per source in the same order, and a parent's index is
        // always lower than the current one. Index -1 puts the copy under the caller's parent.
        Transform* under = s.parent < 0 ? parent : made[static_cast<size_t>(s.parent)]->GetTransform();
        GameObject* go = GameObject::Create(s.object->GetName(), under);
        go->SetLayer(s.object->GetLayer());
        go->SetActive(s.object->IsActiveSelf());
        made.push_back(go);
        copies[s.object] = go;
        for (const auto& c : s.object->GetComponentList()) {
            if (c->IsDestroyRequested()) {
                continue;
            }
            auto type = CopyType(registry, *s.object, *c);
            Component* to = type != nullptr ? ComponentRegistry::AddComponent(go, *type) : nullptr;
            if (to == nullptr) {
                // A component left out here gets no entry in copies and no field pass.
                continue;
            }
            if (!type->IsTransform()) {
                to->SetEnabled(c->IsEnabled());
            }
            copies[c.get()] = to;
            components.push_back({c.get(), to, std::move(type)});
        }
    }
    // Fields after every copy exists, so references to later objects find their copies.
    for (const auto& c : components) {
        for (const auto& field : c.type->Fields()) {
            field->Copy(*c.from, *c.to, copies);
        }
    }
    // Never empty, since the snapshot always begins with the original itself.
    return made.front();
}

} // namespace engine
