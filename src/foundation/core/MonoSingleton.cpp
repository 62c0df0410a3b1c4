/*
 * Supplies the type names and the duplicate warning that the MonoSingleton template uses.
 */
#include "foundation/core/MonoSingleton.h"

#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Generic {

std::string FullNameOf(const std::type_info& type)
{
    // The demangler allocates with malloc, hence `free` as the deleter. On failure it gives null,
    // and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();

    constexpr std::string_view SCOPE = "::";
    // Each search resumes at the dot just written, so "A::B::C" becomes "A.B.C".
    for (std::size_t at = name.find(SCOPE); at != std::string::npos; at = name.find(SCOPE, at))
        name.replace(at, SCOPE.size(), ".");
    return name;
}

void WarnOfSecondSingleton(const std::type_info& type, std::size_t count)
{
    Engine::Log::Warning("MonoSingleton is not single! Type[{0}] Count[{1}], Remove other objects except first one.",
                         FullNameOf(type), count);
}

} // namespace Generic
