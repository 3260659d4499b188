/*
 * Builds the text by appending, with separate() called before each value, opening bracket and key
 * to decide on a comma from two things: whether a key was just written, and whether the innermost
 * open container is still empty.
 */
#include "platform/movie/json_text.h"

#include <nlohmann/json.hpp>

namespace frk {

void JsonText::separate() {
  // The key already wrote any comma needed, so its value writes none.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!empty_.empty()) {
    if (!empty_.back()) out_ += ',';
    empty_.back() = false;
  }
}

void JsonText::open(char c) {
  separate();
  out_ += c;
  empty_.push_back(true);
}

void JsonText::close(char c) {
  out_ += c;
  empty_.pop_back();
}

JsonText& JsonText::key(std::string_view name) {
  separate();
  out_ += '"';
  out_ += name;
  out_ += "\":";
  afterKey_ = true;
  return *this;
}

void JsonText::string(const std::string& s) {
  separate();
  out_ += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
}

void JsonText::number(std::string_view text) {
  separate();
  out_ += text;
}

void JsonText::integer(std::int64_t v) {
  separate();
  out_ += std::to_string(v);
}

void JsonText::boolean(bool v) {
  separate();
  out_ += v ? "true" : "false";
}

}  // namespace frk
