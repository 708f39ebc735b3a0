/*
 * Hands out instance ids from one shared counter and keeps each life token in step with its
 * object.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::int32_t NextInstanceId() {
    static std::atomic<std::int32_t> next{1};
    // Relaxed order suffices because the counter guards no other data.
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()), token_(std::make_shared<LifeToken>(LifeToken{this})) {}

Object::Object(const Object& other)
    : name(other.name), instanceId_(NextInstanceId()), token_(std::make_shared<LifeToken>(LifeToken{this})) {}

Object::~Object() {
    token_->target = nullptr;
}

}  // namespace engine
