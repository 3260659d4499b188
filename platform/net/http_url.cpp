/*
 * Both public functions run the text through libcurl's URL parser and judge or rebuild it from the
 * parsed parts, so no string matching is done by hand. A parse failure comes back as a null
 * handle, which means "no" for the check and a fixed placeholder for the log text.
 */
#include "platform/net/http_url.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace frk::net {

namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

UrlHandle parse(std::string_view url) {
  // The parser takes a C string: a NUL byte inside would silently cut the URL short.
  if (url.find('\0') != std::string_view::npos) return nullptr;
  UrlHandle h(curl_url());
  if (!h) return nullptr;
  const std::string text(url);
  // With flags 0 the parser guesses no scheme, so "example.com/x" is refused here.
  if (curl_url_set(h.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return nullptr;
  return h;
}

// A part the URL lacks gives nullopt. libcurl allocates the string it returns, so it is copied and
// then freed with curl_free.
std::optional<std::string> part(CURLU* h, CURLUPart which) {
  char* out = nullptr;
  if (curl_url_get(h, which, &out, 0) != CURLUE_OK || !out) return std::nullopt;
  std::string s(out);
  curl_free(out);
  return s;
}

}  // namespace

bool isHttpUrl(std::string_view url) {
  const UrlHandle h = parse(url);
  if (!h) return false;
  const auto scheme = part(h.get(), CURLUPART_SCHEME);
  const auto host = part(h.get(), CURLUPART_HOST);
  return scheme && (*scheme == "http" || *scheme == "https") && host && !host->empty();
}

std::string shownUrl(std::string_view url) {
  const UrlHandle h = parse(url);
  if (!h) return "(malformed URL)";
  const auto scheme = part(h.get(), CURLUPART_SCHEME);
  const auto host = part(h.get(), CURLUPART_HOST);
  if (!scheme || !host) return "(malformed URL)";
  std::string s = *scheme + "://" + *host;
  if (const auto port = part(h.get(), CURLUPART_PORT)) s += ":" + *port;
  s += part(h.get(), CURLUPART_PATH).value_or("/");
  if (part(h.get(), CURLUPART_QUERY)) s += "?...";
  return s;
}

}  // namespace frk::net
