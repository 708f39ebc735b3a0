#pragma once
// Timed routines as C++20 coroutines. A routine is a member function returning Routine that
// co_awaits one of the waits below; it is started on a component (StartCoroutine) and runs
// at once up to its first wait. It stops when it returns, when stopped by handle, or when
// its component's object is deactivated or destroyed.
//
// Routines must be member functions or free functions taking their inputs by value: a
// coroutine lambda's captures die with the lambda object, long before the routine resumes.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

enum class WaitKind { NextFrame, Seconds, Until, FixedStep, EndOfFrame };

class Routine {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::NextFrame;
        float seconds = 0.0f;
        std::function<bool()> until;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0.0f;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = kind;
        h.promise().seconds = seconds;
        h.promise().until = std::move(until);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first frame whose time is at least `seconds` later (never the same frame).
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {WaitKind::Seconds, seconds, {}};
}
inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0.0f, {}};
}
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return {WaitKind::EndOfFrame, 0.0f, {}};
}
inline detail::WaitAwaiter WaitForFixedUpdate() {
    return {WaitKind::FixedStep, 0.0f, {}};
}
// Checked once per frame from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitKind::Until, 0.0f, std::move(condition)};
}

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    void ResumeFrame();
    void ResumeFixedStep();
    void ResumeEndOfFrame();
    void Clear();

  private:
    struct Entry {
        std::uint64_t id;
        Routine::Handle handle;
        const Component* owner;
        std::shared_ptr<LifeToken> ownerToken;
        std::int64_t suspendedFrame = 0;
        std::uint64_t suspendedPass = 0;
        double resumeAt = 0.0;
        bool running = false;
        bool finished = false;
    };
    void Advance(Entry& entry);
    void Suspended(Entry& entry);
    void Finish(Entry& entry);
    template <class Due>
    void Pass(Due&& due);

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t pass_ = 0;
    int depth_ = 0;
};

}  // namespace engine
