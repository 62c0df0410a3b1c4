#include "engine/Runtime.h"
#include "foundation/Prelude.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveDataJson.h"
#include "foundation/tables/GameDataGenerator.h"

#include <cstdlib>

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
