// The tracking service of the game's registry. Its record and statistics come with a later part of
// the build; until then it only knows when this run started, which the start-up's migration reads.
#pragma once

#include "engine/core/Routine.h"

#include <chrono>

// Created by GameManager::Init; lives for the whole run.
class TrackingService {
 public:
  TrackingService() : _timeFirstLaunchGame(std::chrono::system_clock::now()) {}

  // Takes the loaded record (nothing to load in this build) and ends at once.
  engine::Routine Init();
  // When the game was first launched (this run's start until the record exists).
  std::chrono::system_clock::time_point TimeFirstLaunchGame() const { return _timeFirstLaunchGame; }

 private:
  std::chrono::system_clock::time_point _timeFirstLaunchGame;
};
