/*
 * Runs coroutines on behalf of components. Start takes over the coroutine frame and advances it to
 * its first wait; after that the three Resume calls each make a Pass over the entries and advance
 * those whose wait is due. Advance either records when the routine suspended or hands it to
 * Finish, which destroys the frame. Finished entries stay listed until a Pass made outside any
 * running routine sweeps them out.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing gives access to the exception's type. Returning normally sends the coroutine
        // to its final suspend, so Advance sees it as done and finishes it.
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine stopped by an exception: ", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& entry : entries_)
        if (!entry->finished && !entry->running) Finish(*entry);
    entries_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    // Release empties the Routine, so its destructor does not destroy the frame the entry now
    // owns.
    entry->handle = routine.Release();
    entry->owner = &owner;
    entry->ownerToken = owner.Token();
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    const RoutineHandle handle{ref.id};
    // Runs up to its first wait right away, like a plain call would.
    Advance(*entries_.back());
    return handle;
}

void RoutineScheduler::Advance(Entry& entry) {
    // While running is set, Stop and StopAll only mark the entry, as a frame must not be destroyed
    // while it executes. A raised depth_ keeps nested passes from erasing entries.
    entry.running = true;
    ++depth_;
    entry.handle.resume();
    --depth_;
    entry.running = false;
    if (entry.finished || entry.handle.done()) {
        Finish(entry);
        return;
    }
    Suspended(entry);
}

void RoutineScheduler::Suspended(Entry& entry) {
    entry.suspendedFrame = clock_.frameCount;
    entry.suspendedPass = pass_;
    auto& promise = entry.handle.promise();
    if (promise.wait == WaitKind::Seconds) entry.resumeAt = clock_.time + promise.seconds;
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.finished = true;
    if (entry.handle) {
        Routine::Handle h = entry.handle;
        // Cleared before destroy, which runs the destructors of the routine's locals, and those
        // may call back into the scheduler.
        entry.handle = {};
        h.destroy();
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : entries_) {
        if (entry->id != handle.id || entry->finished) continue;
        // A routine that stops itself is torn down once it has suspended.
        if (entry->running)
            entry->finished = true;
        else
            Finish(*entry);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry->owner != &owner || entry->finished) continue;
        if (entry->running)
            entry->finished = true;
        else
            Finish(*entry);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->finished; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

template <class Due>
void RoutineScheduler::Pass(Due&& due) {
    ++pass_;
    // Routines started during the pass lie beyond count and wait for a later one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        // A nested pass raises pass_, so an entry it has resumed is skipped when the outer loop
        // gets there.
        if (entry.finished || entry.running || entry.suspendedPass == pass_) continue;
        if (!entry.ownerToken->target) {
            Finish(entry);
            continue;
        }
        if (due(entry)) Advance(entry);
    }
    if (depth_ == 0) std::erase_if(entries_, [](const auto& e) { return e->finished && !e->running; });
}

void RoutineScheduler::ResumeFrame() {
    Pass([this](Entry& entry) {
        // A routine suspended in frame 10 is first considered in frame 11.
        if (entry.suspendedFrame >= clock_.frameCount) return false;
        auto& promise = entry.handle.promise();
        switch (promise.wait) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::Seconds:
                return clock_.time + Clock::kDueTolerance >= entry.resumeAt;
            case WaitKind::Until:
                // An empty condition counts as met.
                return !promise.until || promise.until();
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeFixedStep() {
    Pass([](Entry& entry) { return entry.handle.promise().wait == WaitKind::FixedStep; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // There is no frame check here, so a routine that suspended earlier in this frame can resume
    // at its end.
    Pass([](Entry& entry) { return entry.handle.promise().wait == WaitKind::EndOfFrame; });
}

}  // namespace engine
