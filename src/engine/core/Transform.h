#pragma once
// Position, rotation and scale relative to the parent, and the parent/children links.
// World values are derived on demand by walking up the parents; levels are shallow, so
// that is cheaper than keeping caches coherent.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform final : public ComponentOf<Transform> {
  public:
    Transform() = default;
    // A copied transform keeps its local values; the hierarchy links are rebuilt by the copier.
    Transform(const Transform& other)
        : ComponentOf<Transform>(other),
          localPosition_(other.localPosition_),
          localRotation_(other.localRotation_),
          localScale_(other.localScale_) {}

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    void SetLocalRotation(const Quaternion& q) { localRotation_ = glm::normalize(q); }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(math::Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    void SetPositionAndRotation(const Vector3& world, const Quaternion& rotation);
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }

    Vector3 forward() const { return rotation() * math::Forward(); }
    Vector3 right() const { return rotation() * math::Right(); }
    Vector3 up() const { return rotation() * math::Up(); }
    void SetForward(const Vector3& direction) { SetRotation(math::LookRotation(direction)); }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localRotation_ * math::Euler(eulerDegrees)); }
    void LookAt(const Vector3& worldPoint, const Vector3& up = math::Up());

    Transform* parent() const { return parent_; }
    // Keeps the world pose when worldPositionStays, else keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    // Direct child by name, or a path "A/B" of names.
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

  protected:
    bool WantsFrameCalls() const override { return false; }

  private:
    friend class GameObject;
    friend class Scene;

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
