/*
 * Reads the text notation and mixes a song into a stereo loop. Render counts the bars to size the
 * loop, then takes the sections in order, parsing the chords first because the melody check and
 * the grooves both depend on them. ReadMelody and ReadGroove produce Notes counted in sixteenth
 * steps from the section's start. Perform converts the steps to seconds, plays each note and adds
 * its echoes.
 */
#include "Song.h"

#include "Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace SoundGen {
namespace {

constexpr std::size_t STEPS_PER_EIGHTH = 2;
constexpr std::size_t STEPS_PER_BEAT = 4;
constexpr std::size_t STEPS_PER_BAR = 16;
// Leaves a small gap before the next note, so that repeated pitches are heard apart.
constexpr double HELD_FRACTION = 0.85;
constexpr double SOFT_HIT = 0.5;
constexpr double SONG_PEAK_DECIBELS = -2;

using Triad = std::array<double, 3>;

struct Note {
    std::size_t step = 0;
    std::size_t steps = 0;
    // Drum hits keep this default, which leaves partials given in hertz unscaled.
    double hertz = Instruments::UNPITCHED;
    double force = 1;
};

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) {
        if (word != "|")
            words.push_back(word);
    }
    return words;
}

std::vector<Triad> ReadChords(std::string_view text)
{
    std::vector<Triad> chords;
    for (const std::string& word : Words(text)) {
        const bool minor = word.ends_with('m');
        const double root = Hertz(minor ? word.substr(0, word.size() - 1) : word);
        // Semitones above the root: 3 or 4 for the third, 7 for the fifth.
        chords.push_back({root, root * std::exp2((minor ? 3 : 4) / 12.0), root * std::exp2(7 / 12.0)});
    }
    return chords;
}

std::vector<Note> ReadMelody(std::string_view text, std::size_t bars)
{
    std::vector<Note> notes;
    std::size_t step = 0;
    for (const std::string& word : Words(text)) {
        // A hold with no note before it falls through to Hertz, which throws.
        if (word == "-" && !notes.empty())
            notes.back().steps += STEPS_PER_EIGHTH;
        else if (word != ".")
            notes.push_back({.step = step, .steps = STEPS_PER_EIGHTH, .hertz = Hertz(word)});
        step += STEPS_PER_EIGHTH;
    }
    if (step != bars * STEPS_PER_BAR)
        throw std::invalid_argument("the melody is not as long as its chords: " + std::string(text));
    return notes;
}

std::vector<Note> ReadGroove(std::string_view pattern, const std::vector<Triad>& chords)
{
    std::vector<Note> notes;
    for (std::size_t step = 0; step < chords.size() * STEPS_PER_BAR; ++step) {
        const Triad& chord = chords[step / STEPS_PER_BAR];
        const std::size_t position = step % pattern.size();
        // A note lasts through the holds behind it: `1---..` gives 4 steps. If only holds remain,
        // npos is cut to the pattern's length, so a note ends where the pattern starts over. The
        // pattern must not be empty, as its size is a divisor.
        const std::size_t steps = std::min(pattern.find_first_not_of('-', position + 1), pattern.size()) - position;
        const char symbol = pattern[position];
        if (symbol == 'x' || symbol == 'o') {
            notes.push_back({.step = step, .steps = steps, .force = symbol == 'x' ? 1 : SOFT_HIT});
        } else if (symbol == 'c') {
            for (const double hertz : chord)
                notes.push_back({step, steps, hertz});
        } else if (symbol >= '1' && symbol <= '6') {
            // `4` to `6` are the triad again, an octave up: `5` becomes tone 4, so chord[1]
            // doubled.
            const auto tone = static_cast<std::size_t>(symbol - '1');
            notes.push_back({step, steps, chord[tone % chord.size()] * (tone < chord.size() ? 1 : 2)});
        } else if (symbol != '-' && symbol != '.') {
            throw std::invalid_argument("unknown symbol in the pattern " + std::string(pattern));
        }
    }
    return notes;
}

double SecondsAt(const Song& song, std::size_t step)
{
    // In steps, per unit of swing: the off-beat eighth is delayed twice as much as the sixteenths
    // around it, and the beat not at all. With a swing of 0.2 at 112 beats a minute, step 2 falls
    // at 0.321 seconds in place of 0.268.
    constexpr std::array<double, STEPS_PER_BEAT> LATENESS{0, 1, 2, 1};
    const double swungStep = static_cast<double>(step) + song.swing * LATENESS[step % STEPS_PER_BEAT];
    return swungStep / STEPS_PER_BEAT * 60 / song.beatsPerMinute;
}

/// Plays the notes, each with echoes that bounce from side to side a beat apart.
void Perform(Clip& clip, const Song& song, std::size_t firstStep, const Player& player, const std::vector<Note>& notes)
{
    constexpr std::array ECHO_PANS{-0.8, 0.8, -0.8};
    for (const Note& note : notes) {
        const double start = SecondsAt(song, firstStep + note.step);
        // Taken between two swung times, so an eighth on the beat lasts longer than one off it.
        const double held = (SecondsAt(song, firstStep + note.step + note.steps) - start) * HELD_FRACTION;
        const std::vector<float> voice = player.patch->Play(std::ldexp(note.hertz, player.octave), held);
        double gain = player.gain * note.force;
        clip.Add(voice, start, gain, player.pan);

        double echoStart = start;
        for (const double pan : ECHO_PANS) {
            // A whole beat carries no swing, so the echoes are evenly spaced.
            echoStart += SecondsAt(song, STEPS_PER_BEAT);
            gain *= player.echo;
            clip.Add(voice, echoStart, gain, pan);
        }
    }
}

} // namespace

Clip Song::Render() const
{
    // The loop's length has to be known before mixing, because whatever rings past the end wraps
    // round to the start.
    std::size_t totalBars = 0;
    for (const Section& section : sections)
        totalBars += Words(section.theme.chords).size();
    Clip clip = Clip::Loop(2, SecondsAt(*this, totalBars * STEPS_PER_BAR));

    std::size_t firstStep = 0;
    for (const Section& section : sections) {
        const std::vector<Triad> chords = ReadChords(section.theme.chords);
        for (const Player& lead : section.leads)
            Perform(clip, *this, firstStep, lead, ReadMelody(section.theme.melody, chords.size()));
        for (const Groove& groove : section.grooves)
            Perform(clip, *this, firstStep, groove.player, ReadGroove(groove.pattern, chords));
        firstStep += chords.size() * STEPS_PER_BAR;
    }
    clip.Normalise(SONG_PEAK_DECIBELS);
    return clip;
}

} // namespace SoundGen
