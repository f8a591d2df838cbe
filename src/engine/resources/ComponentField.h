#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/Asset.h"
#include "engine/resources/AssetKind.h"
#include "engine/resources/FieldText.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Resources;

enum class FieldKind
{
    Value,     // numbers, flags, text, vectors, colours, enumerations
    Reference, // Ref<GameObject> or Ref<SomeComponent>: a path from the template's root
    Asset,     // a sprite, texture, text, clip or template: a resource path
};

// Where reference and asset fields find what their text names: references are paths from a root object ("" or
// "." for the root itself, "Panel/Button" below it), assets are resource paths.
class FieldContext
{
public:
    explicit FieldContext(GameObject* root, Resources* resources = nullptr) : m_root(root), m_resources(resources) {}

    GameObject* Root() const { return m_root; }
    // The object a path names, or null when it finds nothing (an empty segment finds nothing).
    GameObject* Find(std::string_view path) const;
    // The path of an object in the root's tree ("." for the root); nullopt for one outside it.
    std::optional<std::string> PathOf(const GameObject* object) const;
    // Through the given resources, else the application's; null for an empty path.
    std::shared_ptr<Asset> LoadAsset(std::string_view path, AssetKind kind) const;

private:
    GameObject* m_root;
    Resources* m_resources;
};

// Copied objects and components, by their originals: references into a copied tree are remapped through it.
using ObjectMap = std::unordered_map<const Object*, Object*>;

// The registered name of a component type, else its C++ name, for messages.
std::string ComponentTypeName(const std::type_info& type);

// One field of a registered component: its name in templates, and how it reads, writes and copies. The same
// descriptor sets fields from template text, writes a live object back to text, and copies a live object.
class FieldDescriptor
{
public:
    FieldDescriptor(std::string name, FieldKind kind) : m_name(std::move(name)), m_kind(kind) {}
    virtual ~FieldDescriptor() = default;

    const std::string& Name() const { return m_name; }
    FieldKind Kind() const { return m_kind; }
    // "int", "Vector3", "Ref<Button>", "Sprite"... Asked when needed, so a type registered later shows by name.
    virtual std::string TypeName() const = 0;

    // Throws FieldError when the text is not a value of the field's type. References and assets are checked where
    // they resolve, so this accepts any text for them.
    virtual void Check(std::string_view text) const = 0;
    // Sets the field from its text; throws FieldError for bad text or a reference that finds nothing.
    virtual void Read(Component& component, std::string_view text, const FieldContext& context) const = 0;
    // The field's text, or nullopt when it cannot be written: a null or outside reference, an asset made in code.
    virtual std::optional<std::string> Write(const Component& component, const FieldContext& context) const = 0;
    // Copies the field between two components of the same type, mapping references through `copies`.
    virtual void Copy(const Component& from, Component& to, const ObjectMap& copies) const = 0;

private:
    std::string m_name;
    FieldKind m_kind;
};

using FieldList = std::vector<std::shared_ptr<const FieldDescriptor>>;

// How a field type reads and writes its text; specialised below for every type a field may have.
template <class V> struct FieldTraits;

template <class V>
concept IntegerValue = std::is_integral_v<V> && !std::is_same_v<V, bool>;
template <class V>
concept EnumValue = std::is_enum_v<V>;

template <IntegerValue V> struct FieldTraits<V>
{
    static constexpr FieldKind kKind = FieldKind::Value;
    static std::string TypeName() { return "int"; }
    static V Parse(std::string_view text, const FieldContext*) { return FieldText::ParseInteger<V>(text); }
    static std::optional<std::string> Format(const V& v, const FieldContext&) { return FieldText::FormatInteger(v); }
};

template <EnumValue V> struct FieldTraits<V>
{
    using Int = std::underlying_type_t<V>;
    static constexpr FieldKind kKind = FieldKind::Value;
    static std::string TypeName() { return "enum"; }
    static V Parse(std::string_view text, const FieldContext*)
    {
        return static_cast<V>(FieldText::ParseInteger<Int>(text));
    }
    static std::optional<std::string> Format(const V& v, const FieldContext&)
    {
        return FieldText::FormatInteger(static_cast<Int>(v));
    }
};

// The plain value types, each with its parser and writer from FieldText.
template <class V, auto ParseFn, const char* Name> struct PlainFieldTraits
{
    static constexpr FieldKind kKind = FieldKind::Value;
    static std::string TypeName() { return Name; }
    static V Parse(std::string_view text, const FieldContext*) { return ParseFn(text); }
    static std::optional<std::string> Format(const V& v, const FieldContext&) { return FieldText::Format(v); }
};

namespace FieldTypeNames {
inline constexpr char kBool[] = "bool";
inline constexpr char kFloat[] = "float";
inline constexpr char kDouble[] = "double";
inline constexpr char kVector2[] = "Vector2";
inline constexpr char kVector3[] = "Vector3";
inline constexpr char kColor[] = "Color";
} // namespace FieldTypeNames

template <> struct FieldTraits<bool> : PlainFieldTraits<bool, FieldText::ParseBool, FieldTypeNames::kBool>
{
};
template <> struct FieldTraits<float> : PlainFieldTraits<float, FieldText::ParseFloat, FieldTypeNames::kFloat>
{
};
template <> struct FieldTraits<double> : PlainFieldTraits<double, FieldText::ParseDouble, FieldTypeNames::kDouble>
{
};
template <> struct FieldTraits<Vector2> : PlainFieldTraits<Vector2, FieldText::ParseVector2, FieldTypeNames::kVector2>
{
};
template <> struct FieldTraits<Vector3> : PlainFieldTraits<Vector3, FieldText::ParseVector3, FieldTypeNames::kVector3>
{
};
template <> struct FieldTraits<Color> : PlainFieldTraits<Color, FieldText::ParseColor, FieldTypeNames::kColor>
{
};

template <> struct FieldTraits<std::string>
{
    static constexpr FieldKind kKind = FieldKind::Value;
    static std::string TypeName() { return "string"; }
    static std::string Parse(std::string_view text, const FieldContext*) { return std::string(text); }
    static std::optional<std::string> Format(const std::string& v, const FieldContext&) { return v; }
};

// A reference to an object or to a component of an object, named by its path from the root.
template <class T> struct FieldTraits<Ref<T>>
{
    static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>,
                  "reference fields hold Ref<GameObject> or Ref<SomeComponent>");
    static constexpr FieldKind kKind = FieldKind::Reference;
    static std::string TypeName()
    {
        if constexpr (std::is_same_v<T, GameObject>) {
            return "Ref<GameObject>";
        } else {
            return "Ref<" + ComponentTypeName(typeid(T)) + ">";
        }
    }
    static Ref<T> Parse(std::string_view text, const FieldContext* context)
    {
        if (context == nullptr) {
            return {};
        }
        GameObject* target = context->Find(text);
        if (target == nullptr) {
            throw FieldError("no object \"" + std::string(text) + "\" in the template");
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            return Ref<T>(target);
        } else {
            T* component = target->GetComponent<T>();
            if (component == nullptr) {
                throw FieldError("no " + ComponentTypeName(typeid(T)) + " on \"" + std::string(text) + "\"");
            }
            return Ref<T>(component);
        }
    }
    static std::optional<std::string> Format(const Ref<T>& v, const FieldContext& context)
    {
        T* target = v.Get();
        if (target == nullptr) {
            return std::nullopt;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            return context.PathOf(target);
        } else {
            return context.PathOf(target->GetGameObject());
        }
    }
    static Ref<T> Remap(const Ref<T>& v, const ObjectMap& copies)
    {
        auto it = copies.find(v.Get());
        return it == copies.end() ? v : Ref<T>(static_cast<T*>(it->second));
    }
};

// An asset named by its resource path; an empty text is no asset.
template <class A> struct FieldTraits<std::shared_ptr<A>>
{
    static constexpr FieldKind kKind = FieldKind::Asset;
    static std::string TypeName() { return std::string(AssetKindName(AssetKindOf<A>())); }
    static std::shared_ptr<A> Parse(std::string_view text, const FieldContext* context)
    {
        if (context == nullptr) {
            return nullptr;
        }
        return std::static_pointer_cast<A>(context->LoadAsset(text, AssetKindOf<A>()));
    }
    static std::optional<std::string> Format(const std::shared_ptr<A>& v, const FieldContext&)
    {
        if (v == nullptr) {
            return std::string();
        }
        const std::string& path = static_cast<const Asset&>(*v).GetResourcePath();
        return path.empty() ? std::nullopt : std::optional<std::string>(path);
    }
};

// Reads and writes a member directly.
template <class Owner, class V> struct MemberAccess
{
    V Owner::*member;
    V Get(const Owner& o) const { return o.*member; }
    void Set(Owner& o, V v) const { o.*member = std::move(v); }
};

// Reads and writes through a getter and a setter, so the setter's side effects happen.
template <class Owner, class V, class Getter, class Setter> struct PropertyAccess
{
    Getter getter;
    Setter setter;
    V Get(const Owner& o) const { return (o.*getter)(); }
    void Set(Owner& o, V v) const { (o.*setter)(std::move(v)); }
};

template <class Owner, class V, class Access> class TypedField final : public FieldDescriptor
{
public:
    using Traits = FieldTraits<V>;

    TypedField(std::string name, Access access) : FieldDescriptor(std::move(name), Traits::kKind), m_access(access) {}

    std::string TypeName() const override { return Traits::TypeName(); }

    void Check(std::string_view text) const override
    {
        if constexpr (Traits::kKind == FieldKind::Value) {
            (void)Traits::Parse(text, nullptr);
        }
    }

    void Read(Component& component, std::string_view text, const FieldContext& context) const override
    {
        m_access.Set(Own(component), Traits::Parse(text, &context));
    }

    std::optional<std::string> Write(const Component& component, const FieldContext& context) const override
    {
        return Traits::Format(m_access.Get(Own(component)), context);
    }

    void Copy(const Component& from, Component& to, const ObjectMap& copies) const override
    {
        if constexpr (Traits::kKind == FieldKind::Reference) {
            m_access.Set(Own(to), Traits::Remap(m_access.Get(Own(from)), copies));
        } else {
            m_access.Set(Own(to), m_access.Get(Own(from)));
        }
    }

private:
    template <class C> auto& Own(C& component) const
    {
        using O = std::conditional_t<std::is_const_v<C>, const Owner, Owner>;
        auto* owner = dynamic_cast<O*>(&component);
        if (owner == nullptr) {
            throw FieldError("field \"" + Name() + "\" belongs to " + ComponentTypeName(typeid(Owner)) + ", not to " +
                             ComponentTypeName(typeid(component)));
        }
        return *owner;
    }

    Access m_access;
};

// A field over a data member: Field("m_level", &MagicItemBase::m_level). The member's type picks the text form.
template <class Owner, class V> std::shared_ptr<const FieldDescriptor> Field(std::string name, V Owner::*member)
{
    static_assert(std::is_base_of_v<Component, Owner>, "fields belong to components");
    return std::make_shared<TypedField<Owner, V, MemberAccess<Owner, V>>>(std::move(name),
                                                                          MemberAccess<Owner, V>{member});
}

// A field over a getter and a setter: Property("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor).
template <class Owner, class G, class S>
std::shared_ptr<const FieldDescriptor> Property(std::string name, G (Owner::*getter)() const, void (Owner::*setter)(S))
{
    static_assert(std::is_base_of_v<Component, Owner>, "fields belong to components");
    using V = std::remove_cvref_t<G>;
    static_assert(std::is_same_v<V, std::remove_cvref_t<S>>, "the getter and the setter take the same type");
    using Access = PropertyAccess<Owner, V, G (Owner::*)() const, void (Owner::*)(S)>;
    return std::make_shared<TypedField<Owner, V, Access>>(std::move(name), Access{getter, setter});
}

} // namespace engine
