/*
 * Wraps a Bullet dynamics world behind handles checked by generation, and answers ray and sphere
 * queries from its own grid. Records live in slot pools, and each Bullet object in the world
 * carries its collider's slot as user index, which leads the pair filters back to the record.
 * Moved colliders are queued and their bounds refreshed together before the next step or query. A
 * step filters pairs, simulates, gathers touching pairs and lets the tracker turn them into
 * events. Changing a collider's body follows a fixed order: out of the world, change, back in.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/QueryGrid.h"
#include "engine/physics/RayFan.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/SlotPool.h"

namespace engine {
namespace {

// Stands for no body in a collider record and for no collider in a body record.
constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;
// A contact point this close counts as touching, like a contact offset: a body pressed against a
// wall is pushed back to about zero distance by the solver and would otherwise flicker in and out.
constexpr float kTouchTolerance = 0.01f;
// Queries walk the level in cells of the game's grid.
constexpr float kQueryCellSize = 5.0f;
// An unlimited ray still ends somewhere; nothing in a level lies this far away.
constexpr float kLongestRay = 1.0e5f;
// Lower limit for radii and half extents, so a scale of zero gives a very thin shape and not a
// degenerate one.
constexpr float kSmallestExtent = 1.0e-3f;
constexpr float kBoxMargin = 0.04f;

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
// The glm constructor takes w first while Bullet's takes it last; passing the parts in the same
// order would scramble the rotation.
glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// Bullet places a collision object at its shape's centre; the owner's pose is that minus the offset.
btTransform ShapeTransform(const Pose& owner, const glm::vec3& offset) {
    // The offset is turned with the owner. An owner at (10, 0, 0) turned 90 degrees about Y with
    // offset (1, 0, 0) puts the shape's centre at (10, 0, -1).
    return btTransform(ToBt(owner.rotation), ToBt(owner.position + owner.rotation * offset));
}

// Inverse of ShapeTransform, and right only with the offset the object was placed with, so callers
// that change the offset must read the owner's pose first. The rotation is rebuilt from a matrix
// and may differ from the one set by rounding or by sign.
Pose OwnerPose(const btTransform& shapeTransform, const glm::vec3& offset) {
    const glm::quat rotation = ToGlm(shapeTransform.getRotation());
    return Pose{ToGlm(shapeTransform.getOrigin()) - rotation * offset, rotation};
}

// Bullet's basis columns are the shape's local axes in world space, and glm::mat3 is built from
// columns too, so they carry over one to one.
ShapeFrame FrameOf(const btCollisionObject& object) {
    const btTransform& t = object.getWorldTransform();
    const btMatrix3x3& b = t.getBasis();
    return ShapeFrame{ToGlm(t.getOrigin()),
                      glm::mat3(ToGlm(b.getColumn(0)), ToGlm(b.getColumn(1)), ToGlm(b.getColumn(2)))};
}

// Only the bit pattern matters. Layer 31 becomes a negative int, which still works because the
// filters only use bitwise and and test for zero.
int FilterBits(LayerMask mask) {
    return static_cast<int>(mask);
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeExtent& extent) {
    const float radius = std::max(extent.radius, kSmallestExtent);
    switch (extent.type) {
        case ShapeType::Box: {
            const glm::vec3 half = glm::max(extent.halfExtents, glm::vec3(kSmallestExtent));
            // A plate with a half thickness of 0.01 gets a margin of 0.01, while a box with half
            // extents of 0.5 keeps 0.04.
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet rounds a box's corners by its margin; thin floor plates need a thinner one.
            box->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z})));
            return box;
        }
        case ShapeType::Sphere:
            return std::make_unique<btSphereShape>(radius);
        case ShapeType::Capsule: {
            // Bullet wants the length between the centres of the caps, not the full height: a half
            // segment of 0.5 gives 1, and with a radius of 0.5 the capsule measures 2 from end to
            // end.
            const float length = 2.0f * extent.halfSegment;
            if (extent.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
            if (extent.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, length);
            return std::make_unique<btCapsuleShape>(radius, length);
        }
    }
    return nullptr;
}

// The largest sphere that fits inside the shape: what a swept test may stand in for it.
float InnerRadius(const ShapeExtent& extent) {
    // The thinnest direction decides: half extents of 2, 0.1 and 3 give 0.1. Spheres and capsules
    // are bounded by their radius.
    if (extent.type == ShapeType::Box) {
        return std::min({extent.halfExtents.x, extent.halfExtents.y, extent.halfExtents.z});
    }
    return extent.radius;
}

// How a collider can move, as the pair rules see it. None covers both a collider without a body
// and one on a static body.
enum class Motion { None, Kinematic, Dynamic };

// The direction has unit length, so distances along it are world distances. In a fan a negative
// length marks a direction that cannot be cast.
struct Ray {
    glm::vec3 direction;
    float length;
};

// Everything kept for one collider. Its Bullet object is either its own staticObject or the rigid
// body of the slot in body. Bullet refers to the shape by plain pointer, so the shape must live as
// long as an object uses it.
struct ColliderRecord {
    ColliderDef def;  // layer and scale kept current; def.body is not (see body)
    ShapeExtent extent;
    // Centre of the shape in the owner's frame with the scale applied but not the rotation.
    glm::vec3 offset{0.0f};
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> staticObject;  // while not on a body
    std::uint32_t body = kNoSlot;
    // Differs from def.enabled while an enabled collider is taken out for a change.
    bool inWorld = false;
    bool dirty = false;                  // moved since its bounding box was last brought up to date
    // Kept on both sides: if a lists b, then b lists a.
    std::vector<std::uint32_t> ignored;  // collider slots
};

// A body is in Bullet's world only while its collider is. The collider slot here and the body slot
// in ColliderRecord mirror each other, and Attach and LeaveBody change both together.
struct BodyRecord {
    BodyDef def;
    std::unique_ptr<btRigidBody> rigidBody;
    std::uint32_t collider = kNoSlot;
};

}  // namespace

struct PhysicsWorld::Impl {
    // Broadphase rule: which pairs may ever interact, by kind of owner and trigger flag. Pairs that can
    // never report or respond (static against static, a kinematic body against a wall) are never formed.
    class PairKindFilter final : public btOverlapFilterCallback {
      public:
        explicit PairKindFilter(const Impl& world) : world_(world) {}
        // Once this callback is set, Bullet asks it instead of comparing groups and masks, so
        // layers play no part in forming pairs.
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
            return world_.CanInteract(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                                      *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        }

      private:
        const Impl& world_;
    };

    // Narrowphase rule, checked each step and by the swept tests: the layer matrix and ignored pairs.
    // Kept out of the broadphase so that changing them never needs pairs rebuilt.
    class FilteringDispatcher final : public btCollisionDispatcher {
      public:
        FilteringDispatcher(btCollisionConfiguration* configuration, const Impl& world)
            : btCollisionDispatcher(configuration), world_(world) {}
        // Bullet's own test goes first and already drops pairs in which both objects are inactive;
        // the layer and ignore rules then narrow down the rest.
        bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override {
            return btCollisionDispatcher::needsCollision(body0, body1) &&
                   world_.PassesFilters(*body0, *body1);
        }

      private:
        const Impl& world_;
    };

    // Bodies without a collider hold this; they are not in the world then.
    btEmptyShape emptyShape;
    SlotPool<ColliderRecord> colliders;
    SlotPool<BodyRecord> bodies;
    LayerMatrix layers;
    // Given to each body by ApplyBodySettings, since the bodies opt out of the world's gravity.
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    ContactTracker tracker;
    std::vector<PhysicsEvent> events;
    // Holds full handles and not slots, so an entry for a destroyed collider is not mistaken for a
    // newer one in the same slot.
    std::vector<ColliderId> dirty;
    bool movingBoundsStale = false;  // bodies moved by the last step, not yet moved in the query grid
    // Static colliders arrive in bulk when a level is built, and Bullet inserts them one by one into its
    // tree, then moves them one by one into its tree of resting objects over the next two steps. That
    // leaves a lopsided tree that slows the swept tests of every bullet, so it is rebuilt once they settle.
    int stepsUntilTreeRebuild = 0;
    QueryGrid grid{kQueryCellSize};
    // Kept between fans so that casting one allocates nothing.
    RayFan fan;
    // Runs parallel to the caller's directions, one entry each, as does fanDirections.
    std::vector<Ray> fanRays;
    std::vector<glm::vec3> fanDirections;
    // One counter per layer, raised when a collider joins, leaves, is moved or changes layer, and
    // after each step for colliders on moving bodies. The counters only go up, which LayerChanges
    // relies on.
    std::array<std::uint64_t, kLayerCount> layerChanges{};

    btDefaultCollisionConfiguration configuration;
    FilteringDispatcher dispatcher{&configuration, *this};
    btDbvtBroadphase broadphase;
    PairKindFilter kindFilter{*this};
    btSequentialImpulseConstraintSolver solver;
    // Declared last because it is built from pointers to the members above; it is therefore also
    // destroyed first, while they still exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    Impl() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&kindFilter);
        // The step then refreshes the bounds of active objects only. Static objects that were
        // moved depend on FlushDirtyBounds.
        world.setForceUpdateAllAabbs(false);
        world.setGravity(ToBt(gravity));
    }

    // Takes the objects out while dispatcher, broadphase and tracker still exist. Bodies leave
    // through their colliders, as a body without one is not in the world.
    ~Impl() {
        colliders.ForEachAlive([this](std::uint32_t slot, ColliderRecord&) { RemoveFromWorld(slot); });
    }

    // --- lookups ---

    ColliderRecord* Find(ColliderId id) { return colliders.Find(id.index, id.generation); }
    // A stale handle finds nothing, which lets the public methods answer calls on destroyed
    // objects with a default or no effect.
    const ColliderRecord* Find(ColliderId id) const { return colliders.Find(id.index, id.generation); }
    BodyRecord* Find(BodyId id) { return bodies.Find(id.index, id.generation); }
    const BodyRecord* Find(BodyId id) const { return bodies.Find(id.index, id.generation); }

    ColliderId IdOf(std::uint32_t slot) const { return ColliderId{slot, colliders.Generation(slot)}; }
    // Maps the missing body of a static collider to the null handle, the form in which hits report
    // it.
    BodyId BodyIdOf(std::uint32_t slot) const {
        return slot == kNoSlot ? BodyId{} : BodyId{slot, bodies.Generation(slot)};
    }

    // Gives null between LeaveBody and MakeStaticObject, when the collider has neither a body nor
    // an object of its own.
    btCollisionObject* ObjectOf(const ColliderRecord& c) const {
        return c.body == kNoSlot ? c.staticObject.get() : bodies[c.body].rigidBody.get();
    }

    Motion MotionOf(const ColliderRecord& c) const {
        if (c.body == kNoSlot) return Motion::None;
        switch (bodies[c.body].def.type) {
            case BodyType::Kinematic:
                return Motion::Kinematic;
            case BodyType::Dynamic:
                return Motion::Dynamic;
            case BodyType::Static:
                break;
        }
        return Motion::None;
    }

    // --- pair rules ---

    bool CanInteract(const btCollisionObject& a, const btCollisionObject& b) const {
        // The user index must be a collider slot here. That holds because a body enters the world
        // only with a collider attached, and Attach sets the index.
        const ColliderRecord& ca = colliders[static_cast<std::uint32_t>(a.getUserIndex())];
        const ColliderRecord& cb = colliders[static_cast<std::uint32_t>(b.getUserIndex())];
        const Motion ma = MotionOf(ca);
        const Motion mb = MotionOf(cb);
        // A trigger needs something that moves on either side, while two solids need a dynamic
        // body to push. A kinematic body and a wall give false, but the same body and a static
        // trigger give true.
        if (ca.def.isTrigger || cb.def.isTrigger) return ma != Motion::None || mb != Motion::None;
        return ma == Motion::Dynamic || mb == Motion::Dynamic;
    }

    bool PassesFilters(const btCollisionObject& a, const btCollisionObject& b) const {
        const btBroadphaseProxy* pa = a.getBroadphaseHandle();
        const btBroadphaseProxy* pb = b.getBroadphaseHandle();
        // An object outside the world has no broadphase handle and so passes no filter.
        if (!pa || !pb) return false;
        // Both sides must accept each other: each layer's bit has to be in the other's mask.
        if (!(pa->m_collisionFilterGroup & pb->m_collisionFilterMask) ||
            !(pb->m_collisionFilterGroup & pa->m_collisionFilterMask)) {
            return false;
        }
        const auto slotA = static_cast<std::uint32_t>(a.getUserIndex());
        const auto slotB = static_cast<std::uint32_t>(b.getUserIndex());
        // Reading one side's list is enough because IgnoreCollision writes to both.
        const std::vector<std::uint32_t>& ignored = colliders[slotA].ignored;
        return std::find(ignored.begin(), ignored.end(), slotB) == ignored.end();
    }

    // Drops the contact state of pairs the filters now reject; the pairs themselves stay in the
    // broadphase and come back to life if the filters let them through again.
    void RefilterPairs() {
        btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            btBroadphasePair& pair = pairs[i];
            const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
            const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
            // A pair without an algorithm holds no contacts, so there is nothing to drop. Cleaning
            // frees the algorithm with its contact manifold, and the pair then no longer counts as
            // touching.
            if (pair.m_algorithm && !PassesFilters(*a, *b)) {
                broadphase.getOverlappingPairCache()->cleanOverlappingPair(pair, &dispatcher);
            }
        }
    }

    // Changes group and mask in place on the broadphase proxies. No collider has to be added
    // again, because the broadphase rule does not look at layers.
    void UpdateFilterMasks() {
        colliders.ForEachAlive([this](std::uint32_t, ColliderRecord& c) {
            if (!c.inWorld) return;
            btBroadphaseProxy* proxy = ObjectOf(c)->getBroadphaseHandle();
            proxy->m_collisionFilterGroup = FilterBits(LayerBit(c.def.layer));
            proxy->m_collisionFilterMask = FilterBits(layers.Row(c.def.layer));
        });
        RefilterPairs();
    }

    // --- world membership ---

    void AddToWorld(std::uint32_t slot) {
        ColliderRecord& c = colliders[slot];
        // Makes a repeated call harmless, so enabling an enabled collider changes nothing.
        if (c.inWorld) return;
        const int group = FilterBits(LayerBit(c.def.layer));
        const int mask = FilterBits(layers.Row(c.def.layer));
        if (c.body == kNoSlot) {
            world.addCollisionObject(c.staticObject.get(), group, mask);
            // Each new static collider starts the count again, so a level built over several steps
            // is rebuilt once, at the end of the third step after the last addition.
            stepsUntilTreeRebuild = 3;
        } else {
            BodyRecord& b = bodies[c.body];
            // No velocity from wherever the body stood before it joined.
            b.rigidBody->setInterpolationWorldTransform(b.rigidBody->getWorldTransform());
            world.addRigidBody(b.rigidBody.get(), group, mask);
            // Bodies are driven every step by game code; a sleeping body would also freeze its pairs.
            if (b.def.type != BodyType::Static) b.rigidBody->forceActivationState(DISABLE_DEACTIVATION);
        }
        c.inWorld = true;
        ++layerChanges[static_cast<std::size_t>(c.def.layer)];
        PlaceInGrid(slot);
    }

    // Takes the bounds from the shape at its present pose and not from the broadphase, whose boxes
    // Bullet widens. Also used to move a slot that is already in the grid.
    void PlaceInGrid(std::uint32_t slot) {
        const btCollisionObject& object = *ObjectOf(colliders[slot]);
        btVector3 min;
        btVector3 max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        grid.Place(slot, ToGlm(min), ToGlm(max));
    }

    void RemoveFromWorld(std::uint32_t slot) {
        // Must run before the collider changes owner, because c.body decides which Bullet object
        // is taken out.
        ColliderRecord& c = colliders[slot];
        if (!c.inWorld) return;
        if (c.body == kNoSlot) {
            world.removeCollisionObject(c.staticObject.get());
        } else {
            world.removeRigidBody(bodies[c.body].rigidBody.get());
        }
        c.inWorld = false;
        ++layerChanges[static_cast<std::size_t>(c.def.layer)];
        grid.Remove(slot);
        tracker.Forget(slot);
    }

    void MarkDirty(std::uint32_t slot) {
        ColliderRecord& c = colliders[slot];
        // Counts each move, even when the collider is already queued, so that LayerChanges shows a
        // second move made before the bounds are refreshed.
        if (c.inWorld) ++layerChanges[static_cast<std::size_t>(c.def.layer)];
        // A collider outside the world needs no entry, since AddToWorld computes its bounds
        // afresh.
        if (c.dirty || !c.inWorld) return;
        c.dirty = true;
        dirty.push_back(IdOf(slot));
    }

    // Static objects are never refreshed by the step itself, and anything moved since the last step
    // must be found where it now is, by the next step and by queries.
    void FlushDirtyBounds() {
        for (ColliderId id : dirty) {
            ColliderRecord* c = Find(id);
            if (!c || !c->dirty) continue;
            // Cleared even if the collider has left the world; a flag left set would stop
            // MarkDirty from queueing it after it comes back.
            c->dirty = false;
            if (!c->inWorld) continue;
            world.updateSingleAabb(ObjectOf(*c));
            PlaceInGrid(id.index);
        }
        dirty.clear();
    }

    // Brings the grid up to date with poses set by callers and with movement from the last step.
    // The second part is paid for by the first query after a step and skipped by later ones.
    // Queries write here although the public methods are const, so they must not run at the same
    // time on several threads.
    void RefreshGridForQuery() {
        FlushDirtyBounds();
        if (!movingBoundsStale) return;
        movingBoundsStale = false;
        bodies.ForEachAlive([this](std::uint32_t, BodyRecord& b) {
            if (b.collider != kNoSlot && b.def.type != BodyType::Static && colliders[b.collider].inWorld) {
                PlaceInGrid(b.collider);
            }
        });
    }

    // --- queries ---

    bool Queryable(const ColliderRecord& c, LayerMask layerMask, bool hitTriggers) const {
        // Disabled colliders need no test, because only colliders in the world are in the grid.
        return (LayerBit(c.def.layer) & layerMask) && (hitTriggers || !c.def.isTrigger);
    }

    // Walks the ray through the grid; onHit(hit) returns the distance within which nothing more is wanted.
    template <class OnHit>
    void CastRay(const glm::vec3& origin, const glm::vec3& direction, float length, LayerMask layerMask,
                 bool hitTriggers, OnHit&& onHit) {
        RefreshGridForQuery();
        // Shrinks as onHit asks for less, so later shapes are tested over a shorter stretch of the
        // ray. A hit's point is found by going its distance along the direction, which must have
        // unit length.
        float wanted = length;
        grid.WalkRay(origin, direction, length, [&](std::uint32_t slot) {
            const ColliderRecord& c = colliders[slot];
            if (!Queryable(c, layerMask, hitTriggers)) return wanted;
            const auto hit = IntersectRay(c.extent, FrameOf(*ObjectOf(c)), origin, direction, wanted);
            if (!hit) return wanted;
            wanted = onHit(RaycastHit{origin + direction * hit->distance, hit->normal, hit->distance,
                                      IdOf(slot), BodyIdOf(c.body), c.def.userData});
            return wanted;
        });
    }

    // --- objects ---

    static void ApplyMaterial(btCollisionObject& object, const ColliderDef& def) {
        object.setFriction(def.friction);
        object.setRestitution(def.restitution);
        // Clears only the trigger bit before setting it again. A body that held a trigger turns
        // solid with its next collider, and the other flags, such as the kinematic one, stay.
        int flags = object.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (def.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object.setCollisionFlags(flags);
    }

    void MakeStaticObject(std::uint32_t slot, const Pose& pose) {
        // Needs the record's shape and offset to be set already, and the collider to be out of the
        // world, since it replaces any earlier static object.
        ColliderRecord& c = colliders[slot];
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(c.shape.get());
        object->setWorldTransform(ShapeTransform(pose, c.offset));
        object->setUserIndex(static_cast<int>(slot));
        ApplyMaterial(*object, c.def);
        // Asleep, so that the step never spends time on its bounding box.
        object->forceActivationState(ISLAND_SLEEPING);
        c.staticObject = std::move(object);
    }

    // Mass, inertia, rotation lock, gravity, damping and swept tests from the body's settings and shape.
    void ApplyBodySettings(BodyRecord& b) {
        // Has to run again whenever the collider, its shape, the gravity or a setting changes,
        // because inertia and sweep sizes are derived from them.
        btRigidBody& rb = *b.rigidBody;
        const ColliderRecord* c = b.collider == kNoSlot ? nullptr : &colliders[b.collider];
        if (b.def.type == BodyType::Dynamic) {
            btVector3 inertia(0.0f, 0.0f, 0.0f);
            // With rotation locked or no shape the inertia stays zero, which Bullet takes as
            // infinite, so torque does not turn the body.
            if (c && !b.def.freezeRotation) c->shape->calculateLocalInertia(b.def.mass, inertia);
            rb.setMassProps(b.def.mass, inertia);
            rb.setAngularFactor(b.def.freezeRotation ? 0.0f : 1.0f);
            // Stops a spin the body already has; the factor above only keeps new torque from
            // acting.
            if (b.def.freezeRotation) rb.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        } else {
            // Zero mass tells Bullet that forces do not move the body. What makes it kinematic is
            // the flag set in CreateBody.
            rb.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        }
        // Bullet caches the inertia in world space, so it must be derived again from the new mass
        // properties.
        rb.updateInertiaTensor();
        // Without this flag, adding the body to the world or setting the world's gravity would
        // overwrite the body's own value and make bodies without gravity fall.
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(b.def.useGravity && b.def.type == BodyType::Dynamic ? ToBt(gravity)
                                                                          : btVector3(0, 0, 0));
        rb.setDamping(b.def.linearDamping, b.def.angularDamping);
        if (c && b.def.continuousCollision) {
            const float inner = InnerRadius(c->extent);
            // A sphere of radius 0.1 is swept once it moves more than 0.05 in a step, using a
            // sphere of radius 0.09 that stays inside the shape.
            rb.setCcdMotionThreshold(0.5f * inner);
            rb.setCcdSweptSphereRadius(0.9f * inner);
        } else {
            // A threshold of zero turns the swept test off.
            rb.setCcdMotionThreshold(0.0f);
            rb.setCcdSweptSphereRadius(0.0f);
        }
    }

    // The collider must be out of the world and on no body.
    void Attach(std::uint32_t slot, std::uint32_t bodySlot) {
        ColliderRecord& c = colliders[slot];
        BodyRecord& b = bodies[bodySlot];
        btRigidBody& rb = *b.rigidBody;
        // A body without a collider is stored with no offset, so its transform is the owner's
        // pose. It is then shifted to the centre of the new shape.
        const Pose owner = OwnerPose(rb.getWorldTransform(), glm::vec3(0.0f));
        rb.setCollisionShape(c.shape.get());
        rb.setWorldTransform(ShapeTransform(owner, c.offset));
        // Moved along as well, or the shift from owner to shape centre would look like motion and
        // give a kinematic body a velocity.
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
        rb.setUserIndex(static_cast<int>(slot));
        ApplyMaterial(rb, c.def);
        c.staticObject.reset();
        c.body = bodySlot;
        b.collider = slot;
        // Comes last because it reads the shape through b.collider.
        ApplyBodySettings(b);
    }

    // The collider must be out of the world. The body keeps its pose and is left without a shape;
    // returns where the collider's owner stood.
    Pose LeaveBody(std::uint32_t slot) {
        ColliderRecord& c = colliders[slot];
        BodyRecord& b = bodies[c.body];
        btRigidBody& rb = *b.rigidBody;
        // Read with the offset still in force, before the body goes back to holding its owner's
        // pose directly.
        const Pose owner = OwnerPose(rb.getWorldTransform(), c.offset);
        // The shape may be freed or given to a static object next, so the body must not keep
        // pointing to it.
        rb.setCollisionShape(&emptyShape);
        rb.setWorldTransform(ShapeTransform(owner, glm::vec3(0.0f)));
        rb.setUserIndex(-1);
        b.collider = kNoSlot;
        c.body = kNoSlot;
        ApplyBodySettings(b);
        return owner;
    }

    // The collider must be out of the world; it stays where the body holds it now.
    void Detach(std::uint32_t slot) { MakeStaticObject(slot, LeaveBody(slot)); }

    // The lists hold bare slots, and slots are reused. An entry left behind would make an
    // unrelated later collider ignored, so this must run before the slot is freed.
    void ForgetIgnoredPairs(std::uint32_t slot) {
        for (std::uint32_t other : colliders[slot].ignored)
            std::erase(colliders[other].ignored, slot);
    }

    // --- step ---

    std::vector<TouchingPair> CollectTouching() const {
        std::vector<TouchingPair> touching;
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            int deepest = -1;
            // Starts at the tolerance, so points further apart than 0.01 do not count. With
            // distances of 0.02 and -0.003 the second is chosen; with 0.02 alone the manifold is
            // skipped.
            float deepestDistance = kTouchTolerance;
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const float distance = manifold->getContactPoint(p).getDistance();
                if (distance <= deepestDistance) {
                    deepest = p;
                    deepestDistance = distance;
                }
            }
            if (deepest < 0) continue;
            const btCollisionObject& object0 = *manifold->getBody0();
            const btCollisionObject& object1 = *manifold->getBody1();
            // Tested again so that a manifold still held for a pair the filters now reject is not
            // reported as touching.
            if (!PassesFilters(object0, object1)) continue;
            const auto slot0 = static_cast<std::uint32_t>(object0.getUserIndex());
            const auto slot1 = static_cast<std::uint32_t>(object1.getUserIndex());
            const btManifoldPoint& point = manifold->getContactPoint(deepest);
            // Bullet's normal points from body1 towards body0; a is the lower slot.
            const bool swapped = slot1 < slot0;
            const std::uint32_t slotA = swapped ? slot1 : slot0;
            const std::uint32_t slotB = swapped ? slot0 : slot1;
            // For slots 7 and 3, a becomes 3 and b becomes 7, and the normal is turned round so
            // that it still points from b towards a. Ordering by slot keeps a and b the same from
            // step to step.
            const glm::vec3 normal = ToGlm(point.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
            const ColliderRecord& a = colliders[slotA];
            const ColliderRecord& b = colliders[slotB];
            touching.push_back(TouchingPair{
                PairKey(slotA, slotB), IdOf(slotA), IdOf(slotB), a.def.userData, b.def.userData,
                a.def.isTrigger || b.def.isTrigger,
                ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f), normal});
        }
        // A fast body can hold two manifolds with one collider (its swept one and the ordinary one).
        std::sort(touching.begin(), touching.end(),
                  [](const TouchingPair& l, const TouchingPair& r) { return l.key < r.key; });
        // Removes only neighbours with equal keys, which is why the sort by key comes first.
        touching.erase(
            std::unique(touching.begin(), touching.end(),
                        [](const TouchingPair& l, const TouchingPair& r) { return l.key == r.key; }),
            touching.end());
        return touching;
    }
};

namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::optional<Ray> UsableRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
    const float length = glm::length(direction);
    // The comparisons are negated so that NaN is refused too: NaN is not greater than zero,
    // whereas a test for zero or less would let it through.
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !Finite(origin) || !Finite(direction))
        return std::nullopt;
    // An infinite maximum distance becomes kLongestRay, so the end point stays finite. A direction
    // of (0, 0, 5) becomes (0, 0, 1) and leaves the distance as it was.
    return Ray{direction / length, std::min(maxDistance, kLongestRay)};
}

// Layers are used as array indices and as shift counts for a 32-bit mask, so a value such as -1 or
// 32 must be turned away before either use.
bool ValidLayer(int layer) {
    if (layer >= 0 && layer < kLayerCount) return true;
    Log::Error("Physics: layer ", layer, " is outside 0..", kLayerCount - 1);
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here because deleting Impl through its unique_ptr needs the complete type.
PhysicsWorld::~PhysicsWorld() = default;

// --- bodies ---

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    // Built with zero mass and the empty shape; ApplyBodySettings fills in the real mass. The body
    // stays out of Bullet's world until a collider joins it.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &impl_->emptyShape);
    BodyRecord record;
    record.def = def;
    if (def.type == BodyType::Dynamic && !(def.mass > 0.0f)) {
        Log::Warning("Physics: a dynamic body needs a positive mass; using 1");
        record.def.mass = 1.0f;
    }
    record.rigidBody = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *record.rigidBody;
    rb.setWorldTransform(ShapeTransform(Pose{def.position, def.rotation}, glm::vec3(0.0f)));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    // Matches the state after LeaveBody: no collider slot to lead back to.
    rb.setUserIndex(-1);
    if (def.type == BodyType::Kinematic) {
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    const std::uint32_t slot = impl_->bodies.Allocate(std::move(record));
    BodyRecord& b = impl_->bodies[slot];
    impl_->ApplyBodySettings(b);
    if (def.type == BodyType::Dynamic) b.rigidBody->setLinearVelocity(ToBt(def.linearVelocity));
    return impl_->BodyIdOf(slot);
}

void PhysicsWorld::DestroyBody(BodyId body) {
    BodyRecord* b = impl_->Find(body);
    if (!b) return;
    if (b->collider != kNoSlot) {
        const std::uint32_t collider = b->collider;
        // Read before the removal, which clears it. A collider that was out of the world stays
        // out.
        const bool wasInWorld = impl_->colliders[collider].inWorld;
        impl_->RemoveFromWorld(collider);
        // The collider outlives its body and becomes a static one where the body stood, keeping
        // its handle.
        impl_->Detach(collider);
        if (wasInWorld) impl_->AddToWorld(collider);
    }
    impl_->bodies.Free(body.index);
}

bool PhysicsWorld::IsValid(BodyId body) const {
    return impl_->Find(body) != nullptr;
}

BodyType PhysicsWorld::GetBodyType(BodyId body) const {
    const BodyRecord* b = impl_->Find(body);
    // A dead handle reads as static, so callers who must tell the two apart need IsValid.
    return b ? b->def.type : BodyType::Static;
}

void PhysicsWorld::SetBodyPose(BodyId body, const glm::vec3& position, const glm::quat& rotation) {
    BodyRecord* b = impl_->Find(body);
    if (!b) return;
    // Callers give the owner's pose, while Bullet holds the shape's centre, so the offset is added
    // here and taken off again in GetBodyPose.
    const glm::vec3 offset = b->collider == kNoSlot ? glm::vec3(0.0f) : impl_->colliders[b->collider].offset;
    const btTransform transform = ShapeTransform(Pose{position, rotation}, offset);
    if (b->def.type == BodyType::Kinematic) {
        // The step derives the body's velocity from where it was, so it pushes what it meets.
        b->rigidBody->setWorldTransform(transform);
    } else {
        // Also moves Bullet's interpolation transform, so the jump is not taken for motion; the
        // body keeps the velocity it had.
        b->rigidBody->setCenterOfMassTransform(transform);
    }
    if (b->collider != kNoSlot) impl_->MarkDirty(b->collider);
}

Pose PhysicsWorld::GetBodyPose(BodyId body) const {
    const BodyRecord* b = impl_->Find(body);
    if (!b) return {};
    const glm::vec3 offset = b->collider == kNoSlot ? glm::vec3(0.0f) : impl_->colliders[b->collider].offset;
    return OwnerPose(b->rigidBody->getWorldTransform(), offset);
}

void PhysicsWorld::SetLinearVelocity(BodyId body, const glm::vec3& velocity) {
    BodyRecord* b = impl_->Find(body);
    // Ignored without a message for bodies that are not dynamic.
    if (b && b->def.type == BodyType::Dynamic) b->rigidBody->setLinearVelocity(ToBt(velocity));
}

glm::vec3 PhysicsWorld::GetLinearVelocity(BodyId body) const {
    const BodyRecord* b = impl_->Find(body);
    return b ? ToGlm(b->rigidBody->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetFreezeRotation(BodyId body, bool freeze) {
    BodyRecord* b = impl_->Find(body);
    if (!b) return;
    b->def.freezeRotation = freeze;
    // Applies all settings again because releasing the rotation needs the inertia computed from
    // the shape.
    impl_->ApplyBodySettings(*b);
}

BodyId PhysicsWorld::GetColliderBody(ColliderId collider) const {
    const ColliderRecord* c = impl_->Find(collider);
    // Null means either a static collider or a dead handle.
    return c ? impl_->BodyIdOf(c->body) : BodyId{};
}

// --- colliders ---

ColliderId PhysicsWorld::CreateCollider(const ColliderDef& def) {
    // Every check comes before the slot is allocated, so a refused definition leaves nothing
    // behind and yields the null handle.
    if (!ValidLayer(def.layer)) return {};
    std::uint32_t bodySlot = kNoSlot;
    if (!def.body.IsNull()) {
        const BodyRecord* b = impl_->Find(def.body);
        if (!b) {
            Log::Error("Physics: collider made for a body that no longer exists");
            return {};
        }
        if (b->collider != kNoSlot) {
            Log::Error("Physics: a body takes one collider; it already has one");
            return {};
        }
        bodySlot = def.body.index;
    }
    ColliderRecord record;
    record.def = def;
    record.extent = ScaledExtent(def, def.scale);
    record.offset = ScaledCenter(def, def.scale);
    // Shape and offset must be in the record before the slot is allocated, as both branches below
    // read them from there.
    record.shape = MakeShape(record.extent);
    const std::uint32_t slot = impl_->colliders.Allocate(std::move(record));
    if (bodySlot == kNoSlot) {
        impl_->MakeStaticObject(slot, Pose{def.position, def.rotation});
    } else {
        // The position and rotation in the definition are not used in this case; the collider
        // takes its place from the body.
        impl_->Attach(slot, bodySlot);
    }
    if (def.enabled) impl_->AddToWorld(slot);
    return impl_->IdOf(slot);
}

void PhysicsWorld::DestroyCollider(ColliderId collider) {
    ColliderRecord* c = impl_->Find(collider);
    if (!c) return;
    // The order matters: leaving the world needs to know the owner, leaving the body stops it
    // pointing to a shape about to be freed, and the ignore lists are cleaned while the slot still
    // belongs to this collider.
    impl_->RemoveFromWorld(collider.index);
    if (c->body != kNoSlot) impl_->LeaveBody(collider.index);
    impl_->ForgetIgnoredPairs(collider.index);
    impl_->colliders.Free(collider.index);
}

bool PhysicsWorld::IsValid(ColliderId collider) const {
    return impl_->Find(collider) != nullptr;
}

void PhysicsWorld::SetColliderEnabled(ColliderId collider, bool enabled) {
    ColliderRecord* c = impl_->Find(collider);
    if (!c) return;
    // The record, its pose and its handle remain while the collider is disabled, so it can still
    // be moved and rescaled.
    c->def.enabled = enabled;
    if (enabled) {
        impl_->AddToWorld(collider.index);
    } else {
        impl_->RemoveFromWorld(collider.index);
    }
}

bool PhysicsWorld::IsColliderEnabled(ColliderId collider) const {
    const ColliderRecord* c = impl_->Find(collider);
    return c && c->def.enabled;
}

void PhysicsWorld::SetColliderBody(ColliderId collider, BodyId body) {
    ColliderRecord* c = impl_->Find(collider);
    // Covers asking for the body it is already on, and asking for none when it is static.
    if (!c || impl_->BodyIdOf(c->body) == body) return;
    if (!body.IsNull()) {
        // Checked before anything is changed, so a refusal leaves the collider where it was.
        const BodyRecord* b = impl_->Find(body);
        if (!b || b->collider != kNoSlot) {
            Log::Error("Physics: a collider can only join an existing body without a collider");
            return;
        }
    }
    impl_->RemoveFromWorld(collider.index);
    // Detach makes a static object at the present place. With a null body that is the final state;
    // otherwise Attach discards it and moves the collider to the new body's pose.
    if (c->body != kNoSlot) impl_->Detach(collider.index);
    if (!body.IsNull()) impl_->Attach(collider.index, body.index);
    if (c->def.enabled) impl_->AddToWorld(collider.index);
}

void PhysicsWorld::SetColliderPose(ColliderId collider, const glm::vec3& position,
                                   const glm::quat& rotation) {
    ColliderRecord* c = impl_->Find(collider);
    if (!c) return;
    if (c->body != kNoSlot) {
        Log::Warning("Physics: a body's collider moves with its body; use SetBodyPose");
        return;
    }
    // The static object exists only while the collider is on no body, which the check above makes
    // sure of.
    c->staticObject->setWorldTransform(ShapeTransform(Pose{position, rotation}, c->offset));
    impl_->MarkDirty(collider.index);
}

Pose PhysicsWorld::GetColliderPose(ColliderId collider) const {
    const ColliderRecord* c = impl_->Find(collider);
    return c ? OwnerPose(impl_->ObjectOf(*c)->getWorldTransform(), c->offset) : Pose{};
}

void PhysicsWorld::SetColliderScale(ColliderId collider, const glm::vec3& scale) {
    ColliderRecord* c = impl_->Find(collider);
    if (!c) return;
    btCollisionObject& object = *impl_->ObjectOf(*c);
    // Taken with the old offset so that the owner stays put while the shape's centre moves: a
    // centre of (0, 1, 0) goes from 1 to 2 above the owner at scale 2.
    const Pose owner = OwnerPose(object.getWorldTransform(), c->offset);
    c->def.scale = scale;
    c->extent = ScaledExtent(c->def, scale);
    c->offset = ScaledCenter(c->def, scale);
    std::unique_ptr<btCollisionShape> shape = MakeShape(c->extent);
    object.setCollisionShape(shape.get());
    object.setWorldTransform(ShapeTransform(owner, c->offset));
    object.setInterpolationWorldTransform(object.getWorldTransform());
    // Frees the old shape, so it has to follow setCollisionShape, after which the object points to
    // the new one.
    c->shape = std::move(shape);
    // Inertia and sweep sizes were derived from the old shape.
    if (c->body != kNoSlot) impl_->ApplyBodySettings(impl_->bodies[c->body]);
    if (c->inWorld) {
        // Cached contact algorithms belong to the old shape. The pairs stay, so touching pairs go on
        // without an exit.
        impl_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(),
                                                                         &impl_->dispatcher);
        impl_->MarkDirty(collider.index);
    }
}

void PhysicsWorld::SetColliderLayer(ColliderId collider, int layer) {
    ColliderRecord* c = impl_->Find(collider);
    if (!c || !ValidLayer(layer) || c->def.layer == layer) return;
    // Both layers count as changed, since the collider leaves one and joins the other.
    ++impl_->layerChanges[static_cast<std::size_t>(c->def.layer)];
    ++impl_->layerChanges[static_cast<std::size_t>(layer)];
    c->def.layer = layer;
    impl_->UpdateFilterMasks();
}

int PhysicsWorld::GetColliderLayer(ColliderId collider) const {
    const ColliderRecord* c = impl_->Find(collider);
    return c ? c->def.layer : 0;
}

bool PhysicsWorld::IsTrigger(ColliderId collider) const {
    const ColliderRecord* c = impl_->Find(collider);
    return c && c->def.isTrigger;
}

std::uint64_t PhysicsWorld::GetColliderUserData(ColliderId collider) const {
    const ColliderRecord* c = impl_->Find(collider);
    // Zero for a dead handle, so callers who look things up by user data should not hand out 0
    // themselves.
    return c ? c->def.userData : 0;
}

// --- filters ---

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    // Setting a value that already holds returns here and spares the walk over all colliders and
    // pairs.
    if (!ValidLayer(layerA) || !ValidLayer(layerB) || impl_->layers.Collide(layerA, layerB) == collide)
        return;
    impl_->layers.Set(layerA, layerB, collide);
    impl_->UpdateFilterMasks();
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    return ValidLayer(layerA) && ValidLayer(layerB) && impl_->layers.Collide(layerA, layerB);
}

void PhysicsWorld::IgnoreCollision(ColliderId a, ColliderId b, bool ignore) {
    ColliderRecord* ca = impl_->Find(a);
    ColliderRecord* cb = impl_->Find(b);
    // Returning when the state already matches also keeps a slot from being listed twice.
    if (!ca || !cb || a == b || IsCollisionIgnored(a, b) == ignore) return;
    if (!ignore) {
        // Nothing needs to be done in the broadphase: the pair stayed there, and the next step's
        // filter test lets it through again.
        std::erase(ca->ignored, b.index);
        std::erase(cb->ignored, a.index);
        return;
    }
    ca->ignored.push_back(b.index);
    cb->ignored.push_back(a.index);
    if (ca->inWorld && cb->inWorld) {
        btOverlappingPairCache& pairs = *impl_->broadphase.getOverlappingPairCache();
        // Finds nothing when the two bounds do not overlap, and then there are no contacts to
        // drop.
        btBroadphasePair* pair = pairs.findPair(impl_->ObjectOf(*ca)->getBroadphaseHandle(),
                                                impl_->ObjectOf(*cb)->getBroadphaseHandle());
        if (pair) pairs.cleanOverlappingPair(*pair, &impl_->dispatcher);
    }
}

bool PhysicsWorld::IsCollisionIgnored(ColliderId a, ColliderId b) const {
    const ColliderRecord* ca = impl_->Find(a);
    if (!ca || !impl_->Find(b)) return false;
    return std::find(ca->ignored.begin(), ca->ignored.end(), b.index) != ca->ignored.end();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    impl_->gravity = gravity;
    impl_->world.setGravity(ToBt(gravity));
    // Bodies have the world's gravity switched off, so each one must be given the new value
    // itself.
    impl_->bodies.ForEachAlive([this](std::uint32_t, BodyRecord& b) { impl_->ApplyBodySettings(b); });
}

// --- queries ---

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, LayerMask layerMask,
                                                bool hitTriggers) const {
    std::optional<RaycastHit> closest;
    const auto ray = UsableRay(origin, direction, maxDistance);
    if (!ray) return closest;
    impl_->CastRay(origin, ray->direction, ray->length, layerMask, hitTriggers, [&](const RaycastHit& hit) {
        if (!closest || hit.distance < closest->distance) closest = hit;
        // Shortens the walk to the nearest hit so far. With a length of 10 and hits at 8 and then
        // 3, the search goes on within 8 and then within 3.
        return closest->distance;
    });
    return closest;
}

void PhysicsWorld::RaycastFan(const glm::vec3& origin, const std::vector<glm::vec3>& directions,
                              float maxDistance, LayerMask layerMask, bool hitTriggers,
                              std::vector<std::optional<RaycastHit>>& hits) const {
    // One result per direction in the same order; directions that miss or cannot be cast stay
    // empty.
    hits.assign(directions.size(), std::nullopt);
    std::vector<Ray>& rays = impl_->fanRays;
    std::vector<glm::vec3>& unit = impl_->fanDirections;
    rays.clear();
    unit.clear();
    // Every ray lies between the origin and its end, so the box round those holds them all: for
    // a cone's fan a quarter of the square round its whole reach.
    glm::vec3 low = origin;
    glm::vec3 high = origin;
    bool any = false;
    for (const glm::vec3& direction : directions) {
        const auto ray = UsableRay(origin, direction, maxDistance);
        // An unusable direction still takes its place, with length -1, so that the indices of
        // rays, directions and hits agree.
        rays.push_back(ray.value_or(Ray{glm::vec3(0.0f), -1.0f}));
        unit.push_back(rays.back().direction);
        if (!ray) continue;
        any = true;
        const glm::vec3 end = origin + ray->direction * ray->length;
        low = glm::min(low, end);
        high = glm::max(high, end);
    }
    // With no usable ray, low and high never moved from the origin and there is nothing to look
    // for.
    if (!any) return;
    impl_->RefreshGridForQuery();
    RayFan& fan = impl_->fan;
    fan.Reset(origin, unit);
    impl_->grid.ForEachInBox(low, high, [&](std::uint32_t slot) {
        const ColliderRecord& c = impl_->colliders[slot];
        if (!impl_->Queryable(c, layerMask, hitTriggers)) return;
        const btCollisionObject& object = *impl_->ObjectOf(c);
        btVector3 min;
        btVector3 max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        const ShapeFrame frame = FrameOf(object);
        // The fan narrows the work to rays that may meet this collider's bounds; the exact test
        // then runs only for those.
        fan.ForEachRayNear(ToGlm(min), ToGlm(max), [&](std::uint32_t i) {
            const Ray& ray = rays[i];
            if (ray.length < 0.0f) return;
            std::optional<RaycastHit>& closest = hits[i];
            // Each ray keeps its own limit, since one collider can be the nearest for some rays
            // and hidden for others.
            const float wanted = closest ? closest->distance : ray.length;
            const auto hit = IntersectRay(c.extent, frame, origin, ray.direction, wanted);
            if (!hit || (closest && hit->distance >= closest->distance)) return;
            closest = RaycastHit{origin + ray.direction * hit->distance, hit->normal, hit->distance,
                                 impl_->IdOf(slot), impl_->BodyIdOf(c.body), c.def.userData};
        });
    });
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, LayerMask layerMask,
                                                 bool hitTriggers) const {
    std::vector<RaycastHit> hits;
    const auto ray = UsableRay(origin, direction, maxDistance);
    if (!ray) return hits;
    impl_->CastRay(origin, ray->direction, ray->length, layerMask, hitTriggers, [&](const RaycastHit& hit) {
        hits.push_back(hit);
        // Always returns the full length, so a near hit does not hide the ones behind it.
        return ray->length;
    });
    // Colliders turn up in the order of the grid walk, which need not be the order of their
    // distances.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& l, const RaycastHit& r) { return l.distance < r.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius,
                                                    const glm::vec3& direction, float maxDistance,
                                                    LayerMask layerMask, bool hitTriggers) const {
    std::optional<RaycastHit> closest;
    const auto ray = UsableRay(origin, direction, maxDistance);
    if (!ray || !(radius >= 0.0f)) return closest;
    impl_->RefreshGridForQuery();
    // A sweep is short (a bullet's step): the cells round its whole length are a handful.
    const glm::vec3 end = origin + ray->direction * ray->length;
    // The box is grown by the radius on every side: a sweep from x = 0 to x = 2 with radius 0.5
    // looks at -0.5 to 2.5.
    const glm::vec3 reach(radius);
    float wanted = ray->length;
    impl_->grid.ForEachInBox(glm::min(origin, end) - reach, glm::max(origin, end) + reach, [&](std::uint32_t slot) {
        const ColliderRecord& c = impl_->colliders[slot];
        if (!impl_->Queryable(c, layerMask, hitTriggers)) return;
        const auto hit =
            SweepSphere(c.extent, FrameOf(*impl_->ObjectOf(c)), origin, ray->direction, radius, wanted);
        if (!hit || (closest && hit->distance >= closest->distance)) return;
        wanted = hit->distance;
        // The distance is how far the centre travels, and the point lies one radius from there
        // against the normal. With radius 0.5 moving along +x to a wall at x = 3, the distance is
        // 2.5, the normal (-1, 0, 0) and the point at x = 3.
        closest = RaycastHit{origin + ray->direction * hit->distance - hit->normal * radius, hit->normal,
                             hit->distance, impl_->IdOf(slot), impl_->BodyIdOf(c.body), c.def.userData};
    });
    return closest;
}

std::uint64_t PhysicsWorld::LayerChanges(LayerMask layerMask) const {
    // As the counters only rise, an unchanged sum for the same mask means that none of its layers
    // had a counted change since, so a caller can keep earlier query results.
    std::uint64_t sum = 0;
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (layerMask & LayerBit(layer)) sum += impl_->layerChanges[static_cast<std::size_t>(layer)];
    return sum;
}

std::vector<ColliderId> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                    LayerMask layerMask, bool hitTriggers) const {
    std::vector<ColliderId> found;
    if (!(radius >= 0.0f) || !Finite(center)) return found;
    impl_->RefreshGridForQuery();
    impl_->grid.ForEachInBox(center - glm::vec3(radius), center + glm::vec3(radius), [&](std::uint32_t slot) {
        const ColliderRecord& c = impl_->colliders[slot];
        if (!impl_->Queryable(c, layerMask, hitTriggers)) return;
        // The grid only offers candidates from the box round the sphere; this test decides against
        // the shape itself.
        if (OverlapsSphere(c.extent, FrameOf(*impl_->ObjectOf(c)), center, radius))
            found.push_back(impl_->IdOf(slot));
    });
    return found;
}

// --- step ---

void PhysicsWorld::Step(float dt) {
    // Cleared before dt is checked, so a step of zero or NaN reports no events instead of
    // repeating the previous ones.
    impl_->events.clear();
    if (!(dt > 0.0f)) return;
    // Must come before the simulation, which would otherwise pair static colliders by the place
    // they were moved from.
    impl_->FlushDirtyBounds();
    // One substep of length dt, so Bullet advances by exactly the time given and does not split it
    // up.
    impl_->world.stepSimulation(dt, 1, dt);
    if (impl_->stepsUntilTreeRebuild > 0 && --impl_->stepsUntilTreeRebuild == 0) impl_->broadphase.optimize();
    impl_->tracker.Update(impl_->CollectTouching(), impl_->events);
    impl_->movingBoundsStale = true;
    // Each collider on a moving body counts as changed whether or not it moved, so a layer with
    // one in the world gets a new sum after each step.
    impl_->bodies.ForEachAlive([this](std::uint32_t, const BodyRecord& b) {
        if (b.collider != kNoSlot && b.def.type != BodyType::Static && impl_->colliders[b.collider].inWorld)
            ++impl_->layerChanges[static_cast<std::size_t>(impl_->colliders[b.collider].def.layer)];
    });
}

const std::vector<PhysicsEvent>& PhysicsWorld::Events() const {
    // The list is replaced by the next step, so callers who keep it or may step meanwhile need a
    // copy.
    return impl_->events;
}

void PhysicsWorld::DrawDebug(PhysicsDebugDraw& draw) const {
    impl_->colliders.ForEachAlive([this, &draw](std::uint32_t, const ColliderRecord& c) {
        if (!c.inWorld) return;
        glm::vec3 color = debug_colors::kStatic;
        // Being a trigger wins over motion, so a trigger on a dynamic body is drawn in the trigger
        // colour.
        if (c.def.isTrigger) {
            color = debug_colors::kTrigger;
        } else if (impl_->MotionOf(c) == Motion::Kinematic) {
            color = debug_colors::kKinematic;
        } else if (impl_->MotionOf(c) == Motion::Dynamic) {
            color = debug_colors::kDynamic;
        }
        DrawShapeOutline(draw, c.extent, FrameOf(*impl_->ObjectOf(c)), color);
    });
}

}  // namespace engine
