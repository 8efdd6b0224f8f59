/*
 * Keeps the best score in local preferences, replacing it only when a posted score is higher, and
 * reads the star count from there.
 */
#include "engine/storage/PlayerPrefs.h"
#include "game/app/storage/ACTPlayerPref.h"
#include "game/app/storage/XPlayerPrefs.h"
#include "game/gameplay/session/IGameCloud.h"

int32_t OfflineGameCloud::BestScore() const {
  return ACTHelper::ACTPlayerPref::GetInt(KeyBestScore, 0);
}

int32_t OfflineGameCloud::Stars() const {
  return ACTHelper::ACTPlayerPref::GetInt(KeyStars, 0);
}

void OfflineGameCloud::PostScore(int32_t score) {
  if (score > BestScore()) ACTHelper::ACTPlayerPref::SetInt(KeyBestScore, score);
}

void OfflineGameCloud::PostStar(int32_t /*stars*/, int32_t /*clearedBlocks*/) {
  // Both arguments go unused; the tournament flag is cleared, then saved.
  XPlayerPrefs::SetBool(KeyTournamentMode, false);
  engine::PlayerPrefs::Save();
}
