// The app: a desktop window by default, or the headless driver with --headless.
#include <unistd.h>
#include <iostream>

#include "app/data_folder.h"
#include "app/headless_driver.h"
#include "app/options.h"
#include "app/runtime.h"
#include "platform/backend/app_feed.h"
#include "platform/backend/sdl_window.h"

namespace {
// The packaged assets sit next to the binary.
std::filesystem::path assetsNextToBinary(const char* argv0) {
  std::error_code ec;
  // The kernel's link names the running binary whatever argv[0] holds; only when it can't be read
  // is argv[0] resolved against the working directory.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path() / "assets";
}
}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = frk::app::parseOptions(argc, argv, error);
  if (!options) {
    // error.back() needs a non-empty string, which holds because parseOptions() writes a message
    // on each path that returns nullopt.
    std::cerr << error << (error.back() == '\n' ? "" : "\n") << frk::app::usage();
    return 2;
  }
  if (options->help) {
    std::cout << frk::app::usage();
    return 0;
  }
  // Tried before the Runtime is built, whose constructor already creates folders under the data
  // folder.
  if (!options->headless && !frk::SdlWindow::openDisplay(error)) {
    std::cerr << "frockora: the window needs a display, and " << error << ".\n"
              << "Run it on a desktop session (DISPLAY or WAYLAND_DISPLAY set), or without one use\n"
              << "  frockora --headless --data-dir DIR --script FILE\n";
    return 1;
  }
  // No command-line option sets this. It must be filled in first: the Runtime copies the options
  // and looks for its fonts here while it is constructed.
  options->assetsDir = assetsNextToBinary(argv[0]);
  // Before anything is written there.
  if (!frk::app::data_folder::check(options->dataDir, error)) {
    std::cerr << "frockora: " << error << "\n";
    return 2;
  }
  frk::app::Runtime runtime(*options);
  if (!runtime.start(error)) {
    std::cerr << "frockora: " << error << "\n";
    return 2;
  }
  if (options->headless) return frk::app::HeadlessDriver(runtime).run(options->script->string());
  // Declared after the runtime, so window and feed are destroyed first, while the loop and stage
  // they were given still exist.
  frk::AppFeed feed(runtime.input(), runtime.application(), runtime.loop());
  frk::SdlWindow window(runtime.stage(), feed, runtime.loop(), runtime.renderer(), options->windowWidth,
                        options->windowHeight, "Frockora");
  if (!window.ok()) {
    std::cerr << "frockora: cannot open a window (is a display available? try --headless)\n";
    return 1;
  }
  return window.run();
}
