#include "platform/services/key_value_store.h"

#include <system_error>

#include "platform/loop/trace.h"
#include "platform/services/bounded_json.h"
#include "platform/services/file_bytes.h"
#include "platform/services/file_writer.h"

namespace fs = std::filesystem;

namespace frk {

namespace {

// The first free name for keeping a bad file, so that an older one is not overwritten either.
fs::path asideName(const fs::path& file) {
  std::error_code ec;
  fs::path p = file.string() + ".corrupt";
  for (int i = 1; fs::exists(fs::symlink_status(p, ec)) && i < 1000; ++i)
    p = file.string() + ".corrupt." + std::to_string(i);
  return p;
}

}  // namespace

void KeyValueStore::load() {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file_, ec))) return;  // a new store
  std::string problem;
  ReadFailure failure = ReadFailure::Unreadable;
  auto bytes = readFileBytes(file_, KeyValueStores::kMaxFileBytes, &problem, &failure);
  if (!bytes && failure == ReadFailure::Unreadable) {
    // Its content may be fine (a permission, a passing I/O error): it stays as it is, and this run
    // neither reads nor replaces it.
    unreadable_ = true;
    trace_("store " + name_ + ": cannot read " + file_.string() + " (" + problem +
           "); starting empty, and the file is left as it is");
    return;
  }
  if (bytes) {
    nlohmann::json parsed;
    JsonFault fault = JsonFault::None;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (parseBoundedJson(text, JsonLimits{}, parsed, problem, &fault) && parsed.is_object()) {
      data_ = std::move(parsed);
      return;
    }
    // Stored values may be private: the parser's words, which can quote the text, stay out of the log.
    if (fault == JsonFault::NotJson) problem = "not valid JSON";
    else if (fault == JsonFault::None) problem = "not a JSON object";
  }
  const fs::path aside = asideName(file_);
  fs::rename(file_, aside, ec);
  trace_("store " + name_ + ": " + file_.string() + " is unusable (" + problem + "); starting empty" +
         (ec ? std::string(", and it could not be moved aside: ") + ec.message() : ", kept as " + aside.string()));
}

bool KeyValueStore::flush() {
  if (!canFlush()) {
    trace_("store \"" + name_ + "\": invalid name; nothing is written");
    return false;
  }
  if (!data_.is_object()) {
    trace_("store " + name_ + ": content is not a JSON object; nothing is written");
    return false;
  }
  if (unreadable_) {
    trace_("store " + name_ + ": its file could not be read at start; it is not replaced");
    return false;
  }
  // Replacing bad UTF-8 keeps dump() from throwing on text the app took from elsewhere.
  std::string problem;
  const auto dumped = dumpBoundedJson(data_, 1, problem, kMaxJsonNesting, '\t');
  if (!dumped) {
    trace_("store " + name_ + ": content is unusable (" + problem + "); nothing is written");
    return false;
  }
  const std::string text = *dumped + "\n";
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  std::string error;
  if (!files_.writeAtomic(file_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), &error)) {
    trace_("store " + name_ + ": cannot write " + file_.string() + ": " + error);
    return false;
  }
  return true;
}

KeyValueStores::KeyValueStores(fs::path dir, const FileWriter& files, Trace& trace)
    : dir_(std::move(dir)), files_(files), trace_(trace) {}

bool KeyValueStores::validName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (char c : name) {
    const bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

KeyValueStore& KeyValueStores::open(const std::string& name) {
  if (!validName(name)) {
    trace_("stores: invalid store name; it will not be saved");
    invalid_.push_back(std::unique_ptr<KeyValueStore>(new KeyValueStore(name, {}, files_, trace_)));
    return *invalid_.back();
  }
  auto& slot = stores_[name];
  if (!slot) {
    slot.reset(new KeyValueStore(name, dir_ / (name + ".json"), files_, trace_));
    slot->load();
  }
  return *slot;
}

}  // namespace frk
