/*
 * Writes a live object tree as template XML, the reverse of Template::Parse. Writer goes down the
 * tree depth first, putting an object's components ahead of its children, and lets the registered
 * fields turn their values into text. One FieldContext made from the root is shared by the whole
 * walk, so references are written relative to that root at every depth. Values equal to the
 * template defaults (active, layer 0, enabled) are left out, as the parser fills them in again.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/FieldText.h"
#include "engine/resources/Template.h"

#include <pugixml.hpp>
#include <sstream>
#include <typeindex>

namespace engine {

namespace {

class Writer
{
public:
    // The context takes a non-const pointer, hence the cast; the writer itself does not change the
    // object.
    Writer(const GameObject& root, const ComponentRegistry& registry)
        : m_context(const_cast<GameObject*>(&root)), m_registry(registry)
    {}

    void WriteObject(const GameObject& go, pugi::xml_node parent)
    {
        pugi::xml_node node = parent.append_child("GameObject");
        node.append_attribute("name").set_value(go.GetName().c_str());
        if (!go.IsActiveSelf()) {
            node.append_attribute("active").set_value("false");
        }
        if (go.GetLayer() != 0) {
            node.append_attribute("layer").set_value(FieldText::FormatInteger(go.GetLayer()).c_str());
        }
        for (const auto& owned : go.GetComponentList()) {
            const Component* c = owned.get();
            // Components already marked for destruction are skipped, and so are child objects
            // below, with everything under them.
            if (c->IsDestroyRequested()) {
                continue;
            }
            bool isTransform = c == go.GetTransform();
            auto type = m_registry.Find(*c);
            // A derived transform that is not registered is written as a plain Transform, so the
            // fields of the base type are kept. Other unregistered components are dropped with the
            // warning below.
            if (type == nullptr && isTransform) {
                type = m_registry.Find(std::type_index(typeid(Transform)));
            }
            if (type == nullptr) {
                Log::Warning("WriteTemplate: " + ComponentTypeName(typeid(*c)) + " on \"" + go.GetName() +
                             "\" is not registered; left out");
                continue;
            }
            WriteComponent(*c, *type, isTransform, node);
        }
        // Children come from the transform, in its child order, so the object must have one.
        Transform* t = go.GetTransform();
        for (int i = 0; i < t->GetChildCount(); ++i) {
            const GameObject* child = t->GetChild(i)->GetGameObject();
            if (!child->IsDestroyRequested()) {
                WriteObject(*child, node);
            }
        }
    }

private:
    void WriteComponent(const Component& c, const ComponentType& type, bool isTransform, pugi::xml_node parent)
    {
        pugi::xml_node node = parent.append_child(type.Name().c_str());
        // The parser does not treat "enabled" as a flag on a transform, so it is not written
        // there.
        if (!isTransform && !c.IsEnabled()) {
            node.append_attribute("enabled").set_value("false");
        }
        for (const auto& field : type.Fields()) {
            // A field that gives no text gets no attribute; an empty text still gets one.
            if (auto text = field->Write(c, m_context)) {
                node.append_attribute(field->Name().c_str()).set_value(text->c_str());
            }
        }
    }

    FieldContext m_context;
    const ComponentRegistry& m_registry;
};

} // namespace

std::string WriteTemplate(const GameObject& root, const ComponentRegistry& registry)
{
    pugi::xml_document doc;
    // With its own declaration node the document is saved with the encoding named, and pugixml
    // adds no default declaration.
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
    Writer(root, registry).WriteObject(root, doc);
    std::ostringstream out;
    doc.save(out, "    ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace engine
