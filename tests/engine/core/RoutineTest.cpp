/*
 * Tests the things that run over time on a scene: coroutines, calls scheduled by name or by
 * method, tweens, and the lookup of singleton components. A Worker counts or records its steps
 * while the fixture advances the scene in 0.02 s frames, so each expected count follows from
 * adding up frame times. Much of it deals with stopping: from outside, from within the running
 * call itself, and when the owning object is disabled, deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SingletonComponent.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Tween.h"

using namespace engine;

namespace {

class Worker : public ComponentOf<Worker> {
  public:
    // The time is stored with the step so that a test can check when a wait ended, not just that
    // it did.
    std::vector<std::pair<int, float>> marks;  // (step, scene time)
    int ticks = 0;
    bool flag = false;

    void Mark(int step) { marks.emplace_back(step, scene()->clock().time); }

    // Uses each kind of wait once, with a mark after it, so the number of marks tells which wait
    // the routine is in.
    Routine Steps() {
        Mark(0);
        co_await WaitForSeconds(0.1f);
        Mark(1);
        co_await NextFrame();
        Mark(2);
        co_await WaitUntil([this] { return flag; });
        Mark(3);
        co_await WaitForEndOfFrame();
        Mark(4);
    }
    // Counts once when started and once more in each frame it is resumed.
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    // The handle exists only after StartCoroutine has returned, while the part up to the first
    // wait runs before that. So it is passed by pointer and read after the wait.
    Routine StopsItself(RoutineHandle* self) {
        ++ticks;
        co_await NextFrame();
        StopCoroutine(*self);
        co_await NextFrame();
        ++ticks;  // never reached
    }
    void Tick() { ++ticks; }
    // Cancels its own repeat from inside the call, while the scheduler is still working through
    // it.
    void TickThreeTimes() {
        if (++ticks == 3) CancelInvoke(&Worker::TickThreeTimes);
    }
    // Only "Tick" can be scheduled by name. TickThreeTimes is not listed and has to be passed as a
    // member pointer.
    const MethodTable* Methods() const override {
        static const MethodTable table = MethodTable().Add("Tick", &Worker::Tick);
        return &table;
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    Worker* MakeWorker() { return GameObject::Create("worker")->AddComponent<Worker>(); }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i)
            scene.Tick(dt);
    }
    Scene scene;
};

}  // namespace

TEST_F(RoutineTest, WaitsResumeAtTheirMoments) {
    Worker* worker = MakeWorker();
    worker->StartCoroutine(worker->Steps());
    ASSERT_EQ(worker->marks.size(), 1u);  // runs to its first wait at once
    Frames(4);                            // t = 0.08: not yet
    EXPECT_EQ(worker->marks.size(), 1u);
    Frames(1);  // t = 0.10
    ASSERT_EQ(worker->marks.size(), 2u);
    EXPECT_NEAR(worker->marks[1].second, 0.10f, 1e-4);
    // The wait for the next frame ends here, and the routine goes on to wait for the flag.
    Frames(1);
    EXPECT_EQ(worker->marks.size(), 3u);
    Frames(3);
    EXPECT_EQ(worker->marks.size(), 3u);  // waiting for the flag
    worker->flag = true;
    Frames(1);
    EXPECT_EQ(worker->marks.size(), 5u);  // the end-of-frame wait resumes in the same frame
}

TEST_F(RoutineTest, StopByHandleByItselfAndWithTheObject) {
    Worker* worker = MakeWorker();
    // One count at the start and three from the frames make the 4 below.
    RoutineHandle handle = worker->StartCoroutine(worker->Forever());
    Frames(3);
    EXPECT_EQ(worker->ticks, 4);
    worker->StopCoroutine(handle);
    Frames(3);
    EXPECT_EQ(worker->ticks, 4);

    Worker* other = MakeWorker();
    RoutineHandle self;
    self = other->StartCoroutine(other->StopsItself(&self));
    // The first frame resumes the routine, which stops itself. The wait after that is never
    // resumed, so the count stays at 1.
    Frames(4);
    EXPECT_EQ(other->ticks, 1);
    EXPECT_FALSE(scene.routines().IsRunning(self));

    Worker* third = MakeWorker();
    third->StartCoroutine(third->Forever());
    // The one count from the start is all it gets, since activating the object again does not
    // bring the routine back.
    third->gameObject()->SetActive(false);
    third->gameObject()->SetActive(true);  // deactivation stopped it for good
    Frames(2);
    EXPECT_EQ(third->ticks, 1);

    Worker* fourth = MakeWorker();
    fourth->StartCoroutine(fourth->Forever());
    Destroy(fourth->gameObject());
    Frames(2);
    // Covers the whole test: none of the four workers may leave a routine in the list, however it
    // was stopped.
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, TimedCallsByNameAndByMethod) {
    Worker* worker = MakeWorker();
    worker->Invoke("Tick", 0.1f);
    EXPECT_TRUE(worker->IsInvoking("Tick"));
    Frames(4);
    EXPECT_EQ(worker->ticks, 0);
    // The fifth frame reaches 0.1 s, when the call is due.
    Frames(1);
    EXPECT_EQ(worker->ticks, 1);
    // Without an argument this asks for any pending call, so a finished one-time call must be gone
    // from the list.
    EXPECT_FALSE(worker->IsInvoking());

    worker->InvokeRepeating(&Worker::Tick, 0.0f, 0.1f);
    EXPECT_TRUE(worker->IsInvoking(&Worker::Tick));
    Frames(11);  // 0.22 s: calls at 0.0, 0.1, 0.2 after the start
    // One call from before plus three repeats.
    EXPECT_EQ(worker->ticks, 4);
    worker->CancelInvoke(&Worker::Tick);
    Frames(10);
    EXPECT_EQ(worker->ticks, 4);

    worker->Invoke("Tick", 0.05f);
    worker->SetEnabled(false);  // timed calls run on disabled components
    // The call is due at 0.05 s and so runs in the third frame, at 0.06 s.
    Frames(5);
    EXPECT_EQ(worker->ticks, 5);
    worker->Invoke("Missing", 0.0f);  // logged, nothing scheduled
    EXPECT_FALSE(worker->IsInvoking());
}

// A period shorter than the frame: every period passed gets its call (a fade stepped every
// 5 ms reaches its end on time at 50 frames a second), and a call that cancels its own
// repeat stops the catch-up at once.
TEST_F(RoutineTest, RepeatingCallsCatchUpWithinAFrame) {
    Worker* worker = MakeWorker();
    worker->InvokeRepeating(&Worker::Tick, 0.0f, 0.005f);
    Frames(10);  // 0.2 s: calls at 0.000, 0.005, ... 0.200
    EXPECT_EQ(worker->ticks, 41);
    worker->CancelInvoke();

    Worker* stopper = MakeWorker();
    // About twenty calls are due within one 0.02 s frame, but the third one cancels the rest.
    stopper->InvokeRepeating(&Worker::TickThreeTimes, 0.0f, 0.001f);
    Frames(2);
    EXPECT_EQ(stopper->ticks, 3);
}

TEST_F(RoutineTest, TweenTimingDelayAndKillFromCallback) {
    Worker* worker = MakeWorker();
    std::vector<float> values;
    bool completed = false;
    // Two frames use up the delay of 0.04 s, then five frames cover the 0.1 s: each adds 10 * 0.02
    // / 0.1 = 2, giving 2, 4, 6, 8, 10.
    Tween::Float(0, 10, 0.1f, [&](float v) { values.push_back(v); }).SetDelay(0.04f).OnComplete([&] {
        completed = true;
    });
    Frames(1);
    EXPECT_TRUE(values.empty());
    Frames(1);  // delay used up
    EXPECT_TRUE(values.empty());
    Frames(5);
    ASSERT_EQ(values.size(), 5u);
    EXPECT_NEAR(values[0], 2, 1e-4);
    EXPECT_NEAR(values.back(), 10, 1e-4);
    EXPECT_TRUE(completed);

    int calls = 0;
    TweenHandle handle;
    // The callback refers to the handle variable, which is filled before the first update because
    // updates come with the frames and not with the creation.
    handle = Tween::Float(0, 1, 1, [&](float) {
        ++calls;
        handle.Kill();
    });
    handle.OnComplete([&] { calls += 100; });
    Frames(5);
    EXPECT_EQ(calls, 1);  // killed in its own update; completion never runs

    int owned = 0;
    // One update before Destroy and one in the frame that removes the owner make 2; after that the
    // tween is gone with it.
    Tween::Float(0, 1, 1, [&](float) { ++owned; }).SetOwner(worker->gameObject());
    Frames(1);
    Destroy(worker->gameObject());
    Frames(3);
    EXPECT_EQ(owned, 2);  // the owner goes at the end of the frame after Destroy
}

TEST_F(RoutineTest, TweenPauseAndResume) {
    float last = 0;
    TweenHandle handle = Tween::Float(0, 1, 0.1f, [&](float v) { last = v; });
    // Two frames bring the value to 0.4, so the tween is paused well before its end.
    Frames(2);
    handle.Pause();
    const float paused = last;
    Frames(5);
    EXPECT_FLOAT_EQ(last, paused);
    handle.Resume();
    // Three frames would be enough for the remaining 0.06 s. The tween stops at 1 and is no longer
    // active.
    Frames(5);
    EXPECT_FLOAT_EQ(last, 1);
    EXPECT_FALSE(handle.IsActive());
}

namespace {
class Manager : public SingletonComponent<Manager> {};
}  // namespace

TEST(Singleton, FirstRegisteredStaysAndSearchFallsBack) {
    Scene scene;
    Manager* first = GameObject::Create("first")->AddComponent<Manager>();
    Manager* second = GameObject::Create("second")->AddComponent<Manager>();
    // The second component does not replace the first while that one lives.
    EXPECT_EQ(Manager::Inst(), first);
    Destroy(first->gameObject());
    // The frame is needed for Destroy to take effect.
    scene.Tick(0.02f);
    EXPECT_EQ(Manager::Inst(), second);  // found by search, not registered
    // The search passes over inactive objects, so callers must expect null even when a Manager
    // exists.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Manager::Inst(), nullptr);
}
