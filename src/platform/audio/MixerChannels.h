#pragma once

#include "engine/core/Pinned.h"

#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Platform {

/// The open sound device, with what each of its channels plays for which source. A source's own clip is streamed if it
/// is an Ogg file, one at a time; everything else is decoded once and kept. One thread makes, uses and destroys it.
class MixerChannels : Engine::Pinned {
public:
    MixerChannels();
    ~MixerChannels();

    /// False without a sound device; nothing else may be called then.
    bool IsOpen() const { return _isOpen; }

    void Prepare(const std::string& file);
    void Play(int source, const std::string& file, float volume, bool loop);
    void PlayOneShot(int source, const std::string& file, float volume);
    void Stop(int source);

private:
    static constexpr int CHANNEL_COUNT = 32;

    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
    using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

    struct Channel {
        int source = 0;
        bool isOneShot = true;
        /// Counts up with every sound that is started.
        std::uint64_t startOrder = 0;
    };

    Mix_Chunk* ChunkOf(const std::string& file);
    void StartStream(int source, const std::string& file, float volume, bool loop);
    void StartChunk(Channel use, const std::string& file, float volume, bool loop);
    int ClaimChannel() const;
    void Halt(int source, bool oneShotsToo);

    bool _hasSubsystem = false;
    bool _isOpen = false;
    std::unordered_map<std::string, Chunk> _chunks;
    std::array<Channel, CHANNEL_COUNT> _channels;
    std::uint64_t _soundsStarted = 0;
    Stream _stream{nullptr, &Mix_FreeMusic};
    std::optional<int> _streamSource;
};

} // namespace Platform
