#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the local services have logged in a data folder, oldest first.
namespace ServiceLogs {

/// The analytics events whose name starts with `prefix`, each as "name" or "name parameter=value".
std::vector<std::string> Analytics(const std::string& dataFolder, std::string_view prefix = {});
/// The attribution events, each by the name under which the configuration lists its token.
std::vector<std::string> Attribution(const std::string& dataFolder);

} // namespace ServiceLogs
