#include "tools/artkit/tool_log.h"

#include "platform/loop/trace.h"

namespace frk::art {

void warn(std::string_view line) {
  static const Trace toStderr;  // const: no sink can be set on it
  toStderr(line);
}

}  // namespace frk::art
