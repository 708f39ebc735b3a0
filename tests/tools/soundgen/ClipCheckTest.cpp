#include "soundgen/ClipCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "soundgen/Levels.h"

namespace soundgen {
namespace {

constexpr int kRate = 8000;

// A 400 Hz tone of whole cycles under a smooth hump: starts and ends on zero.
std::vector<float> cleanTone(double seconds, double peakDbfs = -1.0) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<float>(std::sin(std::numbers::pi * t / seconds) *
                                    std::sin(2.0 * std::numbers::pi * 400.0 * t));
    }
    normalisePeak(out, peakDbfs);
    return out;
}

// A steady 400 Hz tone of whole cycles: a seamless loop.
std::vector<float> steadyStereoTone(double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> out(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        out[2 * i] = out[2 * i + 1] =
            static_cast<float>(0.89 * std::sin(2.0 * std::numbers::pi * 400.0 * i / kRate));
    }
    return out;
}

TEST(ClipCheck, NamesEachAudibleFault) {
    struct Case {
        const char* name;
        SoundType type;
        Clip clip;
        const char* expectedFault;  // empty: the clip is clean
    };
    std::vector<Case> cases{
        {"clean effect", SoundType::SoundEffect, {kRate, 1, cleanTone(0.5)}, ""},
        {"clipping effect", SoundType::SoundEffect, {kRate, 1, cleanTone(0.5, 0.0)}, "too hot"},
        {"quiet effect", SoundType::SoundEffect, {kRate, 1, cleanTone(0.5, -12.0)}, "under level"},
        {"silent effect",
         SoundType::SoundEffect,
         {kRate, 1, std::vector<float>(4000, 0.0f)},
         "nearly silent"},
        {"long effect", SoundType::SoundEffect, {kRate, 1, cleanTone(4.0)}, "long for an effect"},
        {"clean loop", SoundType::Music, {kRate, 2, steadyStereoTone(20.0)}, ""},
        {"short loop", SoundType::Music, {kRate, 2, steadyStereoTone(10.0)}, "outside 16"},
    };
    // Cut off mid-tone: the last sample is far from zero.
    Clip chopped{kRate, 1, cleanTone(0.5)};
    chopped.samples.resize(chopped.samples.size() * 3 / 4);
    cases.push_back({"chopped effect", SoundType::SoundEffect, chopped, "ends on a step"});
    // A loop whose first frame restarts where the last frame is loud: the seam clicks.
    Clip clicky{kRate, 2, steadyStereoTone(20.0)};
    for (std::size_t i = 0; i < 2 * 40; ++i)
        clicky.samples[clicky.samples.size() - 1 - i] = 0.89f;
    cases.push_back({"clicking loop", SoundType::Music, clicky, "seam"});
    Clip broken{kRate, 1, cleanTone(0.5)};
    broken.samples[100] = std::numeric_limits<float>::quiet_NaN();
    cases.push_back({"broken effect", SoundType::SoundEffect, broken, "not numbers"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems = clipProblems(measureClip(c.clip), c.type);
        if (std::string(c.expectedFault).empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        bool named = false;
        for (const std::string& problem : problems)
            named = named || problem.find(c.expectedFault) != std::string::npos;
        EXPECT_TRUE(named) << "expected a fault containing \"" << c.expectedFault << "\"";
    }
}

TEST(ClipCheck, MeasuresLevelsOnTheStoredSamples) {
    // A full-scale square wave: peak and RMS both 0 dBFS once rounded to 16 bits.
    std::vector<float> square(1000);
    for (std::size_t i = 0; i < square.size(); ++i)
        square[i] = i % 2 == 0 ? 1.0f : -1.0f;
    const ClipStats stats = measureClip({kRate, 1, square});
    EXPECT_NEAR(stats.peakDbfs, 0.0, 1e-3);
    EXPECT_NEAR(stats.rmsDbfs, 0.0, 1e-3);
    EXPECT_DOUBLE_EQ(stats.seconds, 1000.0 / kRate);
    EXPECT_NEAR(stats.seamStep, 2.0, 1e-9);  // last −1 back to first +1
}

}  // namespace
}  // namespace soundgen
