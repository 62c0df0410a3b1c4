#pragma once

#include "engine/audio/IAudioDevice.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

namespace Platform {

class MixerChannels;

/// Sound through SDL_mixer; silent where there is no sound device. Opening the device and reading files can each take
/// longer than a frame, so the game only leaves requests, which a thread of the mixer's own carries out in order.
/// Destroy it before SDL quits.
class SdlMixer final : public Engine::IAudioDevice {
public:
    SdlMixer();
    ~SdlMixer() override;

    void Prepare(const Engine::AudioClip& clip) override;
    void Play(int source, const Engine::AudioClip& clip, float volume, bool loop) override;
    void PlayOneShot(int source, const Engine::AudioClip& clip, float volume) override;
    void Stop(int source) override;

private:
    struct Request {
        enum class EKind { Prepare, Play, PlayOneShot, Stop };

        EKind kind = EKind::Stop;
        int source = 0;
        const std::string* file = nullptr;
        float volume = 1;
        bool loop = false;
    };

    const std::string* KeepFileOf(const Engine::AudioClip& clip);
    void Post(const Request& request);
    void Serve(const std::stop_token& stop);
    static void CarryOut(const Request& request, MixerChannels& channels);

    /// The clips' file names, which requests point to: a request may outlive its clip.
    std::unordered_set<std::string> _files;
    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::vector<Request> _requests;
    /// Started by the first request, when the window's own SDL start-up is over.
    std::jthread _thread;
};

} // namespace Platform
