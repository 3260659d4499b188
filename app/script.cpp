/*
 * Turns script text into typed commands, so that a malformed line is found before anything is run
 * from the result. parseScript() cuts the text into lines and strips comments; parseLine() reads
 * the verb and its operands from one stream and checks them. The first bad line ends the parse,
 * with its number and reason in the result.
 */
#include "app/script.h"

#include <cmath>
#include <sstream>

namespace frk::app {

std::string shownText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < kShownBytes; ++i) {
    // Unsigned, so bytes from 0x80 up don't turn negative and pass for control bytes; they are
    // copied unchanged. Byte 0x1b splits into 1 and 11, which gives \x1b.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F || c == '\\' || c == '"') {
      out += '\\';
      if (c == '\\' || c == '"') out += char(c);
      else out += std::string("x") + kHex[c >> 4] + kHex[c & 15];
    } else {
      out += char(c);
    }
  }
  out += '"';
  if (text.size() > kShownBytes) out += " (cut, " + std::to_string(text.size()) + " bytes)";
  return out;
}

namespace {
bool number(std::istringstream& in, double& out) {
  std::string tok;
  if (!(in >> tok)) return false;
  try {
    std::size_t used = 0;
    out = std::stod(tok, &used);
    // The whole word must be a number: "12px" uses 2 of 4 characters and is refused. stod also
    // accepts "inf" and "nan", hence the finite test.
    return used == tok.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

bool nothingLeft(std::istringstream& in) {
  std::string rest;
  return !(in >> rest);
}

// A file name for an output under the data folder: no folders up, no absolute paths.
bool safeFileName(const std::string& f) {
  if (f.empty() || f.front() == '/' || f.find('\0') != std::string::npos) return false;
  std::istringstream parts(f);
  std::string part;
  // Compares whole parts: "a/../b" is refused, while "a..b" passes.
  while (std::getline(parts, part, '/'))
    if (part == "..") return false;
  return true;
}

std::optional<Command> parseLine(const std::string& line, std::string& why) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  double a = 0, b = 0, c = 0, d = 0, e = 0;
  // Called once the operands are read, so whatever is left on the stream is surplus: "tap 10 20
  // 30" fails on the 30.
  auto done = [&](Command cmd) -> std::optional<Command> {
    if (!nothingLeft(in)) {
      why = "unexpected words after " + shownText(verb);
      return std::nullopt;
    }
    return cmd;
  };
  auto bad = [&](const std::string& usage) -> std::optional<Command> {
    why = "usage: " + usage;
    return std::nullopt;
  };
  auto tooLong = [&]() -> std::optional<Command> {
    // The cast prints 3600000; to_string on the double would add six decimals.
    why = verb + ": MS is past the longest a command may take (" +
          std::to_string(static_cast<long long>(kMaxDurationMs)) + " ms, one hour)";
    return std::nullopt;
  };
  if (verb == "wait") {
    if (!number(in, a) || a < 0) return bad("wait MS");
    return a > kMaxDurationMs ? tooLong() : done(Wait{a});
  }
  if (verb == "tap") return number(in, a) && number(in, b) ? done(Tap{a, b}) : bad("tap X Y");
  if (verb == "doubletap") return number(in, a) && number(in, b) ? done(DoubleTap{a, b}) : bad("doubletap X Y");
  if (verb == "drag") {
    if (!(number(in, a) && number(in, b) && number(in, c) && number(in, d) && number(in, e) && e >= 0))
      return bad("drag X1 Y1 X2 Y2 MS");
    return e > kMaxDurationMs ? tooLong() : done(Drag{a, b, c, d, e});
  }
  if (verb == "pinch")
    return number(in, a) && number(in, b) && number(in, c) && c > 0 ? done(Pinch{a, b, c}) : bad("pinch X Y FACTOR");
  if (verb == "tapname") {
    std::string name;
    // Reads a single word, so a name containing spaces ends as unexpected words.
    return in >> name ? done(TapName{name}) : bad("tapname NAME");
  }
  if (verb == "screenshot" || verb == "dump") {
    std::string file;
    if (!(in >> file) || !safeFileName(file)) return bad(verb + " FILE (a path inside the data folder)");
    return verb == "dump" ? done(Dump{file}) : done(Screenshot{file});
  }
  if (verb == "back") return done(Back{});
  if (verb == "deactivate") return done(Deactivate{});
  if (verb == "activate") return done(Activate{});
  if (verb == "dismissad") return done(DismissAd{});
  if (verb == "quit") return done(Quit{});
  why = "unknown command " + shownText(verb);
  return std::nullopt;
}
}  // namespace

ParsedScript parseScript(const std::string& text) {
  ParsedScript out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so numbers match the script as written.
    ++number;
    // Cuts at the first '#' wherever it stands, even inside a file name.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string why;
    auto cmd = parseLine(line, why);
    if (!cmd) {
      // Commands parsed before this line stay in the result, so a caller has to look at errorLine
      // first.
      out.errorLine = number;
      out.error = why;
      return out;
    }
    out.lines.push_back({number, *cmd});
  }
  return out;
}

}  // namespace frk::app
