/*
 * Turns each call from the game into a request, queues it under a mutex, and lets one worker
 * thread drain the queue in batches into `MixerChannels`. The calls must come from one thread,
 * since `_files` and `_thread` are used outside the lock.
 */
#include "platform/audio/SdlMixer.h"

#include "platform/audio/MixerChannels.h"

#include <SDL_thread.h>

namespace Platform {

namespace {

constexpr std::size_t USUAL_MIXER_REQUESTS = 64;

} // namespace

SdlMixer::SdlMixer()
{
    _requests.reserve(USUAL_MIXER_REQUESTS);
}

SdlMixer::~SdlMixer() = default;

void SdlMixer::Prepare(const Engine::AudioClip& clip)
{
    Post({.kind = Request::EKind::Prepare, .file = KeepFileOf(clip)});
}

void SdlMixer::Play(int source, const Engine::AudioClip& clip, float volume, bool loop)
{
    Post({Request::EKind::Play, source, KeepFileOf(clip), volume, loop});
}

void SdlMixer::PlayOneShot(int source, const Engine::AudioClip& clip, float volume)
{
    Post({Request::EKind::PlayOneShot, source, KeepFileOf(clip), volume});
}

void SdlMixer::Stop(int source)
{
    // Before the first request nothing has been played, so a stop alone does not start the thread.
    if (_thread.joinable())
        Post({Request::EKind::Stop, source});
}

const std::string* SdlMixer::KeepFileOf(const Engine::AudioClip& clip)
{
    // Elements of the set keep their address when it rehashes, and none is erased, so the pointer
    // holds as long as the mixer does.
    return &*_files.insert(clip.file).first;
}

void SdlMixer::Post(const Request& request)
{
    if (!_thread.joinable())
        _thread = std::jthread([this](const std::stop_token& stop) {
            Serve(stop);
            // SDL frees its error text by itself only on threads that it started.
            SDL_TLSCleanup();
        });
    {
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request);
    }
    _posted.notify_one();
}

void SdlMixer::Serve(const std::stop_token& stop)
{
    MixerChannels channels;
    std::vector<Request> taken;
    taken.reserve(USUAL_MIXER_REQUESTS);
    while (true) {
        {
            std::unique_lock lock(_mutex);
            // After a stop request this still returns true while requests are left, so they are
            // carried out before the thread ends.
            if (!_posted.wait(lock, stop, [this] { return !_requests.empty(); }))
                return;
            // `taken` is empty here, so the swap empties the queue and gives it a buffer to reuse.
            // The slow work then runs without the lock.
            taken.swap(_requests);
        }
        for (const Request& request : taken)
            CarryOut(request, channels);
        taken.clear();
    }
}

void SdlMixer::CarryOut(const Request& request, MixerChannels& channels)
{
    if (!channels.IsOpen())
        return;
    switch (request.kind) {
    case Request::EKind::Prepare: channels.Prepare(*request.file); break;
    case Request::EKind::Play: channels.Play(request.source, *request.file, request.volume, request.loop); break;
    case Request::EKind::PlayOneShot: channels.PlayOneShot(request.source, *request.file, request.volume); break;
    case Request::EKind::Stop: channels.Stop(request.source); break;
    }
}

} // namespace Platform
