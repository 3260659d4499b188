#pragma once
// Compact JSON text written front to back, as the movie writer emits it: no white space, members in the
// order they are written. Numbers arrive as finished text (see movie_numbers.h); strings are escaped by
// nlohmann, which also refuses text that is not UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace frk {

class JsonText {
 public:
  void beginObject() { open('{'); }
  void endObject() { close('}'); }
  void beginArray() { open('['); }
  void endArray() { close(']'); }

  // A member name; the next value written is its value. Names are the format's own identifiers, which
  // need no escaping.
  JsonText& key(std::string_view name);
  void string(const std::string& s);  // throws nlohmann::json::type_error on text that is not UTF-8
  void number(std::string_view text);
  void integer(std::int64_t v);
  void boolean(bool v);

  std::string take() { return std::move(out_); }

 private:
  void open(char c);
  void close(char c);
  // Writes the comma before a value or member that is not the first in its container.
  void separate();

  std::string out_;
  std::vector<bool> empty_;  // per open container: nothing written in it yet
  bool afterKey_ = false;
};

}  // namespace frk
