/*
 * Appends lines under a lock, opening the file anew each time and moving it aside first when the
 * line would not fit.
 */
#include "platform/services/EventLog.h"

#include <filesystem>
#include <fstream>

namespace Platform {

EventLog::EventLog(std::string path, std::uintmax_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {}

bool EventLog::Append(std::string_view line)
{
    const std::scoped_lock lock(_mutex);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    // The 1 is the newline: with a bound of 100 and 90 bytes present, 9 characters fit and 10 do
    // not.
    if (!error && size + line.size() + 1 > _maxBytes) {
        std::filesystem::rename(_path, _path + ".old", error);
        if (error)
            return false;
    }
    std::ofstream file(_path, std::ios::app | std::ios::binary);
    file << line << '\n' << std::flush;
    return file.good();
}

} // namespace Platform
