#pragma once
// The mine's blast and the two enemy death blasts.
#include "soundgen/Clip.h"

namespace soundgen {

Clip makeMineBlast();
Clip makeEnemyBlast1();
Clip makeEnemyBlast2();

}  // namespace soundgen
