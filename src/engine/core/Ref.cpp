/*
 * Gathers references copied on this thread while a context is active, then redirects those whose
 * targets were copied too.
 */
#include "engine/core/Ref.h"

namespace engine {
namespace {
thread_local CloneContext* current = nullptr;
}

CloneContext::CloneContext() : outer_(current) {
    if (!outer_) current = this;
}

CloneContext::~CloneContext() {
    if (!outer_) current = nullptr;
}

CloneContext* CloneContext::Current() {
    return current;
}

void CloneContext::Remap() {
    for (RefBase* ref : refs_) {
        // Empty references yield null, match nothing and stay empty.
        auto it = copies_.find(ref->Raw());
        if (it != copies_.end()) ref->Retarget(it->second);
    }
    refs_.clear();
}

}  // namespace engine
