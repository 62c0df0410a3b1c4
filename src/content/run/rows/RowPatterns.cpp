/*
 * Holds the layouts of the obstacle rows as small text pictures, one for each listed EObstacle
 * value, and hands them out as a read-only span. An entry joins the type, a number and the lines
 * of its picture. The number is 0 where a picture has only # and dots, and from 0.7 to 1.8 where
 * it has arrows. Going by titles such as "Wall behind the posts" and "Guard behind the gate", a
 * picture's top line lies behind its bottom line.
 */
#include "content/run/rows/RowPatterns.h"

namespace Content {

// The table is built on the first call and kept, so spans stay valid while the program runs. Keep
// to these rules when adding a picture: every line has five characters; arrows in one unbroken run
// point the same way, into at least one dash, as in "#>>-#"; and the first and last lines are not
// blank. Blank lines inside set the distance between groups, three in the pictures without arrows
// and two to four in the others. The longest picture, BlockTypeMove24, has 14 lines. Start and
// Line share a picture and differ only in type.
std::span<const RowPattern> RowPatterns()
{
    using enum EObstacle;
    // clang-format off
    static const std::vector<RowPattern> PATTERNS{
        {Start, 0,              {"#####"}}, // The first wall, soft as butter

        {Line, 0,               {"#####"}}, // The wall

        {BlockType01, 0,        {"##.##"}}, // Gate

        {BlockType02, 0,        {"#.#.#"}}, // Posts

        {BlockType03, 0,        {".####"}}, // Side door

        {BlockType04, 0,        {".###.",   // Wedge
                                 "..#.."}},

        {BlockType05, 0,        {"##.##",   // Funnel
                                 "#...#"}},

        {BlockType06, 0,        {"...#.",   // Stairs
                                 "..#..",
                                 ".#...",
                                 "#...."}},

        {BlockType07, 0,        {"###..",   // Chicane
                                 ".....",
                                 ".....",
                                 ".....",
                                 "..###"}},

        {BlockType08, 0,        {"#.#.#",   // Checkers
                                 ".....",
                                 ".....",
                                 ".....",
                                 ".#.#.",
                                 ".....",
                                 ".....",
                                 ".....",
                                 "#.#.#"}},

        {BlockType09, 0,        {".###.",   // Keep
                                 ".#.#.",
                                 ".###."}},

        {BlockType10, 0,        {"##.##",   // Corridor
                                 "##.##",
                                 "##.##"}},

        {BlockType11, 0,        {"####.",   // Ramp to the edge
                                 "###..",
                                 "##...",
                                 "#...."}},

        {BlockType12, 0,        {"#.#.#",   // Twin lanes
                                 "#.#.#",
                                 ".....",
                                 ".....",
                                 ".....",
                                 "##.##",
                                 "#...#"}},

        {BlockType13, 0,        {"..###",   // Slalom
                                 ".....",
                                 ".....",
                                 ".....",
                                 "###..",
                                 ".....",
                                 ".....",
                                 ".....",
                                 "..###",
                                 ".....",
                                 ".....",
                                 ".....",
                                 "####."}},

        {BlockType14, 0,        {"#####",   // Wall behind the posts
                                 ".....",
                                 ".....",
                                 ".....",
                                 "#.#.#",
                                 "#.#.#"}},

        {BlockType15, 0,        {"#.###",   // Zigzag
                                 ".....",
                                 ".....",
                                 ".....",
                                 "###.#",
                                 ".....",
                                 ".....",
                                 ".....",
                                 "#.###"}},

        {BlockType16, 0,        {".####",   // Maze
                                 ".....",
                                 ".....",
                                 ".....",
                                 "##.##",
                                 "#..##",
                                 "#..##",
                                 ".....",
                                 ".....",
                                 ".....",
                                 "####."}},

        {BlockTypeMove01, 1.0F, {">----"}}, // Stroller

        {BlockTypeMove02, 1.1F, {"---<<"}}, // Sliding pair

        {BlockTypeMove03, 0.9F, {"#>--#"}}, // Sliding door

        {BlockTypeMove04, 0.8F, {">-.-<"}}, // Pincers

        {BlockTypeMove05, 1.3F, {"----<",   // Two-way traffic
                                 ".....",
                                 ".....",
                                 ">----"}},

        {BlockTypeMove06, 1.0F, {">>>--"}}, // Heavy door

        {BlockTypeMove07, 0.8F, {"-<#>-"}}, // Parting doors

        {BlockTypeMove08, 1.3F, {">----",   // Guard behind the gate
                                 ".....",
                                 ".....",
                                 ".....",
                                 "##.##"}},

        {BlockTypeMove09, 1.2F, {"##>--",   // Piston
                                 ".....",
                                 ".....",
                                 ".....",
                                 "--<##"}},

        {BlockTypeMove10, 0.7F, {">>>>-"}}, // Shuffling wall

        {BlockTypeMove11, 1.5F, {">----",   // Three lanes of traffic
                                 ".....",
                                 ".....",
                                 "----<",
                                 ".....",
                                 ".....",
                                 ">----"}},

        {BlockTypeMove12, 1.3F, {"---<<",   // Scissors
                                 ".....",
                                 ".....",
                                 ".....",
                                 ">>---"}},

        {BlockTypeMove13, 1.1F, {"#...#",   // Door in the corridor
                                 "#--<#",
                                 "#...#",
                                 "#...#"}},

        {BlockTypeMove14, 1.0F, {">-#>-",   // Twin shutters
                                 ".....",
                                 ".....",
                                 ".....",
                                 "-<#-<"}},

        {BlockTypeMove15, 1.5F, {"...>-",   // Caterpillar
                                 "..>--",
                                 ".>---",
                                 ">----"}},

        {BlockTypeMove16, 0.9F, {">-.-<",   // Jaws
                                 ">-.-<",
                                 ">-.-<"}},

        {BlockTypeMove17, 1.2F, {"--<<<",   // Sliding slab
                                 "--<<<"}},

        {BlockTypeMove18, 1.2F, {"#>>-#",   // Lock gates
                                 ".....",
                                 ".....",
                                 ".....",
                                 "#-<<#"}},

        {BlockTypeMove19, 1.5F, {"##.##",   // Gatekeepers
                                 ".....",
                                 ".....",
                                 ".....",
                                 ">>---",
                                 ".....",
                                 ".....",
                                 ".....",
                                 "#.#.#"}},

        {BlockTypeMove20, 1.3F, {">>>--",   // Revolving doors
                                 ".....",
                                 ".....",
                                 ".....",
                                 "--<<<",
                                 ".....",
                                 ".....",
                                 ".....",
                                 ">>>--"}},

        {BlockTypeMove21, 1.6F, {"#---<",   // Crusher
                                 "#---<",
                                 ".....",
                                 ".....",
                                 ".....",
                                 ">---#",
                                 ">---#"}},

        {BlockTypeMove22, 1.0F, {"##.##",   // Breathing funnel
                                 ".....",
                                 ".....",
                                 ">-.-<",
                                 ".....",
                                 ".....",
                                 "-<#>-",
                                 ".....",
                                 ".....",
                                 ".....",
                                 "#...#"}},

        {BlockTypeMove23, 0.9F, {"-<<<<",   // Shifting wall in the keep
                                 ".....",
                                 ".....",
                                 ".....",
                                 ".....",
                                 "#.#.#",
                                 ".....",
                                 ".....",
                                 ".....",
                                 "##.##"}},

        {BlockTypeMove24, 1.8F, {"---<<",   // Rush hour
                                 ".....",
                                 ".....",
                                 ">>---",
                                 ".....",
                                 ".....",
                                 "---<<",
                                 ".....",
                                 ".....",
                                 ">>---",
                                 ".....",
                                 ".....",
                                 ".....",
                                 "##.##"}},

        {BlockTypeMove25, 1.4F, {"#>--#",   // Gauntlet
                                 ".....",
                                 ".....",
                                 ".....",
                                 "--<<<",
                                 ".....",
                                 ".....",
                                 ".....",
                                 ">-#-<",
                                 ".....",
                                 ".....",
                                 ".....",
                                 "###.#"}},
    };
    // clang-format on
    return PATTERNS;
}

} // namespace Content
