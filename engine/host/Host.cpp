/*
 * Holds what all hosts share: the current-host pointer, renderer ownership, frame stepping and the
 * end of a run. A subclass calls UseRenderer, then LoadFirstScene, then RunFrame repeatedly, and
 * finishes with Quit and Shutdown. Quit tells components and saves settings while scenes still
 * exist, so it has to come before Shutdown.
 */
#include "engine/host/Host.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {

Host* g_current = nullptr;

// Lets Audio return a valid reference even when no host exists.
AudioSystem& SilentAudio() {
  static AudioSystem silent;
  return silent;
}

}  // namespace

Host::Host(HostOptions options) : options_(std::move(options)) {
  if (g_current != nullptr) Log::Warning("A second host was created; the newer one is current");
  g_current = this;
  // The clock, input and quit request outlive a host, so a second run in the same process must
  // clear them.
  FrameClock::Reset();
  Input::Reset();
  Application::ResetQuit();
}

Host::~Host() {
  // The draw system keeps a raw pointer, dropped here before renderer_ is freed. The comparison
  // leaves a newer host's renderer in place.
  if (DrawSystem::CurrentRenderer() == renderer_.get()) DrawSystem::SetCurrentRenderer(nullptr);
  if (g_current == this) g_current = nullptr;
}

AudioSystem& Host::Audio() {
  return g_current != nullptr ? g_current->audio_ : SilentAudio();
}
Host* Host::Current() {
  return g_current;
}

void Host::UseRenderer(std::unique_ptr<Renderer> renderer) {
  // The previous renderer is destroyed here while frames_ still points at it; nothing may draw
  // before the next line.
  renderer_ = std::move(renderer);
  frames_.UseRenderer(renderer_.get());
}

bool Host::LoadFirstScene(const std::string& name) {
  if (!SceneSystem::IsRegistered(name)) {
    Log::Error("The first scene '{}' is not registered", name);
    return false;
  }
  return SceneSystem::LoadAsync(name, LoadSceneMode::Single);
}

void Host::RunFrame(int64_t unscaledNowMicros) {
  frames_.Step(unscaledNowMicros);
}

void Host::DrawOnly() {
  frames_.DrawOnly();
}

void Host::SetPaused(bool paused) {
  // Repeats are dropped, so components see pause and resume strictly in turn. An initial resume
  // does nothing, as paused_ starts false.
  if (paused == paused_) return;
  paused_ = paused;
  SceneSystem::BroadcastPause(paused);
}

void Host::SetFocused(bool focused) {
  SceneSystem::BroadcastFocus(focused);
}

void Host::Quit() {
  if (quitDone_) return;
  // Set before the broadcast, so the sequence runs once even if Quit is reached again during it.
  quitDone_ = true;
  SceneSystem::BroadcastQuit();
  if (!PlayerPrefs::Save()) Log::Error("Stored settings could not be saved at quit");
  Log::Debug("Quit: components told, stored settings saved");
}

void Host::Shutdown() {
  SceneSystem::Shutdown();
  Input::Reset();
}

}  // namespace engine
