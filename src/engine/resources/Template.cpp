/*
 * Turns template text into a checked tree of plain nodes from which objects can be built later.
 * The parser walks the XML recursively: an object element becomes a node, a component element is
 * looked up in the registry, and its attributes are checked against that type's fields but kept as
 * text. Reference paths are gathered on the way and looked up once the whole tree exists. A failed
 * check throws a TemplateError, so Parse gives a complete Template or none.
 */
#include "engine/resources/Template.h"

#include "engine/core/FalseWarnings.h"
#include "engine/core/Transform.h"
#include "engine/resources/FieldText.h"
#include "engine/resources/ResourcePath.h"
#include "engine/ui/TextTools.h"

#include <pugixml.hpp>
#include <typeindex>

namespace engine {

namespace {

constexpr std::string_view kObjectElement = "GameObject";
// Deeper trees are refused: building and tearing them down recurses once per level.
constexpr int kMaxDepth = 200;

// The template's name from its file name: "Prefabs/UI/Panel.prefab.xml" gives "Panel".
std::string NameFromFile(const std::string& fileName)
{
    std::string_view last = ResourcePath::LastSegment(fileName);
    auto cls = ResourcePath::Classify(last);
    // When Classify gives no result, the whole last segment serves as the name.
    return std::string(cls ? cls->name : last);
}

bool IsBlankText(std::string_view text)
{
    return TextTools::TrimXmlSpace(text).empty();
}

// Finds a node by a reference path with the rules the instantiated tree follows (FieldContext::Find).
const Template::ObjectNode* FindNode(const Template::ObjectNode& root, std::string_view path)
{
    if (path.empty() || path == ".") {
        return &root;
    }
    const Template::ObjectNode* node = &root;
    while (node != nullptr) {
        // Each round takes one segment and steps down to the first child of that name.
        // "Panel/Button" gives "Panel", leaves "Button", and stops after that segment as no slash
        // is left. An empty segment matches no child, so "Panel/" and "Panel//Button" both find
        // nothing.
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Template::ObjectNode* next = nullptr;
        if (!name.empty()) {
            for (auto& child : node->children) {
                if (child.name == name) {
                    next = &child;
                    break;
                }
            }
        }
        node = next;
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return node;
}

// Holds the state of one parse: Run fills m_references while it builds the tree, so a parser
// serves for one Run. The text and the registry are not copied and must outlive it.
class Parser
{
public:
    Parser(std::string_view text, const std::string& fileName, const ComponentRegistry& registry)
        : m_text(text), m_places(fileName, text), m_registry(registry)
    {}

    Template::ObjectNode Run()
    {
        pugi::xml_document doc;
        pugi::xml_parse_result parsed = doc.load_buffer(m_text.data(), m_text.size());
        if (!parsed) {
            throw TemplateError(m_places.At(parsed.offset) + ": " + parsed.description());
        }
        pugi::xml_node root;
        for (pugi::xml_node n : doc.children()) {
            if (n.type() == pugi::node_element) {
                if (root) {
                    throw TemplateError(Place(n, "") + ": a template has one root GameObject");
                }
                root = n;
            } else {
                CheckNotText(n, "");
            }
        }
        // A null root has an empty name and so fails this test as well.
        if (std::string_view(root.name()) != kObjectElement) {
            throw TemplateError(Place(root, "") + ": the root element must be a GameObject");
        }
        Template::ObjectNode tree = ParseObject(root, "", NameFromFile(m_places.FileName()), 1);
        // References wait until here because a path may name an object further down the file: a
        // component on the root can refer to "Body/Text" before the "Body" element has been read.
        for (auto& ref : m_references) {
            if (FindNode(tree, ref.path) == nullptr) {
                throw TemplateError(ref.place + ": no object \"" + ref.path + "\" in the template");
            }
        }
        return tree;
    }

private:
    struct PendingReference
    {
        std::string path;
        std::string place;
    };

    // Building the place's text trips GCC's false -Wrestrict (see FalseWarnings.h).
    TIANXIA_QUIET_FALSE_RESTRICT_BEGIN
    std::string Place(pugi::xml_node n, const std::string& objectPath, std::string_view attribute = {}) const
    {
        std::string place = m_places.At(n.offset_debug()) + ": <" + n.name();
        if (!attribute.empty()) {
            place += " " + std::string(attribute);
        }
        place += ">";
        if (!objectPath.empty()) {
            place += " in \"" + objectPath + "\"";
        }
        return place;
    }
    TIANXIA_QUIET_FALSE_RESTRICT_END

    void CheckNotText(pugi::xml_node n, const std::string& objectPath) const
    {
        // Blank text passes, so indentation between elements is no error, and neither are nodes of
        // other kinds such as comments.
        if ((n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) && !IsBlankText(n.value())) {
            throw TemplateError(m_places.At(n.offset_debug()) + ": text \"" +
                                std::string(TextTools::TrimXmlSpace(n.value())) + "\" in \"" + objectPath +
                                "\"; templates hold elements only");
        }
    }

    // Builds the node for one element and, through recursion, those below it. The path made here
    // serves error messages and starts with the root's own name, as in "MessageBox/Body/Text",
    // while a reference to the same object leaves the root out: "Body/Text".
    Template::ObjectNode ParseObject(pugi::xml_node element, const std::string& parentPath,
                                     const std::string& defaultName, int depth)
    {
        // The root counts as level 1, so 200 levels are accepted and an object on level 201 is
        // refused before its children are read.
        if (depth > kMaxDepth) {
            throw TemplateError(Place(element, parentPath) + ": objects nested more than " + std::to_string(kMaxDepth) +
                                " deep");
        }
        Template::ObjectNode node;
        node.name = defaultName;
        // The name first, so that errors in the other attributes can name the object.
        if (pugi::xml_attribute a = element.attribute("name")) {
            // An attribute that is present but empty replaces the default too. A child named this
            // way cannot be reached by a reference path, since FindNode skips empty segments.
            node.name = a.value();
        }
        std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        for (pugi::xml_attribute a : element.attributes()) {
            std::string_view name = a.name();
            try {
                if (name == "name") {
                    continue;
                } else if (name == "active") {
                    node.active = FieldText::ParseBool(a.value());
                } else if (name == "layer") {
                    node.layer = FieldText::ParseInteger<int>(a.value());
                } else {
                    throw FieldError("unknown attribute; a GameObject has name, active and layer");
                }
            } catch (const FieldError& e) {
                throw TemplateError(Place(element, path, name) + ": " + e.what());
            }
        }
        bool haveTransform = false;
        for (pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) {
                CheckNotText(child, path);
                continue;
            }
            std::string_view elementName = child.name();
            if (elementName == kObjectElement) {
                node.children.push_back(ParseObject(child, path, std::string(kObjectElement), depth + 1));
                continue;
            }
            auto type = m_registry.Find(elementName);
            if (type == nullptr) {
                throw TemplateError(Place(child, path) + ": unknown component \"" + std::string(elementName) + "\"");
            }
            // A registered base type is found by name like the others, so it has to be refused
            // separately.
            if (!type->CanCreate()) {
                throw TemplateError(Place(child, path) + ": " + type->Name() +
                                    " is registered as a base and cannot be created");
            }
            Template::ComponentNode component = ParseComponent(child, type, path);
            if (type->IsTransform()) {
                if (haveTransform) {
                    throw TemplateError(Place(child, path) + ": a second transform on one object");
                }
                haveTransform = true;
                // The plain Transform leaves transformType null; it is set for derived types
                // alone.
                if (type->Type() != std::type_index(typeid(Transform))) {
                    node.transformType = type;
                }
                // The transform goes to the front wherever its element stands, which keeps the
                // order ObjectNode promises. The other components follow in file order: Image,
                // Transform, MessageBox is stored as Transform, Image, MessageBox.
                node.components.insert(node.components.begin(), std::move(component));
            } else {
                node.components.push_back(std::move(component));
            }
        }
        return node;
    }

    // Fills in one component from its attributes. The values stay text after the check, each with
    // its own place, so that an error found when the field is set later can still point to the
    // file.
    Template::ComponentNode ParseComponent(pugi::xml_node element, std::shared_ptr<const ComponentType> type,
                                           const std::string& path)
    {
        Template::ComponentNode component;
        component.place = Place(element, path);
        for (pugi::xml_attribute a : element.attributes()) {
            std::string_view name = a.name();
            try {
                // A transform has no enabled flag here, so on a transform the name goes on to the
                // field lookup and is refused unless the type registers such a field.
                if (name == "enabled" && !type->IsTransform()) {
                    component.enabled = FieldText::ParseBool(a.value());
                    continue;
                }
                const FieldDescriptor* field = type->FindField(name);
                if (field == nullptr) {
                    throw FieldError("unknown attribute; " + type->Name() + " has no field \"" + std::string(name) +
                                     "\"");
                }
                // Checking before anything is stored makes a value of the wrong form fail now,
                // with its place, instead of when an object is built.
                field->Check(a.value());
                std::string place = Place(element, path, name);
                if (field->Kind() == FieldKind::Reference) {
                    // The place is copied here because the next push_back moves it away.
                    m_references.push_back({a.value(), place});
                }
                component.fields.push_back({field, a.value(), std::move(place)});
            } catch (const FieldError& e) {
                throw TemplateError(Place(element, path, name) + ": " + e.what());
            }
        }
        // The type is moved last, as the loop above still reads it.
        component.type = std::move(type);
        return component;
    }

    std::string_view m_text;
    TextPlaces m_places;
    const ComponentRegistry& m_registry;
    std::vector<PendingReference> m_references;
};

} // namespace

// The base class is initialised before the members, so the name is taken from fileName before
// fileName is moved from.
Template::Template(std::string fileName, ObjectNode root)
    : Asset(NameFromFile(fileName)), m_fileName(std::move(fileName)), m_root(std::move(root))
{}

std::shared_ptr<Template> Template::Parse(std::string_view xml, const std::string& fileName,
                                          const ComponentRegistry& registry)
{
    return std::make_shared<Template>(fileName, Parser(xml, fileName, registry).Run());
}

void Template::Release()
{
    // Assigning an empty node frees the whole tree, so references from GetRoot into its components
    // or children no longer hold. The file name stays for messages.
    m_root = ObjectNode{};
}

} // namespace engine
