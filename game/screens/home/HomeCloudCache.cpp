#include "game/screens/home/HomeCloudCache.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "game/app/storage/ACTPlayerPref.h"
#include "game/screens/popups/PopupKit.h"

namespace Scenes::HomeCloudCache {

std::string Name() { return engine::PlayerPrefs::GetString("pf_playfab_name", "Player100"); }

std::string AvatarId() { return engine::PlayerPrefs::GetString("pf_playfab_avatar_id", "avatar01"); }

std::string PlayFabId() { return ""; }

int BestScore() { return ACTHelper::ACTPlayerPref::GetInt("pf_playfab_best_score_encrypt", 0); }

std::string AvatarSprite(const std::string& avatarId) {
  const std::string sprite = UI::Kit::Sprite(avatarId);
  return engine::Resources::Find(sprite).has_value() ? sprite : UI::Kit::Sprite("avatar01");
}

}  // namespace Scenes::HomeCloudCache
