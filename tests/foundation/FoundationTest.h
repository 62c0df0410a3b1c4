#pragma once

#include "foundation/Prelude.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/SaveDataJson.h"
#include "foundation/tables/GameDataGenerator.h"
#include "foundation/tables/Tables.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

/// A table's text: four header lines and the given rows, each ended with CR LF.
inline std::string TableText(std::initializer_list<std::string_view> rows)
{
    std::string text = "title\r\nmeanings\r\ntypes\r\nnames\r\n";
    for (const std::string_view row : rows)
        text.append(row).append("\r\n");
    return text;
}

template <typename Table>
void ReplaceTable(std::initializer_list<std::string_view> rows)
{
    ASSERT_TRUE(Table::LoadFile([rows](const std::string&) { return TableText(rows); }));
}

inline std::string StderrOf(const std::function<void()>& action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

/// The engine with the shipped tables, a fresh save and, as in the game, the debug log off.
class FoundationTest : public EngineTest {
protected:
    FoundationTest() { StartFoundation(); }

    static void StartFoundation()
    {
        Log::SetEnabled(false);
        EXPECT_TRUE(GameDataGenerator::Initialize(Resources::LoadText));
        Saves().Init();
    }

    static GameSaveLoadManager& Saves() { return GameSaveLoadManager::Instance(); }
    static SaveData& Saved() { return Saves().SavedData; }

    static std::string StoredText() { return Settings::GetString("KorvaniSave"); }
    static SaveData Stored() { return SaveDataJson::Read(StoredText()); }

    /// Loads the save as a launch would that finds `text` stored.
    static void LaunchWith(const std::string& text)
    {
        Settings::SetString("KorvaniSave", text);
        Saves().Init();
    }
};
