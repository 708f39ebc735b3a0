/*
 * Shares a fixed set of channels among sounds and books each one by its start and end in scene
 * time, with or without a device. Start picks a free channel or takes over the oldest one-shot,
 * and returns the channel with a serial number. IsCurrent and Release compare that serial with the
 * table, so a handle whose channel has gone to another sound does nothing. Close empties the table
 * and raises the session number that sources compare.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct ChannelUse {
    std::uint64_t serial = 0;  // 0: free
    double startTime = 0.0;
    double endTime = 0.0;  // infinite for loops
};

struct MixerState {
    bool open = false;
    bool audioSubsystem = false;
    bool audible = false;
    // Starts at 1, so the 0 an AudioSource begins with matches no session.
    std::uint64_t session = 1;
    std::uint64_t nextSerial = 1;
    std::vector<ChannelUse> channels;
};

MixerState& State() {
    static MixerState state;
    return state;
}

// A finished sound keeps its entry; the channel counts as free once `now` reaches the end time.
bool Busy(const ChannelUse& use, double now) {
    return use.serial != 0 && use.endTime > now;
}

int FreeChannel(const std::vector<ChannelUse>& channels, double now) {
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (!Busy(channels[i], now)) return static_cast<int>(i);
    return -1;
}

// Returns -1 when loops hold every channel. With starts at 4.0 and 2.5 and a loop on the third, it
// picks index 1; on a tie the lower channel wins.
int OldestOneShot(const std::vector<ChannelUse>& channels) {
    int oldest = -1;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const ChannelUse& use = channels[i];
        if (std::isinf(use.endTime)) continue;
        if (oldest < 0 || use.startTime < channels[static_cast<std::size_t>(oldest)].startTime)
            oldest = static_cast<int>(i);
    }
    return oldest;
}

}  // namespace

void AudioSystem::Open() {
    MixerState& state = State();
    if (state.open) return;
    // Set even if the steps below fail, so a machine without a device is not tried again until
    // Close.
    state.open = true;
    // Filled before the early returns because silent sounds are booked in the same table.
    state.channels.assign(kChannelCount, {});
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("no audio (", SDL_GetError(), "); sounds keep time silently");
        return;
    }
    // Kept apart from `audible` so that Close also shuts the subsystem down when only the device
    // failed to open.
    state.audioSubsystem = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info("no audio device (", Mix_GetError(), "); sounds keep time silently");
        return;
    }
    Mix_AllocateChannels(kChannelCount);
    state.audible = true;
}

void AudioSystem::Close() {
    MixerState& state = State();
    if (!state.open) return;
    if (state.audible) Mix_HaltChannel(-1);
    // Sits between halting and closing: dropping the cache frees the chunks no source holds, which
    // has to happen after they stop playing and while the mixer is still open.
    AudioClip::Unload();
    if (state.audible) Mix_CloseAudio();
    if (state.audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.open = state.audioSubsystem = state.audible = false;
    state.channels.clear();
    ++state.session;
}

bool AudioSystem::IsOpen() {
    return State().open;
}

bool AudioSystem::IsAudible() {
    return State().audible;
}

std::uint64_t AudioSystem::Session() {
    return State().session;
}

AudioPlayback AudioSystem::Start(const AudioClip& clip, float volume, bool loop, double startTime,
                                 double now) {
    // Without this the table could be empty, and the search below would find no channel at all.
    Open();
    MixerState& state = State();
    int channel = FreeChannel(state.channels, now);
    if (channel < 0) {
        channel = OldestOneShot(state.channels);
        if (channel < 0) {
            Log::Warning("every audio channel holds a looping sound; ", clip.name(), " is not played");
            return {};
        }
        Log::Debug("audio channel ", channel, " taken over for ", clip.name());
    }
    // A 1.5-second clip started at 10.0 holds its channel until 11.5. Asking for the length
    // decodes the clip if that has not happened yet.
    const double end = loop ? std::numeric_limits<double>::infinity() : startTime + clip.length();
    const AudioPlayback playback{channel, state.nextSerial++};
    // Overwriting the serial is what makes the handle of a sound taken over here stale.
    state.channels[static_cast<std::size_t>(channel)] = {playback.serial, startTime, end};
    if (state.audible && clip.chunk()) {
        // The mixer wants a whole number from 0 to MIX_MAX_VOLUME (128), so 0.5 becomes 64 and
        // anything above 1 becomes 128.
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        // The last argument counts repeats: -1 loops without end, 0 plays once. If the mixer
        // refuses, the booking stays and the sound keeps time silently.
        if (Mix_PlayChannel(channel, clip.chunk(), loop ? -1 : 0) < 0)
            Log::Debug("mixer refused ", clip.name(), ": ", Mix_GetError());
    }
    return playback;
}

bool AudioSystem::IsCurrent(const AudioPlayback& playback) {
    const auto& channels = State().channels;
    // The range check covers handles kept past Close, when the table is empty. Serials are not
    // reset by Close, so an old handle cannot match a sound of a later session.
    return playback.channel >= 0 && playback.channel < static_cast<int>(channels.size()) &&
           channels[static_cast<std::size_t>(playback.channel)].serial == playback.serial;
}

void AudioSystem::Release(const AudioPlayback& playback) {
    // A source may stop long after its channel went to another sound; without this check it would
    // silence that one.
    if (!IsCurrent(playback)) return;
    MixerState& state = State();
    if (state.audible) Mix_HaltChannel(playback.channel);
    state.channels[static_cast<std::size_t>(playback.channel)] = {};
}

}  // namespace engine
