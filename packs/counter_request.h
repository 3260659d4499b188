#pragma once
// The download counter: a hit on the maker's endpoint, whose answer is not read (it only counts the
// download), then the count document, whose text field "counter" is the base URL of the pack files. The
// archive's URL is that text followed directly by the pack's server file name.
//
// Either request failing in any way, or a document that is not a JSON object with a text "counter"
// making an http or https URL, gives no URL: the caller takes the pack's fallback instead.

#include <functional>
#include <optional>
#include <string>

#include "platform/net/http_client.h"

namespace frk::packs {

class CounterRequest {
 public:
  using Done = std::function<void(std::optional<std::string> archiveUrl)>;

  // Sends the hit at once; `done` runs once, from the client's pump, unless this is destroyed first.
  CounterRequest(net::HttpClient& client, std::string endpoint, std::string serverFile, Done done);

 private:
  void hitAnswered(const net::HttpResult& r);
  void documentAnswered(const net::HttpResult& r);
  void finish(std::optional<std::string> url);

  net::HttpClient& client_;
  std::string endpoint_, serverFile_;
  Done done_;
  net::HttpTransfer request_;
};

// The archive URL from a count document's text, or nullopt (with the reason) when it has none.
std::optional<std::string> archiveUrlFromCounter(std::string_view document, const std::string& serverFile,
                                                 std::string* why = nullptr);

}  // namespace frk::packs
