/*
 * Keeps one program-wide table from property name to setter: Register writes an entry, and Find
 * hands AnimationClip::Apply a pointer into the table.
 */
#include "engine/anim/AnimationBindings.h"

#include <map>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

std::map<std::string, AnimationBindings::Setter, std::less<>>& Setters() {
    // Built on first use, so the built-in entries are present even for a Register call made during
    // static initialisation.
    static std::map<std::string, AnimationBindings::Setter, std::less<>> setters = {
        {"position",
         [](GameObject& o, const AnimatedValue& v) { o.transform()->SetLocalPosition(v.vector); }},
        {"rotation",
         [](GameObject& o, const AnimatedValue& v) { o.transform()->SetLocalEulerAngles(v.vector); }},
        {"scale", [](GameObject& o, const AnimatedValue& v) { o.transform()->SetLocalScale(v.vector); }},
        {"active", [](GameObject& o, const AnimatedValue& v) { o.SetActive(v.flag); }},
    };
    return setters;
}

}  // namespace

void AnimationBindings::Register(std::string property, Setter setter) {
    Setters()[std::move(property)] = std::move(setter);
}

const AnimationBindings::Setter* AnimationBindings::Find(std::string_view property) {
    auto& setters = Setters();
    auto it = setters.find(property);
    // Map nodes do not move, so the pointer stays valid while other properties are registered.
    return it == setters.end() ? nullptr : &it->second;
}

}  // namespace engine
