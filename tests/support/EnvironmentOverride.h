#pragma once
// Sets or clears one environment variable for the life of the object and puts the old value
// back afterwards, so that a test that steers the game through its environment leaves the next
// test the machine as it found it.
#include <stdlib.h>

#include <optional>
#include <string>

namespace zandrel_test {

class EnvironmentOverride {
  public:
    EnvironmentOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) previous_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentOverride() {
        if (previous_) {
            setenv(name_, previous_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

  private:
    const char* name_;
    std::optional<std::string> previous_;
};

}  // namespace zandrel_test
