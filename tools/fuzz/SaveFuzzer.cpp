#include "engine/Runtime.h"
#include "foundation/Prelude.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveDataJson.h"
#include "foundation/tables/GameDataGenerator.h"

#include <cstdlib>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

/// Changing bytes at random mostly breaks the JSON, and never gets as far as validation. Every other mutation therefore
/// swaps one number for another that is on or beyond some limit.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    static constexpr std::array NUMBERS{"0",
                                        "1",
                                        "-1",
                                        "-5",
                                        "4",
                                        "8",
                                        "9",
                                        "15",
                                        "31",
                                        "51",
                                        "151",
                                        "1011",
                                        "1066",
                                        "1088",
                                        "1089",
                                        "2147483647",
                                        "-2147483648",
                                        "1000000000000001",
                                        "9223372036854775807",
                                        "-9223372036854775808"};
    constexpr const char* DIGITS = "-0123456789";

    std::mt19937 random(seed);
    std::string text(data, size);
    const std::size_t start = text.find_first_of(DIGITS, text.find_first_of(":[,", random() % (size + 1)));
    if (start == std::string::npos || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    text.replace(start, text.find_first_not_of(DIGITS, start) - start, NUMBERS.at(random() % NUMBERS.size()));
    return text.copy(data, maxSize);
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    // Never destroyed: the engine's statics are gone before an exit handler could shut it down.
    static const Runtime* const runtime =
        std::make_unique<Runtime>(Host{.assetFolder = KORVANI_ASSET_FOLDER}).release();
    Log::SetEnabled(false);
    if (!runtime || !GameDataGenerator::Initialize(Resources::LoadText))
        std::abort();
    return 0;
}

/// Any text is either refused or becomes a record that needs no second repair and survives being stored.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    SaveData save;
    try {
        save = SaveDataJson::Read({data, size});
    } catch (const SaveDataJson::FormatError&) {
        return 0;
    }
    save.Validate();
    if (save.Validate() || SaveDataJson::Read(SaveDataJson::Write(save)) != save)
        std::abort();
    for (const DragonData& dragon : save.DragonDataList) {
        if (dragon.Table() && (dragon.RemainTimeToWakeUp() < 0 || dragon.GetLevel() < 0))
            std::abort();
    }
    return 0;
}
