/*
 * Renders the recipes of the sound catalogue and checks the clips for format, audible faults and
 * repeatability. The two fixture tests look up the shared clips by catalogue index, while the
 * theme test works on the loop arrangements alone and needs no rendered clip.
 */
#include "soundgen/SoundCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "soundgen/ClipCheck.h"
#include "soundgen/MusicThemes.h"
#include "soundgen/Render.h"
#include "soundgen/WavWriter.h"

namespace soundgen {
namespace {

// Rendering the whole catalogue takes a couple of seconds, so it is done once for the suite.
class SoundCatalogue : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const SoundRecipe& recipe : soundCatalogue())
            rendered_.push_back(recipe.make());
    }
    // Static because GoogleTest builds a new fixture object for each test. Element i belongs to
    // soundCatalogue()[i], so the catalogue order must not change during a run.
    static std::vector<Clip> rendered_;
};

std::vector<Clip> SoundCatalogue::rendered_;

TEST_F(SoundCatalogue, EverySoundIsFitToShip) {
    for (std::size_t i = 0; i < soundCatalogue().size(); ++i) {
        const SoundRecipe& recipe = soundCatalogue()[i];
        const Clip& clip = rendered_[i];
        SCOPED_TRACE(std::string(recipe.id));
        const bool music = recipe.type == SoundType::Music;
        EXPECT_EQ(clip.channels, music ? 2 : 1);
        EXPECT_EQ(clip.sampleRate, music ? kMusicRate : kEffectRate);
        for (const std::string& problem : clipProblems(measureClip(clip), recipe.type))
            ADD_FAILURE() << problem;
    }
}

TEST_F(SoundCatalogue, RenderingAgainGivesTheSameBytes) {
    for (std::size_t i = 0; i < soundCatalogue().size(); ++i) {
        SCOPED_TRACE(std::string(soundCatalogue()[i].id));
        // State carried over from one render to the next, such as a running random generator,
        // would show up here as differing bytes.
        EXPECT_EQ(encodeWav(soundCatalogue()[i].make()), encodeWav(rendered_[i]));
    }
}

TEST(MusicThemes, BarsFallOnWholeFrames) {
    // Otherwise each bar line lands between samples and the loop point drifts off the beat.
    for (const LoopArrangement& loop : {homeTheme(), gameplayGroove()}) {
        // Four beats at 96 bpm and 22050 Hz give 4 * 60 / 96 * 22050 = 55125 frames; 110 bpm would
        // give about 48109.09 and fail.
        const double framesPerBar = loop.beatsPerBar * 60.0 / loop.beatsPerMinute * loop.sampleRate;
        EXPECT_DOUBLE_EQ(framesPerBar, std::round(framesPerBar));
        EXPECT_EQ(loopFrames(loop),
                  static_cast<std::size_t>(framesPerBar) * static_cast<std::size_t>(loop.bars));
    }
}

}  // namespace
}  // namespace soundgen
