#pragma once
#include "game/core/Progress.h"
