#pragma once

#include "Song.h"

namespace SoundGen {

/// An easy, swinging tune in C major.
Song LobbySong();

/// A driving tune in A minor.
Song RunSong();

} // namespace SoundGen
