#include "game/screens/home/HomeCloudCache.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "game/app/storage/ACTPlayerPref.h"
#include "game/screens/popups/PopupKit.h"

#include <algorithm>
#include <cctype>

namespace Scenes::HomeCloudCache {

std::string Name() { return engine::PlayerPrefs::GetString("pf_playfab_name", "Player100"); }

std::string AvatarId() { return engine::PlayerPrefs::GetString("pf_playfab_avatar_id", "avatar01"); }

std::string PlayFabId() { return ""; }

int BestScore() { return ACTHelper::ACTPlayerPref::GetInt("pf_playfab_best_score_encrypt", 0); }

std::string AvatarSprite(const std::string& avatarId) {
  // The id comes from the cloud cache: anything but a plain name gets the default picture.
  const bool plain = !avatarId.empty() && std::all_of(avatarId.begin(), avatarId.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_';
  });
  if (!plain) return UI::Kit::Sprite("avatar01");
  // The tournament (VIP) avatars live with the tournament looks; the others with our own pictures.
  const bool vip = avatarId.size() == 8 && avatarId.starts_with("avatar") && avatarId >= "avatar13" &&
                   avatarId <= "avatar19";
  const std::string sprite = vip ? "sprites/avatars/vip/" + avatarId + ".svg" : UI::Kit::Sprite(avatarId);
  return engine::Resources::Find(sprite).has_value() ? sprite : UI::Kit::Sprite("avatar01");
}

}  // namespace Scenes::HomeCloudCache
