#pragma once
// What one HTTP request is allowed (HttpLimits) and how it ended (HttpResult).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace frk::net {

struct HttpLimits {
  long connectTimeoutMs = 10000;
  // 0: no overall limit (a long download takes what it takes; the low-speed rule ends a stalled one).
  long totalTimeoutMs = 0;
  // The transfer fails when it moves fewer than lowSpeedBytes a second for lowSpeedSeconds.
  long lowSpeedBytes = 1;
  long lowSpeedSeconds = 20;
  long maxRedirects = 5;
  // A body beyond this many bytes (announced or received) ends the request as TooLarge.
  std::uint64_t maxBodyBytes = std::uint64_t(64) << 20;
};

enum class HttpOutcome {
  Ok,
  BadUrl,      // not an absolute http or https URL; never sent
  Transport,   // no answer: refused, reset, unknown host, TLS failure, too many redirects
  Timeout,     // connect, overall or low-speed limit reached
  HttpStatus,  // the server answered with a status of 400 or more
  ShortBody,   // the body ended before the length the server announced
  TooLarge,    // the body is beyond maxBodyBytes
};

const char* outcomeName(HttpOutcome outcome);

struct HttpResult {
  HttpOutcome outcome = HttpOutcome::Ok;
  long status = 0;  // the final HTTP status, 0 without an answer
  std::uint64_t bytesLoaded = 0;
  std::uint64_t bytesTotal = 0;  // the announced length, 0 when unknown
  // The body of a successful GET, or of a stream that holds it; empty otherwise.
  std::vector<std::uint8_t> body;
  // Empty when ok; otherwise one line that says what went wrong.
  std::string reason;

  bool ok() const { return outcome == HttpOutcome::Ok; }
  std::string_view text() const { return {reinterpret_cast<const char*>(body.data()), body.size()}; }
};

}  // namespace frk::net
