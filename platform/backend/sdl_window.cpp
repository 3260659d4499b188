/*
 * Runs the desktop window: each turn of run() does the loop's due work, draws a frame if one is
 * needed, then sleeps until SDL has an event and hands its meaning to AppFeed in stage
 * coordinates. Cairo paints a frame into a memory surface, which is copied to a streaming texture
 * and presented. The right-button drag and Ctrl+wheel keep separate pinch flags, because a pinch
 * needs one beginning and one end. Construction can stop half way, so ok() decides whether run()
 * may start.
 */
#include "platform/backend/sdl_window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/app_feed.h"
#include "platform/backend/video_driver.h"
#include "platform/backend/wheel_notches.h"
#include "platform/display/redraw_gate.h"
#include "platform/display/stage.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/render/renderer.h"

namespace frk {

namespace {
constexpr double kPinchPixelsPerDoubling = 200;  // right-drag: this far up doubles the scale
constexpr double kWheelPinchStep = 1.1;          // Ctrl+wheel: one notch
// A wheel has no release to end the pinch, so a pause stands in for it.
constexpr double kWheelPinchEndMs = 250;         // a wheel pinch ends this long after its last notch
}  // namespace

struct SdlWindow::Impl {
  Stage& stage;
  AppFeed& feed;
  EventLoop& loop;
  Renderer& renderer;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  SDL_Texture* texture = nullptr;
  // The pixel size the texture and the surface were made for; draw() replaces both when the output
  // size differs.
  int texW = 0, texH = 0;
  cairo_surface_t* surface = nullptr;
  RedrawGate gate;
  Uint32 wakeEvent = 0;
  // Set by the first motion that changes the scale, so a right click without a drag sends no pinch
  // at all.
  bool rightPinch = false;
  // The start stays the centre of the whole pinch; the last point follows the mouse, so each
  // factor covers one step only.
  Point rightStart{}, rightLast{};
  bool wheelPinch = false;
  // 0 while no timer is pending.
  EventLoop::TaskId wheelPinchEnd = 0;

  Impl(Stage& s, AppFeed& f, EventLoop& l, Renderer& r) : stage(s), feed(f), loop(l), renderer(r) {}

  ~Impl() {
    // Taken away first, so that work posted later does not push events into an SDL that has shut
    // down.
    loop.setWakeup(nullptr);
    if (surface) cairo_surface_destroy(surface);
    if (texture) SDL_DestroyTexture(texture);
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  // The stage fitted into the drawable, centred: stage units to pixels.
  Matrix stageToPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    const double sw = stage.stageWidth(), sh = stage.stageHeight();
    if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) return {};
    // The smaller ratio keeps the whole stage in view. A 400 x 800 stage in a 1000 x 800 drawable
    // gets min(2.5, 1) = 1, with 300 pixels free on either side.
    const double scale = std::min(w / sw, h / sh);
    return {scale, 0, 0, scale, (w - sw * scale) / 2, (h - sh * scale) / 2};
  }

  Point toStage(int windowX, int windowY) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(sdl, &pw, &ph);
    // Mouse positions are in window units, the matrix in pixels, and on a high-density display the
    // two differ. In a window 800 wide with 1600 pixels, x = 100 becomes pixel 200 before the fit
    // is undone.
    const double fx = ww > 0 ? double(pw) / ww : 1, fy = wh > 0 ? double(ph) / wh : 1;
    return stageToPixels().inverted().apply({windowX * fx, windowY * fy});
  }

  // A frame only when the stage changed in sight or the window lost its pixels; a minimised or hidden
  // window draws nothing.
  void drawIfDue() {
    gate.setHidden((SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
    gate.drawIfDue([this] { draw(); });
  }

  void draw() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    if (w <= 0 || h <= 0) return;
    if (!texture || w != texW || h != texH) {
      if (texture) SDL_DestroyTexture(texture);
      if (surface) cairo_surface_destroy(surface);
      // Both formats hold a pixel as one 32-bit ARGB word, so the rows can be copied over without
      // conversion.
      texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
      surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
      texW = w;
      texH = h;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);  // the letterbox around the stage
    cairo_paint(cr);
    const Matrix m = stageToPixels();
    cairo_rectangle(cr, m.tx, m.ty, stage.stageWidth() * m.a, stage.stageHeight() * m.d);
    // From here on nothing paints outside the stage, so objects standing beyond its edge do not
    // show in the letterbox.
    cairo_clip(cr);
    const std::uint32_t c = stage.color();
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_paint(cr);
    renderer.draw(cr, stage, m);
    cairo_destroy(cr);
    // Cairo must finish its pending drawing before the surface's memory is read directly.
    cairo_surface_flush(surface);
    SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface));
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, texture, nullptr, nullptr);
    SDL_RenderPresent(sdl);
  }

  void endWheelPinch(Point centre) {
    // The timer may fire after the pinch has already been ended elsewhere; then there is nothing
    // to send.
    if (!wheelPinch) return;
    wheelPinch = false;
    feed.pinch(GesturePhase::Ended, 1.0, centre);
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: feed.quit(); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          feed.fingerDown(0, toStage(e.button.x, e.button.y));
        } else if (e.button.button == SDL_BUTTON_RIGHT) {
          rightPinch = false;
          rightStart = rightLast = toStage(e.button.x, e.button.y);
        }
        break;
      case SDL_MOUSEMOTION:
        // With both buttons held the left one wins, and the motion moves the finger instead of
        // pinching.
        if (e.motion.state & SDL_BUTTON_LMASK) {
          feed.fingerMove(0, toStage(e.motion.x, e.motion.y));
        } else if (e.motion.state & SDL_BUTTON_RMASK) {
          // Up spreads, down closes; the pinch is centred where the drag began.
          const Point p = toStage(e.motion.x, e.motion.y);
          // Stage y grows downwards, so moving up gives a positive exponent: 100 up is 2^0.5,
          // about 1.41, and 200 down is 0.5. The steps multiply up to the factor of the whole
          // drag.
          const double factor = std::pow(2.0, (rightLast.y - p.y) / kPinchPixelsPerDoubling);
          rightLast = p;
          // A purely sideways motion gives exactly 1 and neither begins nor continues a pinch.
          if (factor != 1.0) {
            feed.pinch(rightPinch ? GesturePhase::Changed : GesturePhase::Began, factor, rightStart);
            rightPinch = true;
          }
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          feed.fingerUp(0, toStage(e.button.x, e.button.y));
        } else if (e.button.button == SDL_BUTTON_RIGHT && rightPinch) {
          rightPinch = false;
          feed.pinch(GesturePhase::Ended, 1.0, rightStart);
        }
        break;
      case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        const Point p = toStage(mx, my);
        const double notches = wheelNotches(e.wheel.y, e.wheel.preciseY);
        if (SDL_GetModState() & KMOD_CTRL) {
          // Notches compound: three in one event scale by 1.1^3 = 1.331, and one towards the user
          // by about 0.909.
          feed.pinch(wheelPinch ? GesturePhase::Changed : GesturePhase::Began, std::pow(kWheelPinchStep, notches), p);
          wheelPinch = true;
          // Each notch replaces the timer, so the pause is counted from the latest one, and the
          // pinch ends at that notch's point.
          if (wheelPinchEnd) loop.clear(wheelPinchEnd);
          wheelPinchEnd = loop.setTimeout(kWheelPinchEndMs, [this, p] {
            // The timer has fired, so its id is forgotten before anything can try to clear it.
            wheelPinchEnd = 0;
            endWheelPinch(p);
          });
        } else {
          feed.wheel(p, notches);
        }
        break;
      }
      case SDL_KEYDOWN:
        // A key held down repeats; only the first press counts, or one long press would go back
        // several times.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK)
          feed.backKey();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // What is held ends here: the button's release or the wheel's next notch may never reach us.
            rightPinch = wheelPinch = false;
            if (wheelPinchEnd) {
              loop.clear(wheelPinchEnd);
              wheelPinchEnd = 0;
            }
            // The flags and the timer above are dropped without sending anything, because this
            // call sends the end of whichever pinch the feed has under way.
            feed.letGo();
            // Minimising takes the focus as well: the app hears the first of the two.
            if (!feed.inBackground()) feed.toBackground();
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Restoring can bring both events; asking first keeps the second from activating an
            // app that is already active.
            if (feed.inBackground()) feed.toForeground();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED: gate.invalidate(); break;
          default: break;
        }
        break;
      // The wake event lands here: its whole effect is to end the wait in run().
      default: break;
    }
  }
};

// A successful SDL_Init is not enough, since SDL may have settled on a driver that shows nothing;
// in that case it is shut down again. On true SDL stays started. Calling this twice does no harm,
// as SDL counts subsystem starts and SDL_Quit ends them whatever the count.
bool SdlWindow::openDisplay(std::string& why) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    why = std::string("SDL could not start its video: ") + SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!showsWindows(driver ? driver : "", SDL_getenv("SDL_VIDEODRIVER"))) {
    why = std::string("no display answered (SDL fell back on its \"") + (driver ? driver : "") + "\" driver)";
    SDL_Quit();
    return false;
  }
  return true;
}

SdlWindow::SdlWindow(Stage& stage, AppFeed& feed, EventLoop& loop, Renderer& renderer, int width, int height,
                     const char* title)
    : impl_(std::make_unique<Impl>(stage, feed, loop, renderer)) {
  // This and each later failure logs its reason and returns with the remaining pointers null,
  // which ok() then reports.
  if (std::string why; !openDisplay(why)) {
    loop.trace()("window: " + why);
    return;
  }
  // SDL reads this hint when a texture is created, so it has to be set before the first draw.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  impl_->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) {
    loop.trace()(std::string("window: cannot open a window: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(impl_->window, 180, 320);
  impl_->sdl = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_PRESENTVSYNC);
  // The second try drops vsync and accepts software drawing, so a machine without acceleration
  // still gets a window.
  if (!impl_->sdl) impl_->sdl = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->sdl) {
    loop.trace()(std::string("window: no renderer: ") + SDL_GetError());
    return;
  }
  impl_->wakeEvent = SDL_RegisterEvents(1);
  // Copied so that the callback, which runs on worker threads, holds no pointer to the window's
  // state.
  const Uint32 wake = impl_->wakeEvent;
  // Workers post results from their own threads; an SDL user event wakes the waiting loop.
  loop.setWakeup([wake] {
    SDL_Event ev{};
    ev.type = wake;
    SDL_PushEvent(&ev);
  });
}

SdlWindow::~SdlWindow() = default;

bool SdlWindow::ok() const { return impl_->window && impl_->sdl; }

int SdlWindow::run() {
  if (!ok()) return 1;
  auto& im = *impl_;
  while (!im.loop.quitRequested()) {
    const double waitMs = im.loop.runDue();
    // The work just run may have asked to quit; leaving here saves a last frame and a wait.
    if (im.loop.quitRequested()) break;
    im.drawIfDue();
    // Asleep until an event, posted work or the next timer or frame is due.
    SDL_Event e;
    // Rounded up so the loop does not wake just before a timer is due: 16.2 becomes 17. The clamp
    // turns 0 into 1 and 5000 into 100.
    if (SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(std::clamp(waitMs, 1.0, 100.0))))) {
      // The whole queue is emptied before the next frame, so a burst of mouse motions costs one
      // drawing.
      do {
        im.handle(e);
      } while (SDL_PollEvent(&e));
    }
  }
  return im.loop.exitCode();
}

}  // namespace frk
