/*
 * Turns pointer positions into handler calls through a small press state machine. Input() feeds
 * PointerDown, PointerMove and PointerUp, which share the pressed and dragging flags, the press
 * and last positions, and three targets fixed at press time. Raycast finds the element under the
 * pointer, and FindHandlerObject climbs from there to whichever object handles each kind of event.
 * A press ends either as a drag or as a click, not both.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components())
        if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return true;
    return false;
}

// The hit object or its nearest ancestor with an active handler of the kind.
template <class Handler>
GameObject* FindHandlerObject(GameObject* from) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
        if (HasHandler<Handler>(*t->gameObject())) return t->gameObject();
    return nullptr;
}

// Collects the handlers before calling the first one, so a handler that adds or removes components
// does not disturb the loop over the component list.
template <class Handler, class Call>
void Deliver(GameObject* target, Call call) {
    if (!target) return;
    std::vector<Handler*> handlers;
    for (const auto& component : target->components())
        if (component->isActiveAndEnabled())
            if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.push_back(handler);
    for (Handler* handler : handlers)
        call(*handler);
}

}  // namespace

bool EventSystem::IsPointerOverUI() {
    const Scene* current = Scene::Current();
    const EventSystem* system = current ? current->FindSystem<EventSystem>() : nullptr;
    return system && system->pointerOverUI();
}

void EventSystem::Input() {
    const Vector2 position = engine::Input::mousePosition();
    // Taken before any event goes out, so the flag describes the UI as it stood before this
    // frame's handlers ran.
    pointerOverUI_ = Raycast(position) != nullptr;
    if (engine::Input::GetMouseButtonDown(0))
        PointerDown(position);
    else if (pressed_ && position != lastPosition_)
        PointerMove(position);
    // Not an else branch: a press and release that arrive in the same frame are both delivered.
    if (engine::Input::GetMouseButtonUp(0)) PointerUp(position);
}

GameObject* EventSystem::Raycast(const Vector2& position) const {
    GameObject* top = nullptr;
    for (Canvas* canvas : CanvasWalker::RootCanvasesInOrder(scene_)) {
        // Layouts are arranged before the walk so the hit test uses up-to-date child positions.
        LayoutGroup::ArrangeAll(*canvas->gameObject());
        const Vector2 point = canvas->ScreenToCanvas(position);
        CanvasWalker::Walk(*canvas, [&](const UiVisit& visit) {
            if (!visit.blocksRaycasts) return;
            if (visit.clip && !visit.clip->Contains(point)) return;
            bool target = false;
            for (const Graphic* graphic : visit.object.GetComponents<Graphic>())
                target = target || (graphic->enabled() && graphic->raycastTarget);
            // Each later hit overwrites the earlier one, and since the walk follows drawing order,
            // the last drawn wins. The point is taken into local space so the rectangle test holds
            // for transformed elements too.
            if (target && visit.placement.rect.Contains(visit.placement.ToLocal(point))) top = &visit.object;
        });
    }
    return top;
}

PointerEvent EventSystem::MakeEvent(const Vector2& position, GameObject* hit) const {
    PointerEvent event;
    event.position = position;
    // Measured from lastPosition_, so callers build the event before moving lastPosition_ on;
    // PointerDown sets it first and thus reports a zero delta.
    event.delta = position - lastPosition_;
    event.pressPosition = pressPosition_;
    event.hit = hit;
    return event;
}

void EventSystem::PointerDown(const Vector2& position) {
    // A second press without a release first finishes the old one, so its targets still get their
    // release or end of drag.
    if (pressed_) PointerUp(lastPosition_);
    GameObject* hit = Raycast(position);
    pressed_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = position;
    // The three targets are looked up separately and may differ: with a button inside a draggable
    // list, the button takes the click and the list the drag.
    pressTarget_ = FindHandlerObject<IPointerDownHandler>(hit);
    clickTarget_ = FindHandlerObject<IPointerClickHandler>(hit);
    dragTarget_ = FindHandlerObject<IDragHandler>(hit);
    const PointerEvent event = MakeEvent(position, hit);
    Deliver<IPointerDownHandler>(pressTarget_.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::PointerMove(const Vector2& position) {
    if (!pressed_ || !dragTarget_) {
        lastPosition_ = position;
        return;
    }
    if (!dragging_) {
        bool threshold = true;
        // One handler that declines the threshold is enough to start the drag at once.
        Deliver<IDragHandler>(dragTarget_.Get(),
                              [&](IDragHandler& h) { threshold = threshold && h.UsesDragThreshold(); });
        // Returns without updating lastPosition_, so the small moves are not lost: 4 pixels and
        // then 8 more the same way start the drag with a delta of 12.
        if (threshold && glm::length(position - pressPosition_) < kDragThresholdPixels) return;
        dragging_ = true;
        const PointerEvent begin = MakeEvent(position, nullptr);
        Deliver<IDragHandler>(dragTarget_.Get(), [&](IDragHandler& h) { h.OnBeginDrag(begin); });
    }
    const PointerEvent event = MakeEvent(position, nullptr);
    Deliver<IDragHandler>(dragTarget_.Get(), [&](IDragHandler& h) { h.OnDrag(event); });
    lastPosition_ = position;
}

void EventSystem::PointerUp(const Vector2& position) {
    if (!pressed_) return;
    // Must run while pressed_ is still true, as PointerMove does nothing for the drag otherwise.
    // It can also start a drag, which then rules out the click below.
    if (position != lastPosition_) PointerMove(position);
    pressed_ = false;
    GameObject* hit = Raycast(position);
    const PointerEvent event = MakeEvent(position, hit);
    Deliver<IPointerUpHandler>(pressTarget_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    // A click needs the release to lead to the same handler object as the press, so pressing on a
    // button's label and releasing on its background still counts.
    if (dragging_)
        Deliver<IDragHandler>(dragTarget_.Get(), [&](IDragHandler& h) { h.OnEndDrag(event); });
    else if (clickTarget_ && FindHandlerObject<IPointerClickHandler>(hit) == clickTarget_.Get())
        Deliver<IPointerClickHandler>(clickTarget_.Get(),
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    dragging_ = false;
    pressTarget_.Reset();
    clickTarget_.Reset();
    dragTarget_.Reset();
}

}  // namespace engine
