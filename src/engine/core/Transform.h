#pragma once

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Placement of an object: local position, Euler rotation in degrees and scale (negative and non-uniform
// allowed) relative to its parent, and the ordered children, which it owns.
class Transform : public Component
{
public:
    Transform();
    ~Transform() override;

    Vector3 GetLocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p);
    Vector3 GetLocalEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vector3 degrees);
    Quaternion GetLocalRotation() const { return Quaternion::Euler(m_localEuler); }
    void SetLocalRotation(Quaternion q) { SetLocalEulerAngles(q.EulerAngles()); }
    Vector3 GetLocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion world);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the chain, ignoring rotation.
    Vector3 GetLossyScale() const;

    Matrix4x4 GetLocalToWorldMatrix() const;
    Matrix4x4 GetWorldToLocalMatrix() const { return GetLocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return GetLocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return GetWorldToLocalMatrix().MultiplyPoint(world); }
    void Translate(Vector3 delta) { SetLocalPosition(m_localPosition + delta); }

    Transform* GetParent() const { return m_parent; }
    // Moves this object under parent (null: to the root of its scene). With worldPositionStays the world
    // placement is kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* GetRoot() const;

    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names "a/b/c" below this transform.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

protected:
    bool IsTransform() const override { return true; }
    // Copies placement from the transform this one replaces.
    virtual void TakeOver(Transform& old);

private:
    friend class GameObject;
    friend class Scene;

    std::unique_ptr<GameObject> DetachChild(GameObject* child);

    Vector3 m_localPosition;
    Vector3 m_localEuler;
    Vector3 m_localScale{1, 1, 1};
    Transform* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
};

} // namespace engine
