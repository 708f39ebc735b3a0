#pragma once
// The root of everything that lives in a scene. Each object owns a life token that references
// share; when the object is really destroyed the token is cleared, which is how a destroyed
// object reads as absent through every Ref that still names it.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

struct LifeToken {
    Object* target = nullptr;
};

class Object {
  public:
    Object();
    // A copy is a new object: new identity and token, same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::int32_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

    std::string name;

  private:
    std::int32_t instanceId_;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
