#pragma once

#include "foundation/save/SaveData.h"

#include <stdexcept>
#include <string>
#include <string_view>

/// The record's stored form, which is also its cloud copy.
namespace SaveDataJson {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One object without white space, its members in field order.
std::string Write(const SaveData& record);

/// Takes members in any order and ignores unknown ones; the result still needs `SaveData::Validate`. Throws
/// `FormatError` for text that is not JSON, has a member of the wrong type or has none of the record's members.
SaveData Read(std::string_view text);

} // namespace SaveDataJson
