/*
 * Computes world placement from local values by walking up the parent chain, and edits the tree
 * those parents form. World getters recurse to the root on each call and nothing is cached, so a
 * moved parent shows at once and deep trees cost more. World setters convert back through the
 * parent and store local values. An object is owned by its parent's m_children or by the scene's
 * root list, and SetParent moves that ownership together with m_parent; the two must agree.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::SetLocalPosition(Vector3 p)
{
    m_localPosition = p;
}

void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    m_localEuler = degrees;
}

void Transform::SetLocalScale(Vector3 s)
{
    m_localScale = s;
}

Matrix4x4 Transform::GetLocalToWorldMatrix() const
{
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, GetLocalRotation(), m_localScale);
    // The parent's matrix stands on the left, so a point goes through the local placement first
    // and then through the ancestors, nearest first.
    return m_parent != nullptr ? m_parent->GetLocalToWorldMatrix() * local : local;
}

Vector3 Transform::GetPosition() const
{
    return m_parent != nullptr ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 world)
{
    m_localPosition = m_parent != nullptr ? m_parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::GetRotation() const
{
    Quaternion local = GetLocalRotation();
    return m_parent != nullptr ? m_parent->GetRotation() * local : local;
}

void Transform::SetRotation(Quaternion world)
{
    // World is parent times local, so local is the parent's inverse times world. The order
    // matters, as quaternion products do not commute.
    SetLocalRotation(m_parent != nullptr ? m_parent->GetRotation().Inverse() * world : world);
}

Vector3 Transform::GetLossyScale() const
{
    return m_parent != nullptr ? Vector3::Scale(m_parent->GetLossyScale(), m_localScale) : m_localScale;
}

Transform* Transform::GetRoot() const
{
    const Transform* t = this;
    while (t->m_parent != nullptr) {
        t = t->m_parent;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    // The walk starts at this transform, so it counts as its own child; SetParent relies on that
    // to refuse an object as its own parent. A null ancestor gives false.
    for (const Transform* t = this; t != nullptr; t = t->m_parent) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= GetChildCount()) {
        return nullptr;
    }
    return m_children[static_cast<size_t>(index)]->GetTransform();
}

Transform* Transform::Find(std::string_view path) const
{
    // Each round takes one name off the path: "a/b" looks for a, then for b among a's children.
    // The first child with a matching name is taken, and a later namesake is not tried if the rest
    // of the path then fails. An empty path returns this transform.
    const Transform* t = this;
    while (!path.empty() && t != nullptr) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& child : t->m_children) {
            if (child->GetName() == name) {
                next = child->GetTransform();
                break;
            }
        }
        t = next;
    }
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    GameObject* go = GetGameObject();
    if (parent == m_parent) {
        return;
    }
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error("SetParent: an object cannot become a child of itself or of its descendants: " + go->GetName());
        return;
    }
    // World values are read while the old parent is still attached. The scene is read before the
    // detach too, since DetachRoot clears the object's m_scene.
    Vector3 worldPos = GetPosition();
    Quaternion worldRot = GetRotation();
    Vector3 worldScale = GetLossyScale();
    Scene* scene = go->GetScene();

    std::unique_ptr<GameObject> owned = m_parent != nullptr ? m_parent->DetachChild(go) : scene->DetachRoot(go);
    if (!owned) {
        return;
    }
    // Set before the world setters below, which convert through m_parent.
    m_parent = parent;
    if (parent != nullptr) {
        parent->m_children.push_back(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent != nullptr ? parent->GetLossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Where the parent's scale
        // is 0 there is nothing to divide by, and the old world scale is stored as it is.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    go->RefreshActiveInHierarchy();
}

// Hands ownership to the caller and closes the gap in the list, or returns null for an object that
// is not a direct child. The child's own m_parent is left alone; SetParent updates it next.
std::unique_ptr<GameObject> Transform::DetachChild(GameObject* child)
{
    auto it = std::find_if(m_children.begin(), m_children.end(), [child](auto& c) { return c.get() == child; });
    if (it == m_children.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_children.erase(it);
    return owned;
}

int Transform::GetSiblingIndex() const
{
    GameObject* go = GetGameObject();
    if (m_parent != nullptr) {
        auto& list = m_parent->m_children;
        auto it = std::find_if(list.begin(), list.end(), [go](auto& c) { return c.get() == go; });
        return static_cast<int>(it - list.begin());
    }
    Scene* scene = go->GetScene();
    // Null slots left by a clearing pass would count as siblings, so they go first.
    scene->CompactRoots();
    auto& roots = scene->m_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [go](auto& c) { return c.get() == go; });
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index)
{
    GameObject* go = GetGameObject();
    if (m_parent == nullptr) {
        go->GetScene()->CompactRoots();
    }
    auto& list = m_parent != nullptr ? m_parent->m_children : go->GetScene()->m_roots;
    auto it = std::find_if(list.begin(), list.end(), [go](auto& c) { return c.get() == go; });
    if (it == list.end()) {
        return;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    // Clamped after the removal, so index means the final position: in A, B, C, moving A to 1
    // first leaves B, C and then gives B, A, C. A negative index goes to the front, one too large
    // to the end.
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
}

void Transform::SetAsLastSibling()
{
    // A number larger than a real list gets; the clamp in SetSiblingIndex turns it into the end.
    SetSiblingIndex(1 << 30);
}

void Transform::TakeOver(Transform& old)
{
    m_localPosition = old.m_localPosition;
    m_localEuler = old.m_localEuler;
    m_localScale = old.m_localScale;
    m_parent = old.m_parent;
    m_children = std::move(old.m_children);
    // The children still point at the old transform, which no longer owns them, so their upward
    // links are redirected to this one.
    for (auto& child : m_children) {
        child->GetTransform()->m_parent = this;
    }
}

} // namespace engine
