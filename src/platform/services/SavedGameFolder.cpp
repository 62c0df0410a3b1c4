/*
 * Stores each saved game as one durable file that bears the game's name. Read and Write refuse a
 * bad name before they build a path from it, and List picks its files by the same check. File
 * errors arrive as `std::system_error`, which ResultOrNothing turns into an empty or false result.
 */
#include "platform/services/SavedGameFolder.h"

#include "platform/services/ResultOrNothing.h"
#include "platform/storage/DurableFile.h"

#include <algorithm>
#include <filesystem>

namespace Platform {
namespace {

constexpr std::size_t LONGEST_SAVED_GAME_NAME = 100;

} // namespace

bool SavedGameFolder::IsValidName(std::string_view name)
{
    constexpr std::string_view ALLOWED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    return !name.empty() && name.size() <= LONGEST_SAVED_GAME_NAME &&
           name.find_first_not_of(ALLOWED) == std::string_view::npos;
}

std::optional<std::vector<std::string>> SavedGameFolder::List() const
{
    return ResultOrNothing([this] {
        std::vector<std::string> names;
        // A folder that has not been made yet gives an empty list, which is not the same as the
        // nothing that a failure gives.
        if (!std::filesystem::exists(_path))
            return std::optional(names);
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            // The dot in ".bak" and ".tmp" is not an allowed character, so what DurableFile keeps
            // beside a saved game is not listed.
            if (std::string name = entry.path().filename(); IsValidName(name))
                names.push_back(std::move(name));
        }
        std::ranges::sort(names);
        return std::optional(names);
    });
}

std::optional<Sdk::Bytes> SavedGameFolder::Read(const std::string& name) const
{
    if (!IsValidName(name))
        return std::nullopt;
    return ResultOrNothing([&] {
        const std::string content = DurableFile(_path + '/' + name).Read().value_or("");
        return std::optional(Sdk::Bytes(content.begin(), content.end()));
    });
}

bool SavedGameFolder::Write(const std::string& name, const Sdk::Bytes& content) const
{
    return IsValidName(name) && ResultOrNothing([&] {
               std::filesystem::create_directory(_path);
               DurableFile(_path + '/' + name).Write(std::string(content.begin(), content.end()));
               return true;
           });
}

} // namespace Platform
