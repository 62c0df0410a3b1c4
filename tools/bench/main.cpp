/*
 * Plays the bench scenes, reduces their frames to a few figures and prints these as one line of
 * JSON or as a padded table. Both forms come from the same ordered object, so they share names,
 * order and rounding. Typical and worst frames come from the drawn parts, the average logic time
 * from the undrawn run.
 */
#include "bench/Scenes.h"

#include "platform/window/Device.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <numeric>

namespace {

using Bench::Frame;

// Sorts the figure of every frame and picks one by position, rounding the position down rather
// than blending neighbours. Of 1200 frames, a share of 0.99 gives position 1187 counted from 0,
// and a share of 1 gives the largest. The list must not be empty.
template <class Figure>
double Percentile(const std::vector<Frame>& frames, double share, const Figure& figure)
{
    std::vector<double> values(frames.size());
    std::ranges::transform(frames, values.begin(),
                           [&](const Frame& frame) { return static_cast<double>(figure(frame)); });
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

// Keeps two decimals: 16.6667 becomes 16.67.
double Rounded(double value)
{
    return std::round(value * 100) / 100;
}

nlohmann::ordered_json Summarise(const Bench::Measurements& measured, double fillMs)
{
    // Each part is ranked by itself before the two are compared. In a joint list the slow frames
    // of a short lobby could vanish among those of a long run.
    const auto worseOfBoth = [&measured](double share, const auto& figure) {
        return std::max(Percentile(measured.run, share, figure), Percentile(measured.lobby, share, figure));
    };
    const auto wholeFrame = [](const Frame& frame) { return frame.logicMs + frame.drawMs; };
    // A mean over the undrawn frames, turned from milliseconds into microseconds below: 960 ms
    // over 4800 frames gives 200.
    const double logicMs = std::accumulate(measured.undrawnRun.begin(), measured.undrawnRun.end(), 0.0,
                                           [](double sum, const Frame& frame) { return sum + frame.logicMs; });
    // The JSON library reads a list of pairs that each begin with a string as an object, so every
    // entry has to keep that shape.
    return {
        {"logic_us", Rounded(logicMs * 1000 / static_cast<double>(measured.undrawnRun.size()))},
        {"allocations",
         std::lround(Percentile(measured.run, 0.5, [](const Frame& frame) { return frame.allocations; }))},
        {"draw_calls", std::lround(worseOfBoth(1, [](const Frame& frame) { return frame.stats.drawCalls; }))},
        {"triangles", std::lround(worseOfBoth(1, [](const Frame& frame) { return frame.stats.triangles; }))},
        {"frame_p99_ms", Rounded(worseOfBoth(0.99, wholeFrame))},
        {"fill_ms", Rounded(fillMs)},
        {"run_median_ms", Rounded(Percentile(measured.run, 0.5, wholeFrame))},
        {"run_worst_ms", Rounded(Percentile(measured.run, 1, wholeFrame))},
        {"lobby_median_ms", Rounded(Percentile(measured.lobby, 0.5, wholeFrame))},
        {"load_ms", Rounded(measured.loadMs)},
    };
}

} // namespace

int main(int argc, char** argv)
try {
    CLI::App commandLine("Measures Korvani's heaviest run and its lobby at 540x960, unpaced.", "korvani-bench");
    bool asJson = false;
    int runFrames = 1200;
    commandLine.add_flag("--json", asJson, "Print one JSON object");
    commandLine.add_option("--frames", runFrames, "Run frames to draw (1200)")->check(CLI::PositiveNumber);
    CLI11_PARSE(commandLine, argc, argv);

    Platform::ReturnLargeBlocksToSystem();
    const Bench::Measurements measured = Bench::PlayHeaviestGame(runFrames);
    // The heaviest game has been torn down by now, as its driver lived only inside the call above.
    const nlohmann::ordered_json figures = Summarise(measured, Bench::MeasureFillMs());
    if (asJson) {
        fmt::print("{}\n", figures.dump());
        return EXIT_SUCCESS;
    }
    for (const auto& figure : figures.items())
        fmt::print("{:<16}{}\n", figure.key(), figure.value().dump());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
