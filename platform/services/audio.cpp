/*
 * Counts each request to silence the app and traces it.
 */
#include "platform/services/audio.h"

#include "platform/loop/trace.h"

namespace frk {

void Audio::stopAll() {
  ++stops_;
  trace_("audio: every sound stopped");
}

}  // namespace frk
