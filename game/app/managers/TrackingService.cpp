/*
 * Supplies a start-up routine that co_return alone makes a coroutine.
 */
#include "game/app/managers/TrackingService.h"

engine::Routine TrackingService::Init() { co_return; }
