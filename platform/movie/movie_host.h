#pragma once
// What a movie is instantiated with, from the platform around it: the logic its clips bind to and the
// measurer of its text fields. Both must outlive every movie made with them.

namespace frk {

class LogicRegistry;
class TextMeasurer;

struct MovieHost {
  const LogicRegistry& logic;
  const TextMeasurer& measurer;
};

}  // namespace frk
