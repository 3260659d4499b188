#pragma once
// Small named JSON stores (the app's shared preferences): one file <dir>/<name>.json each, read when the
// store is first opened and replaced atomically on flush(). A corrupt file (not JSON, not an object,
// nested deeper than kMaxJsonNesting levels, too large) never blocks the app: the store starts empty and
// the bad file is kept aside as <name>.json.corrupt so nothing is lost. A file that cannot be read at all
// (a permission, an I/O error) is left in place: the store starts empty and does not replace it.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace frk {

class FileWriter;
class Trace;

class KeyValueStore {
 public:
  const std::string& name() const { return name_; }
  // The store's content, always a JSON object when opened; change it freely, then flush().
  nlohmann::json& data() { return data_; }
  const nlohmann::json& data() const { return data_; }
  // Writes the content; false (and a trace line) when the store has an invalid name, its file could not
  // be read when it was opened, the content is no longer an object or is nested deeper than
  // kMaxJsonNesting levels, or the write fails; the previous file then stays as it was.
  bool flush();
  bool canFlush() const { return !file_.empty(); }

 private:
  friend class KeyValueStores;
  KeyValueStore(std::string name, std::filesystem::path file, const FileWriter& files, Trace& trace)
      : name_(std::move(name)), file_(std::move(file)), files_(files), trace_(trace) {}
  void load();

  std::string name_;
  std::filesystem::path file_;  // empty: a store that cannot flush
  const FileWriter& files_;
  Trace& trace_;
  nlohmann::json data_ = nlohmann::json::object();
  bool unreadable_ = false;  // the file is there but could not be read: it must not be replaced
};

class KeyValueStores {
 public:
  static constexpr std::size_t kMaxNameLength = 64;
  // Bigger store files count as corrupt.
  static constexpr std::size_t kMaxFileBytes = std::size_t(16) << 20;

  // Every flush writes through `files`, and every problem is a line in `trace`; both must outlive the
  // stores.
  KeyValueStores(std::filesystem::path dir, const FileWriter& files, Trace& trace);

  // The store of that name, loaded on first use; the same object on every later call. A name outside
  // [A-Za-z0-9_.-]{1,64} gives an in-memory store that cannot flush.
  KeyValueStore& open(const std::string& name);
  static bool validName(std::string_view name);
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  const FileWriter& files_;
  Trace& trace_;
  std::map<std::string, std::unique_ptr<KeyValueStore>> stores_;
  std::vector<std::unique_ptr<KeyValueStore>> invalid_;
};

}  // namespace frk
