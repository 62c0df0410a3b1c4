/*
 * Plays the sounds of numbered sources through SDL_mixer: a source's own Ogg clip on the single
 * music stream, other sounds as decoded chunks on a fixed set of channels. Each channel's entry
 * records who used it last and when, which lets Halt find a source's sounds and ClaimChannel
 * choose one to give up. Entries are not cleared when a sound ends; the next sound there
 * overwrites them.
 */
#include "platform/audio/MixerChannels.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "platform/ErrorHandler.h"

#include <SDL.h>

namespace Platform {

namespace {

constexpr int MIXER_SAMPLE_RATE = 44'100;
constexpr int MIXER_SPEAKERS = 2;
/// 23 ms: short enough for a shot to sound with its flash, long enough to survive a busy processor.
constexpr int MIXER_BUFFER_SAMPLES = 1024;
constexpr int LOOP_FOREVER = -1;

int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(Engine::Clamp01(volume) * MIX_MAX_VOLUME));
}

bool IsStreamed(const std::string& file)
{
    return file.ends_with(".ogg");
}

// NOLINTNEXTLINE(cert-dcl50-cpp): the signature is ALSA's.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...)
{
}

bool StartAudioSubsystem()
{
    // Where there is no sound card, ALSA would list on stderr every place in which it has looked for one.
    SetErrorHandlerOf("libasound.so.2", "snd_lib_error_set_handler", IgnoreAlsaError);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

// The subsystem comes first, and the device is not tried without it. The two results are kept
// apart because the destructor must quit the subsystem even where only the device failed to open.
MixerChannels::MixerChannels()
    : _hasSubsystem(StartAudioSubsystem()),
      _isOpen(_hasSubsystem &&
              Mix_OpenAudio(MIXER_SAMPLE_RATE, MIX_DEFAULT_FORMAT, MIXER_SPEAKERS, MIXER_BUFFER_SAMPLES) == 0)
{
    if (_isOpen)
        Mix_AllocateChannels(CHANNEL_COUNT);
    else
        Engine::Log::Warning("No sound: {}", SDL_GetError());
}

MixerChannels::~MixerChannels()
{
    if (_isOpen) {
        // Music and chunks have to be freed while the mixer is still open. The members' own
        // destructors run later and then find nothing left to free.
        _stream.reset();
        _chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (_hasSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerChannels::Prepare(const std::string& file)
{
    if (!IsStreamed(file))
        ChunkOf(file);
}

void MixerChannels::Play(int source, const std::string& file, float volume, bool loop)
{
    // Ends the source's previous clip but lets its one-shots ring out.
    Halt(source, false);
    if (IsStreamed(file))
        StartStream(source, file, volume, loop);
    else
        StartChunk({source, false}, file, volume, loop);
}

void MixerChannels::PlayOneShot(int source, const std::string& file, float volume)
{
    // A one-shot is decoded whole even if it is an Ogg file, so it leaves the stream alone.
    StartChunk({source, true}, file, volume, false);
}

void MixerChannels::Stop(int source)
{
    Halt(source, true);
}

Mix_Chunk* MixerChannels::ChunkOf(const std::string& file)
{
    auto known = _chunks.find(file);
    // A file that fails to load is kept as a null entry, so it is tried only once.
    if (known == _chunks.end())
        known = _chunks.emplace(file, Chunk(Mix_LoadWAV(file.c_str()), &Mix_FreeChunk)).first;
    return known->second.get();
}

void MixerChannels::StartStream(int source, const std::string& file, float volume, bool loop)
{
    // Freeing the old music stops it, so a new stream silences whichever source had the last one,
    // even when the new file fails to load.
    _stream.reset(Mix_LoadMUS(file.c_str()));
    _streamSource = source;
    if (!_stream)
        return;
    Mix_VolumeMusic(MixerVolume(volume));
    // Mix_PlayMusic counts plays while Mix_PlayChannel counts repeats, hence 1 here and 0 there
    // for a sound heard once.
    Mix_PlayMusic(_stream.get(), loop ? LOOP_FOREVER : 1);
}

void MixerChannels::StartChunk(Channel use, const std::string& file, float volume, bool loop)
{
    Mix_Chunk* chunk = ChunkOf(file);
    if (!chunk)
        return;
    const int channel = ClaimChannel();
    use.startOrder = ++_soundsStarted;
    _channels.at(static_cast<std::size_t>(channel)) = use;
    // The volume is set before playing, so the sound does not start at the level left by the
    // channel's last one.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? LOOP_FOREVER : 0);
}

/// A silent channel, or else that of the oldest one-shot, which has faded the most.
int MixerChannels::ClaimChannel() const
{
    if (const int silent = Mix_GroupAvailable(-1); silent >= 0)
        return silent;
    // False sorts before true, so one-shots give way first, the oldest leading. If every channel
    // holds a source's own clip, the oldest of those is cut off.
    const auto worthKeeping = [](const Channel& channel) { return std::pair(!channel.isOneShot, channel.startOrder); };
    return static_cast<int>(std::ranges::min_element(_channels, {}, worthKeeping) - _channels.begin());
}

void MixerChannels::Halt(int source, bool oneShotsToo)
{
    if (_streamSource == source)
        _stream.reset();
    for (int index = 0; const Channel& channel : _channels) {
        // An entry may outlive its sound, but halting a silent channel does nothing.
        if (channel.source == source && (oneShotsToo || !channel.isOneShot))
            Mix_HaltChannel(index);
        ++index;
    }
}

} // namespace Platform
