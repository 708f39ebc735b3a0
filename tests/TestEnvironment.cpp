// Every test executable starts with quiet logs and SDL's dummy audio and video drivers, so a
// run on a desktop opens no windows or sound devices and a run on a bare machine does not try
// the real ones. Values already in the environment win, so one run can ask for a real driver.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("ZANDREL_LOG_LEVEL", "error", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
};

const TestEnvironment environment;

}  // namespace
