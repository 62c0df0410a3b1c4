// Makes all the game's music and effects: korvani-soundgen assets/Sound

#include "Effects.h"
#include "Music.h"

#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

// Writes each song as soon as it is rendered, so an exception later on leaves the earlier files in
// place.
void WriteSounds(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    SoundGen::LobbySong().Render().Write(folder / "BGM_MainScene.ogg");
    SoundGen::RunSong().Render().Write(folder / "BGM_InGameBattleScene.ogg");
    for (const SoundGen::Effect& effect : SoundGen::RenderEffects())
        effect.clip.Write((folder / effect.key).replace_extension(".wav"));
}

} // namespace

int main(int argc, char** argv)
{
    // A leading hyphen brings up the usage text, so that an option such as --help does not become
    // a folder.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: korvani-soundgen OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        WriteSounds(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "korvani-soundgen: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
