/*
 * Resolves the text of reference and asset fields against a root object and a resource store. Find
 * walks down the transform tree by child names, and PathOf walks up through the parents to produce
 * the text Find reads.
 */
#include "engine/resources/ComponentField.h"

#include "engine/core/Transform.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"

#include <vector>

namespace engine {

GameObject* FieldContext::Find(std::string_view path) const
{
    if (m_root == nullptr) {
        return nullptr;
    }
    if (path.empty() || path == ".") {
        return m_root;
    }
    Transform* t = m_root->GetTransform();
    while (t != nullptr) {
        // One path segment per turn: "Panel/Button" looks for "Panel" among the root's children,
        // then "Button" among that child's. The first sibling with a matching name wins.
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        Transform* next = nullptr;
        for (int i = 0; !name.empty() && i < t->GetChildCount(); ++i) {
            if (t->GetChild(i)->GetGameObject()->GetName() == name) {
                next = t->GetChild(i);
                break;
            }
        }
        // A missing or empty segment leaves null here, which ends the search; "Panel/" therefore
        // finds nothing.
        t = next;
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return t != nullptr ? t->GetGameObject() : nullptr;
}

std::optional<std::string> FieldContext::PathOf(const GameObject* object) const
{
    if (object == nullptr || m_root == nullptr) {
        return std::nullopt;
    }
    std::vector<const std::string*> names;
    const Transform* rootTransform = m_root->GetTransform();
    for (const Transform* t = object->GetTransform(); t != rootTransform; t = t->GetParent()) {
        // Running out of parents before meeting the root means the object is outside its tree.
        if (t == nullptr) {
            return std::nullopt;
        }
        names.push_back(&t->GetGameObject()->GetName());
    }
    if (names.empty()) {
        return std::string(".");
    }
    std::string path;
    // The names were gathered from the object upwards, so they are joined in reverse.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += **it;
    }
    return path;
}

std::shared_ptr<Asset> FieldContext::LoadAsset(std::string_view path, AssetKind kind) const
{
    if (path.empty()) {
        return nullptr;
    }
    Resources& resources = m_resources != nullptr ? *m_resources : Resources::Get();
    return resources.Load(path, kind);
}

} // namespace engine
