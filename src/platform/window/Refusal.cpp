#include "platform/window/Refusal.h"

#include "engine/core/Log.h"
#include "platform/video/DisplayEnvironment.h"

#include <SDL_messagebox.h>

#include <cctype>
#include <string>

namespace Platform {
namespace {

/// The line on stderr goes on after the program's name; the box's text stands alone.
std::string AsSentence(std::string_view line)
{
    std::string sentence(line);
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence.ends_with('.') ? sentence : sentence + '.';
}

} // namespace

void Refuse(std::string_view sentence)
{
    Engine::Log::Report(sentence);
    if (DisplayEnvironment::OfProcess().HasOnlooker())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Korvani", AsSentence(sentence).c_str(), nullptr);
}

} // namespace Platform
