/*
 * Builds test boxes and spheres from a few arguments, leaving the remaining settings at their
 * defaults.
 */
#pragma once
// Small builders shared by the physics world tests.
#include "engine/physics/PhysicsWorld.h"

namespace engine::test {

inline ColliderId AddBox(PhysicsWorld& world, glm::vec3 position, glm::vec3 size, int layer = 0,
                         bool trigger = false, std::uint64_t userData = 0) {
    ColliderDef def;
    def.size = size;
    def.position = position;
    def.layer = layer;
    def.isTrigger = trigger;
    def.userData = userData;
    return world.CreateCollider(def);
}

struct SphereBody {
    BodyId body;
    ColliderId collider;
};

inline SphereBody AddSphereBody(PhysicsWorld& world, BodyType type, glm::vec3 position, float radius,
                                int layer = 0, bool trigger = false, std::uint64_t userData = 0) {
    BodyDef bodyDef;
    bodyDef.type = type;
    bodyDef.position = position;
    // Keeps contacts from spinning the sphere, so tests deal with its position alone.
    bodyDef.freezeRotation = true;
    const BodyId body = world.CreateBody(bodyDef);
    ColliderDef def;
    def.shape = ShapeType::Sphere;
    def.radius = radius;
    def.layer = layer;
    def.isTrigger = trigger;
    def.userData = userData;
    // The body has to be created first, since the collider is attached through its handle. The
    // collider's own position is left at its default and the body does the placing.
    def.body = body;
    return {body, world.CreateCollider(def)};
}

}  // namespace engine::test
