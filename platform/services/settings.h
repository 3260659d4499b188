#pragma once
// Deployment values (ad unit ids, analytics keys, promotion links) read from a JSON file. The code declares
// every key with its default; the file may only override declared keys, with values of the same JSON type.
// Keys are dotted ("ads.bannerUnitId"); the file may spell them flat or as nested objects. A secret's
// value never appears in a trace line or in describe().

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace frk {

class Trace;

class Settings {
 public:
  static constexpr const char* kRedacted = "<redacted>";
  static constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;
  // What is wrong with a value of the right JSON type ("[2].icon: expected a string"), or "" when it is
  // good. It never repeats the value, which may be a secret's.
  using Check = std::function<std::string(const nlohmann::json&)>;

  // Every problem with a file or a key is a line in `trace`, which must outlive the settings.
  explicit Settings(Trace& trace) : trace_(trace) {}

  // Declaring a key again replaces its default and resets its value.
  void declare(const std::string& key, nlohmann::json defaultValue, bool secret = false);
  // Values a file gives `key` must also pass `check` (for structured values: arrays, objects).
  void setCheck(const std::string& key, Check check);
  // Applies a file. All or nothing: on any problem (missing or unreadable file, not a JSON object, JSON
  // nested deeper than kMaxJsonNesting levels, unknown keys, a value of the wrong type or one its check
  // refuses) nothing changes, false is returned and `error` says what was wrong, naming every offending
  // key (a value nested too deep by its place: "promo.apps[0][0]...").
  bool load(const std::filesystem::path& file, std::string* error = nullptr);
  // The same for a document already in memory.
  bool apply(const nlohmann::json& doc, std::string* error = nullptr);

  bool declared(const std::string& key) const { return entries_.count(key) != 0; }
  // The settings' log: what reads a value also reports one it cannot take there.
  Trace& trace() const { return trace_; }
  // The value, or null (with a trace line) for an undeclared key.
  const nlohmann::json& get(const std::string& key) const;
  // The typed helpers give "", false or 0 for an undeclared key or a value of another type.
  std::string getString(const std::string& key) const;
  bool getBool(const std::string& key) const;
  double getNumber(const std::string& key) const;
  bool isSecret(const std::string& key) const;
  // Every key's current value as one object, secrets replaced by kRedacted: safe to log.
  nlohmann::json describe() const;

 private:
  struct Entry {
    nlohmann::json value;
    nlohmann::json defaultValue;
    bool secret = false;
    Check check;
  };
  void collect(const nlohmann::json& obj, const std::string& prefix, std::map<std::string, nlohmann::json>& out,
               std::string& unknown, std::string& mistyped) const;
  // Whether some declared key lies under "group.": only then is an object a group of keys.
  bool groupDeclared(const std::string& group) const;
  // apply() for a document whose nesting is known to be within bounds, as the parser leaves it.
  bool applyWithinBounds(const nlohmann::json& doc, std::string* error);
  // A trace line and `error`; false.
  bool refuse(const std::string& why, std::string* error) const;
  Trace& trace_;
  std::map<std::string, Entry> entries_;
};

}  // namespace frk
