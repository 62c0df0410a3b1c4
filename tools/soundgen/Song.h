#pragma once

#include "Clip.h"
#include "Patch.h"

#include <string_view>
#include <vector>

namespace SoundGen {

/// An instrument and its place in the mix.
struct Player {
    const Patch* patch = nullptr;
    double gain = 1;
    double pan = 0;
    int octave = 0;  ///< Octaves above what is written.
    double echo = 0; ///< Level of each repeat against the one before.
};

/// Accompaniment that repeats through a section and follows its chords. Each character is a sixteenth note:
/// `1` to `6` a tone of the chord (`4` is the root an octave up), `c` the whole chord, `x` and `o` a hard and a soft
/// drum hit, `-` holds and `.` rests. A pattern may be longer than a bar.
struct Groove {
    Player player;
    std::string_view pattern;
};

/// Some bars of four beats.
struct Theme {
    /// One triad per bar, named by its root in the octave where it is played: "C4" is major, "A3m" minor.
    std::string_view chords;
    /// Eight words per bar: a note, `-` to hold or `.` to rest. Bar lines are for the reader.
    std::string_view melody;
};

/// A theme and the way it is arranged this time round.
struct Section {
    Theme theme;
    std::vector<Player> leads;
    std::vector<Groove> grooves;
};

/// A piece of music that loops.
struct Song {
    double beatsPerMinute = 120;
    double swing = 0; ///< How late the off-beat eighth comes, as a fraction of an eighth.
    std::vector<Section> sections;

    /// Throws when the notation is wrong.
    Clip Render() const;
};

} // namespace SoundGen
