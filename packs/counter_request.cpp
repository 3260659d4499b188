/*
 * Chains two GETs into one archive URL or nullopt. The constructor sends the first, its handler
 * sends the second, and that answer's text goes through the free function, which parses, joins and
 * checks it. Each path ends in finish, and one transfer member holds whichever request is current.
 */
#include "packs/counter_request.h"

#include <nlohmann/json.hpp>

#include "packs/download_settings.h"
#include "platform/loop/trace.h"
#include "platform/net/http_url.h"
#include "platform/services/bounded_json.h"

namespace frk::packs {

namespace {
// The answers are a word and a one-field document: anything near this size is not the counter.
net::HttpLimits counterLimits(const net::HttpLimits& defaults) {
  // Limits not replaced below stay as the client has them; the 20 seconds count for each request
  // apart.
  net::HttpLimits l = defaults;
  l.maxBodyBytes = std::size_t{64} * 1024;
  l.totalTimeoutMs = 20000;
  return l;
}
}  // namespace

std::optional<std::string> archiveUrlFromCounter(std::string_view document, const std::string& serverFile,
                                                 std::string* why) {
  auto no = [why](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  nlohmann::json doc;
  std::string problem;
  JsonFault fault = JsonFault::None;
  if (!parseBoundedJson(document, JsonLimits{}, doc, problem, &fault))
    return no(fault == JsonFault::NotJson ? "the count document is not JSON"
                                          : "the count document is refused: " + problem);
  if (!doc.is_object()) return no("the count document is not a JSON object");
  const auto field = doc.find(kCounterField);
  if (field == doc.end() || !field->is_string()) return no("the count document has no text \"counter\"");
  // No slash is inserted: a base ending in "files/" with "a.zip" gives "files/a.zip", one ending
  // in "files" gives "filesa.zip".
  std::string url = field->get<std::string>() + serverFile;
  if (!net::isHttpUrl(url)) return no("the count document's \"counter\" does not make an http or https URL");
  return url;
}

CounterRequest::CounterRequest(net::HttpClient& client, std::string endpoint, std::string serverFile, Done done)
    : client_(client), endpoint_(std::move(endpoint)), serverFile_(std::move(serverFile)), done_(std::move(done)) {
  request_ = client_.get(
      counterUrl(endpoint_, kCounterHitPath), [this](const net::HttpResult& r) { hitAnswered(r); },
      counterLimits(client_.defaults()));
}

void CounterRequest::hitAnswered(const net::HttpResult& r) {
  if (!r.ok()) return finish(std::nullopt);
  // Reached only after a good hit; replaces the finished transfer from within its own handler.
  request_ = client_.get(
      counterUrl(endpoint_, kCounterDocumentPath), [this](const net::HttpResult& d) { documentAnswered(d); },
      counterLimits(client_.defaults()));
}

void CounterRequest::documentAnswered(const net::HttpResult& r) {
  if (!r.ok()) return finish(std::nullopt);
  std::string why;
  auto url = archiveUrlFromCounter(r.text(), serverFile_, &why);
  // Only a refused document is traced here; a failed request gives nullopt without a line.
  if (!url) client_.loop().trace()("packs: " + why);
  finish(std::move(url));
}

// Calls a copy of done_, since a handler that destroys this request would otherwise destroy the
// function while it runs.
void CounterRequest::finish(std::optional<std::string> url) {
  // Last: the caller may destroy this request from its handler.
  if (auto fn = done_) fn(std::move(url));
}

}  // namespace frk::packs
