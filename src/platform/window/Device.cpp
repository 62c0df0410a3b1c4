/*
 * Asks SDL, the C library and the file system about the machine the game runs on. The functions
 * stand alone and keep no state of their own here. A missing locale gets a default and a browser
 * that will not open is only reported, while the two folder functions throw.
 */
#include "platform/window/Device.h"

#include "engine/core/Log.h"
#include "platform/Owned.h"

#include <SDL.h>
#include <malloc.h>

#include <ctime>
#include <filesystem>

namespace Platform {

Engine::LocalTime LocalNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm calendar{};
    // localtime_r need not read the time zone setting itself, so this does it first.
    tzset();
    localtime_r(&seconds, &calendar);
    // Two hours ahead of UTC, tm_gmtoff is 7200, which moves the count to local time.
    return Engine::LocalTime(std::chrono::floor<Engine::Ticks>(now.time_since_epoch()) +
                             std::chrono::seconds(calendar.tm_gmtoff));
}

std::string SystemLocale()
{
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    if (!locales || !locales->language)
        return "en_US";
    return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

void OpenInBrowser(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Engine::Log::Report(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

void ReturnLargeBlocksToSystem()
{
#ifdef __GLIBC__
    // More than an animation's frame, for which the system would have to clear new pages each time.
    constexpr int LARGE_BLOCK = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    // A software rasteriser frees megabytes of small blocks after each frame, and needs them again for the next.
    mallopt(M_TRIM_THRESHOLD, 64 * LARGE_BLOCK);
#endif
}

std::string DefaultDataFolder()
{
    const Owned<char, SDL_free> folder(SDL_GetPrefPath(nullptr, "korvani"));
    if (!folder)
        throw std::runtime_error(fmt::format("no data folder ({}); name one with --data-dir", SDL_GetError()));
    // SDL's path ends in a separator, which parent_path takes off without dropping the last
    // folder.
    return std::filesystem::path(folder.get()).parent_path();
}

std::string FindAssetFolder()
{
    const Owned<char, SDL_free> programFolder(SDL_GetBasePath());
    const auto assets = std::filesystem::path(programFolder ? programFolder.get() : ".") / "../share/korvani";
    for (const char* part : {"Table", "UI", "Sound"}) {
        // With an error code, a path that cannot be examined counts as missing instead of throwing
        // a filesystem error.
        if (std::error_code error; !std::filesystem::is_directory(assets / part, error))
            throw std::runtime_error("the game's assets are missing: no " +
                                     (assets / part).lexically_normal().string());
    }
    return assets.lexically_normal();
}

} // namespace Platform
