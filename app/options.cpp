/*
 * Turns the command line into an Options value and fills what was left out from the environment.
 * parseOptions() walks the arguments once, left to right: a repeated option keeps its last value,
 * and the first bad argument ends the parse with a message. Rules that join several options, and
 * the environment's defaults, wait until after the loop, so the order of the arguments doesn't
 * matter to them.
 */
#include "app/options.h"

#include <cstdlib>
#include <sstream>

namespace frk::app {

std::string usage() {
  return "usage: frockora [--headless --script FILE] [--data-dir DIR] [--screen WxH] [--lang CODE]\n"
         "                [--cpu ARM|x86] [--config FILE] [--movie FILE] [--window WxH] [--net-wait MS]\n";
}

namespace {
// Each half must be a number to its last character: "540x960" splits at 3 and both halves use 3 of
// 3, while "540x960px" uses 3 of 5 and is refused. An empty or overflowing half makes stoi throw,
// which also ends as false. w and h may already be overwritten by then.
bool parseSize(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t a = 0, b = 0;
    w = std::stoi(s.substr(0, x), &a);
    h = std::stoi(s.substr(x + 1), &b);
    return a == x && b == s.size() - x - 1 && w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
  } catch (...) {
    return false;
  }
}

std::filesystem::path defaultDataDir() {
  // A variable that is set but empty counts as unset here and below.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "frockora";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "frockora";
  return std::filesystem::current_path() / "frockora-data";
}
}  // namespace

std::string environmentLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    std::string s(v);
    if (s == "C" || s == "POSIX") continue;
    // Drops encoding and modifier: "zh_HK.UTF-8" becomes "zh_HK", then language "zh" and region
    // "HK", which gives "zh-TW". With neither mark present, npos keeps the whole string.
    s = s.substr(0, s.find_first_of(".@"));
    const auto sep = s.find('_');
    std::string lang = s.substr(0, sep);
    const std::string region = sep == std::string::npos ? "" : s.substr(sep + 1);
    // Chinese needs its script: Taiwan and Hong Kong write Traditional.
    if (lang == "zh" && !region.empty()) return region == "TW" || region == "HK" ? "zh-TW" : "zh-CN";
    // Norwegian locales name the written form (Bokmal, Nynorsk); the texts are Norwegian's.
    if (lang == "nb" || lang == "nn") return "no";
    return lang;
  }
  return "en";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  bool dataDirGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      // Moving i makes the loop skip the value. The next word is taken as it stands, even if it
      // looks like an option.
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.dataDir = v;
      dataDirGiven = true;
    } else if (a == "--screen") {
      if (!value(v)) return std::nullopt;
      if (!parseSize(v, o.screenWidth, o.screenHeight)) {
        error = "--screen takes WxH, e.g. 1080x1920";
        return std::nullopt;
      }
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      if (!parseSize(v, o.windowWidth, o.windowHeight)) {
        error = "--window takes WxH, e.g. 540x960";
        return std::nullopt;
      }
    } else if (a == "--net-wait") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      const double ms = std::strtod(v.c_str(), &end);
      // The range test is negated so that NaN, which fails every comparison, is refused too. An
      // empty value needs its own test, since strtod then leaves end on the terminator.
      if (v.empty() || *end || !(ms >= 0 && ms <= 60000)) {
        error = "--net-wait takes milliseconds from 0 to 60000";
        return std::nullopt;
      }
      o.netWaitMs = ms;
    } else if (a == "--lang") {
      if (!value(o.lang)) return std::nullopt;
    } else if (a == "--cpu") {
      if (!value(o.cpu)) return std::nullopt;
    } else if (a == "--config") {
      if (!value(v)) return std::nullopt;
      o.config = v;
    } else if (a == "--movie") {
      if (!value(v)) return std::nullopt;
      o.movie = v;
    } else if (a == "--script") {
      if (!value(v)) return std::nullopt;
      o.script = v;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
      // Returns at once, so "--headless --help" isn't refused for its missing script; dataDir and
      // lang stay unfilled.
      return o;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  if (o.headless && !o.script) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  if (o.headless && !dataDirGiven) {
    error = "--headless needs --data-dir DIR";
    return std::nullopt;
  }
  if (!dataDirGiven) o.dataDir = defaultDataDir();
  if (o.lang.empty()) o.lang = environmentLanguage();
  return o;
}

}  // namespace frk::app
