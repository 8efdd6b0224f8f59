/*
 * Runs the game in an SDL window. Run starts SDL, opens the window, brings up the renderer, audio
 * and first scene, and then loops: drain the SDL events through HandleEvent, run a frame, present
 * it, sleep until the next is due. HandleEvent turns events into queued Input calls or pause and
 * focus changes, so input is in place before the frame runs. The loop ends on an event or on a
 * quit request from the application, and both lead to the same closing steps.
 */
#include "engine/host/SdlHost.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Application.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Input.h"

namespace engine {

SdlHost::SdlHost(HostOptions options) : Host(std::move(options)) {}

SdlHost::~SdlHost() {
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlHost::Run(const std::string& firstScene) {
  // Touch arrives as finger events; SDL's mouse copies of them would make a second pointer.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Delivers Android's back button as the SDLK_AC_BACK key event that HandleEvent expects, instead
  // of letting the system act on it.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("SDL could not start: {}", SDL_GetError());
    return 1;
  }
  sdlStarted_ = true;
  window_ = SDL_CreateWindow(Application::ProductName().c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, Options().windowWidth, Options().windowHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    Log::Error("The window could not be opened: {}", SDL_GetError());
    return 1;
  }
  UseRenderer(SdlRenderer::Create(window_));
  if (GetRenderer() == nullptr) return 1;
  audio_.Init();
  // SDL may turn text input on when video starts. Stopping it here makes it agree with
  // textInputOn_, which starts false; FollowTextInput acts only on a change and would not correct
  // it.
  SDL_StopTextInput();  // on only while an input field is selected
  if (!LoadFirstScene(firstScene)) {
    Shutdown();
    return 1;
  }

  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const uint64_t start = SDL_GetPerformanceCounter();
  const uint64_t frameTicks = frequency / kTargetFps;
  uint64_t nextFrame = start;
  // Time since the loop was set up. The product is taken in double because a 64-bit integer would
  // overflow: with a 1 GHz counter, after about five hours.
  auto micros = [&](uint64_t ticks) {
    return static_cast<int64_t>(static_cast<double>(ticks - start) * 1e6 / static_cast<double>(frequency));
  };
  bool running = true;
  while (running) {
    SDL_Event event;
    while (running && SDL_PollEvent(&event) != 0) running = HandleEvent(event);
    if (!running) break;
    RunFrame(micros(SDL_GetPerformanceCounter()));
    GetRenderer()->Present();
    FollowTextInput();
    if (Application::QuitRequested()) break;
    // Pace to the target rate; with vsync Present already waited and this sleeps little or not at all.
    nextFrame += frameTicks;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now < nextFrame) {
      // The sleep runs to a deadline: after 6 ms of work in a 16.7 ms frame it lasts 10 ms. The
      // dropped fraction does not add up over frames, since nextFrame moves on by whole frame
      // lengths whatever the sleep came to.
      SDL_Delay(static_cast<uint32_t>((nextFrame - now) * 1000 / frequency));
    } else if (now - nextFrame > frameTicks * 4) {
      nextFrame = now;  // far behind (a stall): start afresh rather than rush frames
    }
  }
  // The quit sequence comes first, while audio is still up.
  Quit();
  audio_.Shutdown();
  Shutdown();
  return 0;
}

// Scales window units to output pixels before the mapping converts them. A window 540 units wide
// with 1080 output pixels gives a factor of 2, so x = 100 becomes 200. A window size of 0 falls
// back to a factor of 1, which avoids dividing by zero.
Vec2 SdlHost::WindowToScreen(float x, float y) const {
  int windowW = 0;
  int windowH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  const ScreenMapping& mapping = CanvasSpace::Mapping();
  // High-DPI windows have more output pixels than window units.
  const float sx = windowW > 0 ? static_cast<float>(mapping.pixelWidth) / static_cast<float>(windowW) : 1.0f;
  const float sy = windowH > 0 ? static_cast<float>(mapping.pixelHeight) / static_cast<float>(windowH) : 1.0f;
  return mapping.SdlPixelToScreen(x * sx, y * sy);
}

void SdlHost::FollowTextInput() {
  if (Input::TextInputWanted() == textInputOn_) return;
  textInputOn_ = Input::TextInputWanted();
  if (textInputOn_) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

bool SdlHost::HandleEvent(const SDL_Event& e) {
  using Phase = PointerSample::Phase;
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        Input::QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                            WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        Input::QueuePointer(Phase::Move,
                            WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only the first finger down is the pointer (multi-touch off).
      if (e.type == SDL_FINGERDOWN && touchFinger_ < 0) touchFinger_ = e.tfinger.fingerId;
      // Once the first finger lifts, touchFinger_ is -1, so a second finger that is still down
      // stays ignored; the next finger to go down becomes the pointer.
      if (e.tfinger.fingerId != touchFinger_) break;
      // SDL gives finger positions as fractions of the window, 0 to 1; they are scaled to the
      // window units WindowToScreen expects.
      int w = 0;
      int h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      const Vec2 screen =
          WindowToScreen(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
      const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Down
                          : e.type == SDL_FINGERUP ? Phase::Up
                                                   : Phase::Move;
      Input::QueuePointer(phase, screen);
      if (e.type == SDL_FINGERUP) touchFinger_ = -1;
      break;
    }
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          // Holding the key down counts as one press; the editing keys below do repeat.
          if (e.key.repeat == 0) Input::QueueBackKey();
          break;
        case SDLK_BACKSPACE:
          Input::QueueEditKey(EditKey::Backspace);
          break;
        case SDLK_DELETE:
          Input::QueueEditKey(EditKey::Delete);
          break;
        case SDLK_LEFT:
          Input::QueueEditKey(EditKey::Left);
          break;
        case SDLK_RIGHT:
          Input::QueueEditKey(EditKey::Right);
          break;
        case SDLK_HOME:
          Input::QueueEditKey(EditKey::Home);
          break;
        case SDLK_END:
          Input::QueueEditKey(EditKey::End);
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          Input::QueueEditKey(EditKey::Enter);
          break;
        default:
          break;
      }
      break;
    case SDL_TEXTINPUT:
      Input::QueueText(e.text.text);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      break;
    case SDL_APP_TERMINATING:
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          // The shown event can also come for a window that was not minimised; minimised_ keeps it
          // from lifting a pause that has another cause.
          if (minimised_) {
            minimised_ = false;
            SetPaused(false);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetFocused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetFocused(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          return false;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return true;
}

}  // namespace engine
