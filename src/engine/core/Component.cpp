/*
 * Turns a component's requests into calls on the scene that owns its object, reached through
 * gameObject_. Enable changes go to the scene's enable and disable steps, coroutines to its
 * routines() and timed calls to its timedCalls(). A component with no object has no scene, so such
 * requests then end early or give an empty result. Calls by name are first resolved in the class's
 * own method table.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/routine/TimedCalls.h"

namespace engine {

std::string DemangleTypeName(const char* mangled) {
    int status = 0;
    // With a null buffer, __cxa_demangle allocates the result with malloc, hence the std::free
    // below. On failure the mangled name is used instead, and freeing null is harmless.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Game code reads type names without namespaces.
    const auto colon = name.rfind("::");
    // Keeps what follows the last "::", so "engine::Transform" becomes "Transform".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}
Scene* Component::scene() const {
    return gameObject_ ? gameObject_->scene() : nullptr;
}

const std::string& Component::tag() const {
    // Static because the function returns a reference, which must outlive the call when there is
    // no object.
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag : untagged;
}

bool Component::CompareTag(std::string_view t) const {
    return tag() == t;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !markedForDestroy_;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Scene* owner = scene();
    // Outside a live scene or on an inactive object only the flag changes. A non-null owner also
    // proves gameObject_ is set, so it can be dereferenced here.
    if (!owner || !owner->IsLive() || !gameObject_->activeInHierarchy()) return;
    if (value)
        owner->EnableComponent(*this);
    else
        owner->DisableComponent(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    Scene* owner = scene();
    // A refused start logs a warning and returns a default handle instead of queuing the routine
    // for later.
    if (!owner || !owner->IsLive() || !gameObject_->activeInHierarchy()) {
        Log::Warning("routine not started: ", TypeName(), " on '", gameObject_ ? gameObject_->name : "",
                     "' is not active");
        return {};
    }
    return owner->routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (Scene* owner = scene()) owner->routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (Scene* owner = scene()) owner->routines().StopAll(*this);
}

void Component::ScheduleCall(std::string key, std::function<void(Component&)> call, float delay,
                             float repeatRate) {
    Scene* owner = scene();
    if (!owner || !owner->IsLive()) return;
    owner->timedCalls().Schedule(*this, std::move(key), std::move(call), delay, repeatRate);
}

void Component::Invoke(std::string_view method, float delay) {
    const auto* table = Methods();
    const auto* call = table ? table->Find(method) : nullptr;
    if (!call) {
        Log::Warning("Invoke: ", TypeName(), " has no method '", method, "'");
        return;
    }
    // The method name doubles as the key, which is how CancelInvoke and IsInvoking find the call
    // again by name. The rate of -1 sets a single call apart from a repeating one.
    ScheduleCall(std::string(method), *call, delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    const auto* table = Methods();
    const auto* call = table ? table->Find(method) : nullptr;
    if (!call) {
        Log::Warning("InvokeRepeating: ", TypeName(), " has no method '", method, "'");
        return;
    }
    // Raising negative rates to 0 keeps them distinct from the -1 that Invoke passes.
    ScheduleCall(std::string(method), *call, delay, std::max(0.0f, repeatRate));
}

void Component::CancelInvoke() {
    if (Scene* owner = scene()) owner->timedCalls().Cancel(*this);
}

void Component::CancelInvoke(std::string_view method) {
    if (Scene* owner = scene()) owner->timedCalls().Cancel(*this, method);
}

bool Component::IsInvoking() const {
    Scene* owner = scene();
    return owner && owner->timedCalls().IsPending(*this);
}

bool Component::IsInvoking(std::string_view method) const {
    Scene* owner = scene();
    return owner && owner->timedCalls().IsPending(*this, method);
}

// A missing name is reported only through the return value, without a warning, so callers can try
// it on components that may not expose the method.
bool Component::CallMethod(std::string_view method) {
    const auto* table = Methods();
    const auto* call = table ? table->Find(method) : nullptr;
    if (!call) return false;
    (*call)(*this);
    return true;
}

}  // namespace engine
