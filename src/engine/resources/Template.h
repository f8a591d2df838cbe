#pragma once

// Template files (".prefab.xml" in the content folder) describe a tree of objects to build:
//
//     <?xml version="1.0" encoding="utf-8"?>
//     <GameObject name="MessageBox" layer="5">
//         <Transform position="0,40,0" rotation="0,0,0" scale="1,1,1"/>
//         <MessageBox m_message="Body/Text" m_buttonOK="Buttons/OK" m_self="." m_fadeTime="0.5"/>
//         <GameObject name="Body">
//             <GameObject name="Text"/>
//         </GameObject>
//         <GameObject name="Buttons" active="false">
//             <GameObject name="OK">
//                 <Image sprite="Shape/UI/Button" color="#FFFFFFFF" enabled="false"/>
//             </GameObject>
//         </GameObject>
//     </GameObject>
//
// - The document element is one GameObject. A GameObject element has the attributes "name" (the root's default is
//   the template's name, a child's "GameObject"), "active" (default true) and "layer" (default 0), and holds at
//   most one transform element, any number of component elements, and child GameObject elements, in any order.
//   Objects keep the active flags the template gives them.
// - The transform element is "Transform" (local "position", "rotation" in Euler degrees, "scale") or a registered
//   derived transform; without one an object has the identity transform.
// - A component element is named by its registered type name (ComponentRegistry). Its attributes set registered
//   fields, in the text forms of FieldText.h; "enabled" sets the component's enabled flag. A reference field names
//   an object by its path from the template's root: "" or "." is the root, "Panel/Button" its child "Panel"'s child
//   "Button" (the first of that name). A Ref to a component takes that object's first component of the type. An
//   asset field names a resource path ("Shape/UI/Button"); an empty text is no asset, and a missing resource is
//   null with the resource log line.
// - An unknown element, component or attribute, a value that is not of its field's type, or a reference path that
//   finds nothing is a TemplateError naming the file, the line and the element. Comments are allowed; text is not.

#include "engine/resources/Asset.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourceError.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class TemplateError : public ResourceError
{
public:
    using ResourceError::ResourceError;
};

// A parsed template file: checked against the registry when it is read, built by Instantiate (Instantiate.h).
class Template : public Asset
{
public:
    struct FieldSetting
    {
        const FieldDescriptor* field;
        std::string text;
        std::string place; // "file:line: <Element attribute> in \"Root/Child\"", for errors
    };

    struct ComponentNode
    {
        std::shared_ptr<const ComponentType> type;
        std::vector<FieldSetting> fields;
        bool enabled = true;
        std::string place; // "file:line: <Element> in \"Root/Child\"", for errors
    };

    struct ObjectNode
    {
        std::string name;
        bool active = true;
        int layer = 0;
        std::shared_ptr<const ComponentType> transformType; // null: the plain Transform
        std::vector<ComponentNode> components;              // the transform element first, when there is one
        std::vector<ObjectNode> children;
    };

    // Reads template text; `fileName` names it in errors and gives the default root name. Throws TemplateError.
    static std::shared_ptr<Template> Parse(std::string_view xml, const std::string& fileName,
                                           const ComponentRegistry& registry = ComponentRegistry::Global());

    Template(std::string fileName, ObjectNode root);

    const std::string& GetFileName() const { return m_fileName; }
    const ObjectNode& GetRoot() const { return m_root; }

protected:
    void Release() override;

private:
    std::string m_fileName;
    ObjectNode m_root;
};

// The template text of a live object and its descendants: every registered component with every field that can be
// written (references inside the tree as paths, assets by resource path). Unregistered components are left out
// with a warning. Reading the text back builds an equal tree.
std::string WriteTemplate(const GameObject& root, const ComponentRegistry& registry = ComponentRegistry::Global());

} // namespace engine
