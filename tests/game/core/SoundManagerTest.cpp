/*
 * Plays sounds through a SoundManager component placed directly in the fixture's scene, without
 * building the game scene. Looping sounds and one-shots are kept in two separate lists, and the
 * tests judge them by how many entries are really playing. Frames must run before clips advance,
 * delays pass or finished sounds are cleared away.
 */
#include "game/core/SoundManager.h"

#include "GameSceneFixture.h"

namespace game {
namespace {

using SoundType = SoundManager::SoundType;

class SoundManagerTest : public GameSceneFixture {
  protected:
    SoundManagerTest() {
        sounds = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        sounds->soundInfos = SoundManager::LoadSoundTable("Sounds/sound_table");
    }
    // Checks the source as well as the id, because an entry can still be listed after its source
    // has stopped or gone.
    static std::size_t Count(const std::vector<SoundManager::PlayingSound>& list, const std::string& id) {
        std::size_t n = 0;
        for (const auto& entry : list)
            if (entry.soundInfo.id == id && entry.audioSource && entry.audioSource->isPlaying()) ++n;
        return n;
    }

    SoundManager* sounds = nullptr;
};

TEST_F(SoundManagerTest, TheTableHasEveryIdTheGamePlays) {
    for (const char* id :
         {"Click",         "HomeBg",      "MusicGameplay", "Reload",      "MissionComplete",
          "MissionFailed", "GunUpgrade",  "PlayerUpgrade", "GunEquip",    "DailyRewardCollect",
          "Pistol",        "SMG",         "Shotgun",       "Sniper",      "Bow",
          "Laser",         "EnemyAttack", "WallHit",       "CoinCollect", "HealthCollect",
          "Mine_Set",      "MineBlast",   "PlayerDie",     "EnemyBlast1", "EnemyBlast2",
          "PlayerHit",     "EnemySpot",   "Refused"}) {
        const SoundManager::SoundInfo* info = sounds->GetSoundInfo(id);
        ASSERT_NE(info, nullptr) << id;
        EXPECT_TRUE(info->audioClip) << id;
    }
    EXPECT_EQ(sounds->GetSoundInfo("HomeBg")->type, SoundType::Music);
    EXPECT_EQ(sounds->GetSoundInfo("Click")->type, SoundType::SoundEffect);
}

TEST_F(SoundManagerTest, HomeMusicRestartsInsteadOfDoublingAndOtherLoopsLayer) {
    EXPECT_TRUE(SoundManager::IsMusicOn());  // a fresh install has both switches on
    sounds->Play("HomeBg", true, 0.0f);
    runner.Frames(10);
    sounds->Play("HomeBg", true, 0.0f);
    runner.Frames(1);
    // One playing entry shows that the second call did not add a layer, and a position under 0.05
    // seconds after one frame shows that the music began again instead of carrying on from the
    // first ten frames.
    EXPECT_EQ(Count(sounds->loopingAudioSources, "HomeBg"), 1u);
    EXPECT_LT(sounds->loopingAudioSources.back().audioSource->time(), 0.05f);

    sounds->Play("MusicGameplay", true, 0.0f);
    sounds->Play("MusicGameplay", true, 0.0f);
    EXPECT_EQ(Count(sounds->loopingAudioSources, "MusicGameplay"), 2u);
    // Stopping by id ends both layers, not just the latest. The unknown id played next is ignored
    // without leaving an entry.
    sounds->Stop("MusicGameplay");
    EXPECT_EQ(Count(sounds->loopingAudioSources, "MusicGameplay"), 0u);
    sounds->Play("NoSuchSound");
    EXPECT_TRUE(sounds->playingAudioSources.empty());
}

TEST_F(SoundManagerTest, SwitchesSilenceTheirOwnKindOnly) {
    SoundManager::IsMusicOn(false);
    // The fallback of 1 means a missing key would fail this check, so the switch must really have
    // been saved as 0.
    EXPECT_EQ(store->GetInt("Music", 1), 0);
    sounds->Play("HomeBg", true, 0.0f);
    sounds->Play("MusicGameplay", true, 0.0f);
    sounds->Play("Click");
    EXPECT_TRUE(sounds->loopingAudioSources.empty());
    EXPECT_EQ(Count(sounds->playingAudioSources, "Click"), 1u);

    SoundManager::IsMusicOn(true);
    sounds->Play("HomeBg", true, 0.0f);
    // Turning effects off has to do two things: silence the Click already playing and refuse the
    // next one. The home music goes on until its own switch is turned off.
    sounds->SetSoundTypeOnOff(SoundType::SoundEffect, false);
    EXPECT_EQ(store->GetInt("Sound", 1), 0);
    EXPECT_EQ(Count(sounds->playingAudioSources, "Click"), 0u);
    sounds->Play("Click");
    EXPECT_EQ(Count(sounds->playingAudioSources, "Click"), 0u);
    EXPECT_EQ(Count(sounds->loopingAudioSources, "HomeBg"), 1u);

    sounds->SetSoundTypeOnOff(SoundType::Music, false);
    EXPECT_EQ(Count(sounds->loopingAudioSources, "HomeBg"), 0u);
}

TEST_F(SoundManagerTest, FinishedOneShotsAreCleanedUpAndEachStartHasItsOwnSource) {
    sounds->Play("Click");
    sounds->Play("Click");
    EXPECT_EQ(Count(sounds->playingAudioSources, "Click"), 2u);
    // Each start creates a child object named after the sound's id, so two clicks at once do not
    // cut each other off.
    EXPECT_EQ(sounds->transform()->children().size(), 2u);
    EXPECT_EQ(sounds->transform()->children().front()->gameObject()->name, "sound_Click");
    // The delay outlasts this test's wait if the click is shorter than 0.9 seconds; either way
    // Reload must still count as playing once both clicks are over.
    sounds->Play("Reload", false, 1.0f);
    runner.Seconds(sounds->GetSoundInfo("Click")->audioClip->length() + 0.1f);
    EXPECT_EQ(Count(sounds->playingAudioSources, "Click"), 0u);
    // A delayed one-shot counts as playing while it waits.
    EXPECT_EQ(Count(sounds->playingAudioSources, "Reload"), 1u);
    // Removing the finished objects may take another frame or two. Of the three children only the
    // one for Reload remains.
    runner.Frames(2);
    EXPECT_EQ(sounds->transform()->children().size(), 1u);
}

}  // namespace
}  // namespace game
