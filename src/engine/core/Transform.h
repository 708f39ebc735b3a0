#pragma once
// Position, rotation and scale relative to the parent, and the parent/children links.
// World values are worked out on demand from the parents' and then kept until this transform
// or one above it changes: vision, physics and drawing ask each moving object for its pose
// many times a frame, and working it out afresh through every parent was a tenth of a frame.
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
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Moved();
    }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = glm::normalize(q);
        Moved();
    }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Moved();
    }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(math::Euler(e)); }

    Vector3 position() const { return World().position; }
    Quaternion rotation() const { return World().rotation; }
    Vector3 lossyScale() const { return World().scale; }
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    void SetPositionAndRotation(const Vector3& world, const Quaternion& rotation);
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }

    Vector3 forward() const { return rotation() * math::Forward(); }
    Vector3 right() const { return rotation() * math::Right(); }
    Vector3 up() const { return rotation() * math::Up(); }
    void SetForward(const Vector3& direction) { SetRotation(math::LookRotation(direction)); }

    Matrix4 localToWorldMatrix() const { return World().matrix; }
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

    struct WorldPose {
        Matrix4 matrix{1.0f};
        Vector3 position{0.0f};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1.0f};
    };
    // Every transform below one that is out of date is out of date too (a pose is only worked
    // out after its parent's), so marking stops at the first one already marked.
    void Moved();
    const WorldPose& World() const {
        if (worldStale_) Refresh_World();
        return world_;
    }
    void Refresh_World() const;
    mutable WorldPose world_;
    mutable bool worldStale_ = true;
};

}  // namespace engine
