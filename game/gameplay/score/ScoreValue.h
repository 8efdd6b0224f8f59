// The holder of the score, coin and star counts of a game.
#pragma once

#include "game/app/storage/ACTInt.h"

// The counts of a game live scrambled in memory, so a memory editor cannot find them by value.
using ScoreInt = ACTHelper::ACTInt;
