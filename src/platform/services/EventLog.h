#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace Platform {

/// A file of lines that only grows, up to a bound: when it is full it becomes "<path>.old", in place of the one before,
/// and a new one begins. Any thread may append.
class EventLog {
public:
    static constexpr std::uintmax_t USUAL_BOUND = std::uintmax_t{256} * 1024;

    explicit EventLog(std::string path, std::uintmax_t maxBytes = USUAL_BOUND);

    /// False when the line could not be written.
    bool Append(std::string_view line);

private:
    std::string _path;
    std::uintmax_t _maxBytes;
    std::mutex _mutex;
};

} // namespace Platform
