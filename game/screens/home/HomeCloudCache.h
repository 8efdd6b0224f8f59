// What the home screen shows of the player's account: the cloud client's cached name, avatar and
// best score. The cloud client is not part of the build yet; its cache lives in local storage, so
// the screen reads the cache's keys (their defaults until the client writes them).
#pragma once

#include <string>

namespace Scenes::HomeCloudCache {

// The cached display name ("pf_playfab_name", "Player100" by default).
std::string Name();
// The cached avatar id ("pf_playfab_avatar_id", "avatar01" by default).
std::string AvatarId();
// The backend's id of the player ("" until a login).
std::string PlayFabId();
// The cached leaderboard best score (scrambled "pf_playfab_best_score_encrypt", 0 by default).
int BestScore();
// The sprite of an avatar id: the VIP pictures for "avatar13" to "avatar19", our own pictures for
// the others, and the default avatar for ids whose picture is not in the build.
std::string AvatarSprite(const std::string& avatarId);

}  // namespace Scenes::HomeCloudCache
