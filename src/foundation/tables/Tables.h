#pragma once

// All sixteen tables and the queries over them.

#include "foundation/tables/AchivementTable.h"
#include "foundation/tables/BGMSoundTable.h"
#include "foundation/tables/CharacterTable.h"
#include "foundation/tables/Constant.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/tables/EffectSoundTable.h"
#include "foundation/tables/GameText.h"
#include "foundation/tables/LeaderboardTable.h"
#include "foundation/tables/WeaponTable.h"
#include "foundation/tables/balance/BalanceTable.h"
#include "foundation/tables/balance/ExtraStageAdmissionTable.h"
#include "foundation/tables/balance/Extra_BalanceTable.h"
#include "foundation/tables/dragons/Dragon.h"
#include "foundation/tables/dragons/DragonLevelUpRate.h"
#include "foundation/tables/dragons/Dragon_AttackSpeed.h"
#include "foundation/tables/dragons/Dragon_CriticalRate.h"
#include "foundation/tables/dragons/Dragon_Power.h"
