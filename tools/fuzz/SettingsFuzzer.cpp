#include "platform/storage/SettingsText.h"

#include <cstdlib>

/// Any text is either refused or gives settings that survive being stored.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    using namespace Platform::SettingsText;
    const auto settings = Parse({data, size});
    if (settings && Parse(Write(*settings)) != settings)
        std::abort();
    return 0;
}
