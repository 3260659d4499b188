/*
 * Runs a script against the app with no user present, by feeding input and moving the loop's clock
 * itself. run reads the file, runText parses it and passes the lines in order to execute, which
 * turns each command into finger events, key events, files or a wait. No time passes between
 * commands, so a script spells out its own waits. The result is the exit code: 0 at the end of the
 * script, 2 for a script that cannot be read or parsed, 3 for a command that failed, or the loop's
 * own code once a quit is requested.
 */
#include "app/headless_driver.h"

#include <cmath>
#include <iostream>

#include "app/runtime.h"
#include "app/script.h"
#include "app/tree_dump.h"
#include "platform/loop/trace.h"
#include "platform/services/bounded_json.h"
#include "platform/services/confined_path.h"
#include "platform/services/file_bytes.h"
#include "platform/services/png_codec.h"

namespace frk::app {

namespace {
// Joins one lambda per command type into a single visitor; std::visit picks by type, so a command
// added to the variant without a lambda for it does not compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
}  // namespace

HeadlessDriver::HeadlessDriver(Runtime& runtime)
    : rt_(runtime), feed_(runtime.input(), runtime.application(), runtime.loop()) {}

void HeadlessDriver::frame() { rt_.loop().advance(rt_.loop().frameInterval()); }

void HeadlessDriver::tap(double x, double y) {
  feed_.fingerDown(0, {x, y});
  // The finger rests for kTapMs of loop time, so whatever falls due in that time happens with it
  // still down.
  rt_.loop().advance(kTapMs);
  feed_.fingerUp(0, {x, y});
}

std::optional<std::filesystem::path> HeadlessDriver::outputPath(const std::string& file, std::string& why) const {
  std::error_code ec;
  // canonical needs an existing folder, and confinedPath then measures the file against the real
  // path, with links resolved.
  const auto root = std::filesystem::canonical(rt_.dataDir(), ec);
  if (ec) {
    why = "the data folder cannot be resolved: " + ec.message();
    return std::nullopt;
  }
  auto path = confinedPath(root, file, &why);
  // A failure here is not reported by itself; it shows when the write that follows fails.
  if (path) std::filesystem::create_directories(path->parent_path(), ec);
  return path;
}

bool HeadlessDriver::writeScreenshot(const std::string& file, std::string& why) {
  const auto path = outputPath(file, why);
  if (!path) return false;
  const Stage& stage = rt_.stage();
  // Rendered at scale 1, so a stage of 800 by 600 gives a PNG of 800 by 600 pixels.
  BitmapData frame(static_cast<int>(stage.stageWidth()), static_cast<int>(stage.stageHeight()), false, 0xFF000000);
  rt_.renderer().renderStage(stage, frame, 1.0);
  if (writePngFile(*path, frame, rt_.loop().trace(), rt_.files().fault())) return true;
  why = "the PNG could not be written";
  return false;
}

bool HeadlessDriver::writeDump(const std::string& file, std::string& why) {
  const auto path = outputPath(file, why);
  if (!path) return false;
  // The tree and its text are complete before the write starts, so a failure in either makes no
  // file.
  const auto tree = dumpTree(rt_.stage(), why);
  if (!tree) return false;
  auto text = dumpBoundedJson(*tree, 1, why, kMaxDumpJsonNesting);
  if (!text) return false;
  *text += '\n';
  // As a whole or not at all: a failed write (a full disk) leaves no empty or partial file behind.
  return rt_.files().writeAtomic(*path, std::span(reinterpret_cast<const std::uint8_t*>(text->data()), text->size()),
                                 &why);
}

bool HeadlessDriver::execute(const ScriptLine& line) {
  auto& loop = rt_.loop();
  return std::visit(Overloaded{
                        [&](const Wait& c) {
                          loop.advance(c.ms);
                          return true;
                        },
                        [&](const Tap& c) {
                          tap(c.x, c.y);
                          return true;
                        },
                        [&](const TapName& c) {
                          DisplayPtr target = findTouchable(rt_.stage().self(), c.name);
                          if (!target) {
                            std::cerr << "line " << line.number << ": nothing visible and touchable is named "
                                      << shownText(c.name) << "\n";
                            return false;
                          }
                          const Rect b = target->getBounds(nullptr);
                          // The middle of its bounds: x 100 and width 40 give 120. The feed gets
                          // only this point, not the target it was worked out from.
                          tap(b.x + b.w / 2, b.y + b.h / 2);
                          return true;
                        },
                        [&](const DoubleTap& c) {
                          tap(c.x, c.y);
                          // The first tap has already used kTapMs, so the two touches go down
                          // exactly kDoubleTapGapMs apart.
                          loop.advance(kDoubleTapGapMs - kTapMs);
                          tap(c.x, c.y);
                          return true;
                        },
                        [&](const Drag& c) {
                          const double step = loop.frameInterval();
                          // One step per frame, rounded up: 50 ms at 20 ms a frame gives 3 steps
                          // of about 16.7 ms, which add up to the time asked for. A drag of 0 ms
                          // still gets one step, which keeps the divisions below from dividing by
                          // zero.
                          const int steps = std::max(1, static_cast<int>(std::ceil(c.ms / step)));
                          feed_.fingerDown(0, {c.x1, c.y1});
                          for (int i = 1; i <= steps; ++i) {
                            loop.advance(c.ms / steps);
                            // t is 1 on the last step, so the finger reaches the end point before
                            // it is lifted.
                            const double t = double(i) / steps;
                            feed_.fingerMove(0, {c.x1 + (c.x2 - c.x1) * t, c.y1 + (c.y2 - c.y1) * t});
                          }
                          feed_.fingerUp(0, {c.x2, c.y2});
                          return true;
                        },
                        [&](const Pinch& c) {
                          // Two fingers either side of the centre, spreading (or closing) in equal steps of scale.
                          double span = kPinchSpan;
                          feed_.fingerDown(1, {c.x - span / 2, c.y});
                          feed_.fingerDown(2, {c.x + span / 2, c.y});
                          for (int i = 1; i <= kPinchSteps; ++i) {
                            // Each step multiplies the span by the same ratio: with a factor of 4
                            // it has doubled half way and is four times kPinchSpan at the end.
                            span = kPinchSpan * std::pow(c.factor, double(i) / kPinchSteps);
                            feed_.fingerMove(1, {c.x - span / 2, c.y});
                            feed_.fingerMove(2, {c.x + span / 2, c.y});
                            // Time moves on only once both fingers are in their new places.
                            frame();
                          }
                          feed_.fingerUp(2, {c.x + span / 2, c.y});
                          feed_.fingerUp(1, {c.x - span / 2, c.y});
                          return true;
                        },
                        [&](const Back&) {
                          feed_.backKey();
                          return true;
                        },
                        [&](const Deactivate&) {
                          feed_.toBackground();
                          return true;
                        },
                        [&](const Activate&) {
                          feed_.toForeground();
                          return true;
                        },
                        [&](const DismissAd&) {
                          // Nothing is waited for: a script that dismisses an advert before it is
                          // up fails at this line.
                          if (rt_.adNetwork().dismiss()) return true;
                          std::cerr << "line " << line.number << ": no full-screen advert is on screen\n";
                          return false;
                        },
                        [&](const Screenshot& c) {
                          std::string why;
                          if (writeScreenshot(c.file, why)) return true;
                          std::cerr << "line " << line.number << ": cannot write the screenshot " << shownText(c.file)
                                    << ": " << why << "\n";
                          return false;
                        },
                        [&](const Dump& c) {
                          std::string why;
                          if (writeDump(c.file, why)) return true;
                          std::cerr << "line " << line.number << ": cannot write the dump " << shownText(c.file) << ": "
                                    << why << "\n";
                          return false;
                        },
                        [&](const Quit&) {
                          feed_.quit();
                          return true;
                        },
                    },
                    line.command);
}

int HeadlessDriver::run(const std::string& scriptPath) {
  std::string why;
  const auto bytes = readFileBytes(scriptPath, kMaxScriptBytes, &why);
  if (!bytes) {
    std::cerr << "cannot read the script " << scriptPath << ": " << why << "\n";
    return 2;
  }
  return runText(std::string(bytes->begin(), bytes->end()), scriptPath);
}

int HeadlessDriver::runText(const std::string& text, const std::string& source) {
  const ParsedScript script = parseScript(text);
  // Lines before a malformed one still run; the malformed one stops the run.
  for (const auto& line : script.lines) {
    if (!execute(line)) return 3;
    // Lines after a quit are dropped, and since the quit is also tested before errorLine below, a
    // malformed line further on goes unreported.
    if (rt_.loop().quitRequested()) break;
  }
  // Work already under way (a save, a load) lands before the run ends, however it ends.
  rt_.loop().settle();
  if (rt_.loop().quitRequested()) return rt_.loop().exitCode();
  if (script.errorLine) {
    std::cerr << source << ":" << *script.errorLine << ": " << script.error << "\n";
    rt_.loop().trace()("driver: script stopped at line " + std::to_string(*script.errorLine) + ": " + script.error);
    return 2;
  }
  return 0;
}

}  // namespace frk::app
