#pragma once
// What a movie is instantiated with, from the platform around it: the logic its clips bind to, the
// measurer of its text fields and the debug log its problems go to. Each must outlive every movie made
// with them.

namespace frk {

class LogicRegistry;
class TextMeasurer;
class Trace;

struct MovieHost {
  const LogicRegistry& logic;
  const TextMeasurer& measurer;
  Trace& trace;
};

}  // namespace frk
