#pragma once
// Reaches up into the screens: the layer check must refuse it.
#include "game/ui/Screen.h"
