// Feeds arbitrary bytes to the movie reader. Beyond "no crash, no sanitizer report", every accepted
// movie must instantiate, write back out (unless the expanded trees pass a size limit) and then be a
// fixed point: reading and writing the written text again gives the same text. Then it is bound to the
// real theme classes (a file naming one of them under its theme key gets the dress-up runtime), shown on
// a stage and played: a few frames, a tap, a drag and a pinch, one small drawing, and an unload.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/input/input_manager.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie.h"
#include "platform/movie/movie_reader.h"
#include "platform/movie/movie_writer.h"
#include "platform/render/draw.h"
#include "platform/render/text_layout.h"
#include "platform/services/device_info.h"
#include "platform/services/file_writer.h"
#include "platform/services/gallery.h"
#include "theme_runtime/theme_logic.h"

namespace {

frk::MovieFile toFile(const frk::Movie& movie) {
  frk::MovieFile f;
  f.className = movie.className();
  f.key = movie.key();
  f.width = movie.width();
  f.height = movie.height();
  f.frameRate = movie.frameRate();
  for (const auto& name : movie.library().symbolNames()) f.symbols[name] = movie.library().create(name);
  f.root = movie.root();
  return f;
}

bool sizeLimit(const std::string& error) {
  return error.find("more than") != std::string::npos || error.find("too many JSON values") != std::string::npos ||
         error.find("over the 64 MiB limit") != std::string::npos;
}

// What a theme movie runs on, made once: the runtime keeps no state between movies but what a movie
// leaves on the stage, and the stage is emptied after each.
struct Platform {
  frk::EventLoop loop{frk::TimeMode::Virtual, 60};
  frk::Trace& trace = loop.trace();
  frk::StagePtr stage = frk::Stage::create(1080, 1920);
  frk::InputManager input{*stage, trace};
  std::filesystem::path galleryDir =
      std::filesystem::temp_directory_path() / ("frk-fuzz-gallery-" + std::to_string(::getpid()));
  frk::FileWriter files;
  frk::Gallery gallery{galleryDir, files, trace};
  frk::DeviceInfo device;
  frk::LogicRegistry themes;
  frk::text::TextLayout textLayout{trace};  // measures the movies' text, as in the app

  Platform() {
    trace.setSink([](std::string_view) {});
    device.setScreenResolution(1080, 1920);
    device.setVisibleBounds({0, 0, 1080, 1920});
    frk::theme::registerThemeLogic(themes, frk::theme::ThemeHost{*stage, input, gallery, device, trace});
  }
};

void play(Platform& p, const std::shared_ptr<const frk::MovieDescription>& description) {
  auto movie = frk::instantiateMovie(description, {p.themes, p.textLayout, p.trace});
  if (!movie || !movie->root()) std::abort();
  p.stage->addChild(movie->root());
  p.loop.advance(50);
  p.input.pointerDown(0, {540, 960});
  p.loop.advance(50);
  p.input.pointerUp(0, {540, 960});
  p.input.pointerDown(0, {300, 500});
  for (int i = 1; i <= 3; ++i) {
    p.loop.advance(17);
    p.input.pointerMove(0, {300.0 + 100 * i, 500.0 + 150 * i});
  }
  p.input.pointerUp(0, {600, 950});
  p.input.pointerDown(1, {440, 960});
  p.input.pointerDown(2, {640, 960});
  p.loop.advance(17);
  p.input.pointerMove(1, {340, 960});
  p.input.pointerMove(2, {740, 960});
  p.loop.advance(17);
  p.input.pointerUp(2, {740, 960});
  p.input.pointerUp(1, {340, 960});
  p.loop.advance(100);
  // One small drawing of the whole stage, at a tenth of its size.
  frk::BitmapData picture(108, 192, false, 0xFF000000);
  frk::drawInto(picture, *p.stage, p.trace, frk::Matrix::scaling(0.1, 0.1));
  movie->unload();
  p.stage->removeChildren();
  p.loop.settle();
}

Platform* platform = nullptr;

}  // namespace

// Font configuration and text layout make their caches on first use, once for the process: they are made
// here, before the first input, so that the leak check after each input does not count them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform = new Platform();
  auto warmUp = frk::TextField::create(platform->textLayout);
  warmUp->setText("Aa");
  platform->stage->addChild(warmUp);
  frk::BitmapData picture(108, 192, false, 0xFF000000);
  frk::drawInto(picture, *platform->stage, platform->trace, frk::Matrix::scaling(0.1, 0.1));
  platform->stage->removeChildren();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const frk::ParseResult parsed = frk::parseMovie(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.description) {
    if (parsed.error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const frk::LogicRegistry registry;
  auto movie = frk::instantiateMovie(parsed.description, {registry, platform->textLayout, platform->trace});
  if (!movie || !movie->root()) std::abort();

  std::string error;
  const std::string text = frk::serializeMovie(toFile(*movie), &error);
  if (text.empty()) {
    if (!sizeLimit(error)) std::abort();  // the writer refused what the reader accepted
  } else {
    auto again =
        frk::instantiateMovie(frk::parseMovie(text).description, {registry, platform->textLayout, platform->trace});
    if (!again || frk::serializeMovie(toFile(*again)) != text) std::abort();
  }
  movie.reset();
  play(*platform, parsed.description);
  return 0;
}
