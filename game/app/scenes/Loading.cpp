#include "game/app/scenes/Loading.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/app/scenes/SceneManager.h"

namespace Scenes {

void Loading::OnEnable() {
  _needHideLoadingWhenTimeOut = false;
  refresh();
}

void Loading::Update() {
  if (!_needHideLoadingWhenTimeOut || _type != LoadingType::Loading || _timeOut <= 0.0f) return;
  // Real time: a purchase sheet or a paused game may stop the game clock, and an overlay that
  // blocks every touch must still give up.
  _timeOut -= engine::Time::UnscaledDeltaTime();
  if (_timeOut > 0.0f) return;
  _needHideLoadingWhenTimeOut = false;
  ZZ::SceneManager::Loading(false);
}

void Loading::OnApplicationPause(bool paused) {
  if (!paused || !_needHideLoadingWhenTimeOut) return;
  // The banner border's "no interstitial at the next return" switch belongs to the advert layer,
  // which is not part of the game yet; there is no advert to suppress until it is.
}

void Loading::SetType(LoadingType type) {
  _type = type;
  refresh();
}

void Loading::SetTimeOutForLoading(float seconds) {
  _timeOut = seconds;
  _needHideLoadingWhenTimeOut = true;
}

void Loading::refresh() {
  if (_loading != nullptr) _loading->SetActive(_type == LoadingType::Loading);
  if (_preloading != nullptr) _preloading->SetActive(_type == LoadingType::Preloading);
}

}  // namespace Scenes
