#pragma once
// Menu feedback and the jingles of the level's end and of the shop and selection screens.
#include "soundgen/Clip.h"

namespace soundgen {

Clip makeClick();
// A refused action (not enough coins, a locked item): low, short and unmistakably a "no".
Clip makeRefused();
Clip makeMissionComplete();
Clip makeMissionFailed();
Clip makeGunUpgrade();
Clip makePlayerUpgrade();
Clip makeGunEquip();
Clip makeDailyRewardCollect();

}  // namespace soundgen
