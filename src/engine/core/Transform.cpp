/*
 * Keeps local values as the source and derives world poses from them lazily. Setters change a
 * local value and call Moved, which marks this transform and those below as stale; the next read
 * of a world value refreshes the parents first, then this one. World setters convert into the
 * parent's space before storing, and reparenting does the same with the pose taken beforehand.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::Moved() {
    // Stopping here is sound only while nothing below a stale transform is fresh. Any code that
    // changes a local value or the parent link must therefore call Moved, or children keep an old
    // pose.
    if (worldStale_) return;
    worldStale_ = true;
    for (Transform* child : children_)
        child->Moved();
}

// The same sums as walking up the parents each time, so a kept pose is the one that walk gives.
void Transform::Refresh_World() const {
    const Matrix4 local = math::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // World() refreshes the parent if needed, so this recurses up to the nearest fresh
        // ancestor.
        const WorldPose& above = parent_->World();
        world_.matrix = above.matrix * local;
        world_.position = Vector3(above.matrix * Vector4(localPosition_, 1.0f));
        world_.rotation = glm::normalize(above.rotation * localRotation_);
        world_.scale = above.scale * localScale_;
    } else {
        world_.matrix = local;
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    worldStale_ = false;
}

void Transform::SetPosition(const Vector3& world) {
    // With a parent at x = 5, unrotated and scaled by 2, world x = 9 is stored as local x = 2.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Moved();
}

void Transform::SetRotation(const Quaternion& world) {
    localRotation_ =
        parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
    Moved();
}

void Transform::SetPositionAndRotation(const Vector3& world, const Quaternion& rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

Matrix4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    const Vector3 direction = worldPoint - position();
    // A target at this very position gives no direction, so the rotation is left as it is.
    if (glm::length(direction) < math::kEpsilon) return;
    SetRotation(math::LookRotation(direction, up));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Must be read before the links change; afterwards these getters would answer from the new
    // parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    Moved();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        // Divides axis by axis: world scale 2 under a parent of scale 4 becomes local 0.5.
        localScale_ = worldScale / glm::max(parentScale, Vector3(math::kEpsilon));
        Moved();
    }
    GameObject* object = gameObject();
    // Activity follows the parent, so it is worked out again after a move; a root counts as having
    // an active parent.
    if (object && object->scene())
        object->scene()->RefreshActive(*object, !parent_ || parent_->gameObject()->activeInHierarchy());
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed branch does not end the search: for "A/B" with two children named A, the second
        // is tried if the first has no B.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform itself, so a transform counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.insert(parent_->children_.begin(), this);
}

}  // namespace engine
