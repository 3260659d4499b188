/*
 * Keeps a map of declared keys and lets a JSON document override their values in one step. load()
 * parses a file under size and nesting limits, apply() takes a document from memory, and both hand
 * over to applyWithinBounds(), which gathers candidate values with collect(), runs the checks and
 * writes to the map only when nothing was refused. A document is judged against the keys declared
 * at that moment, so declarations and checks come before it.
 */
#include "platform/services/settings.h"

#include "platform/loop/trace.h"
#include "platform/services/bounded_json.h"
#include "platform/services/file_bytes.h"

namespace frk {

namespace {

// Integers and floats are one kind to the user writing the file.
bool sameKind(const nlohmann::json& a, const nlohmann::json& b) {
  // The JSON library has separate types for signed, unsigned and floating numbers, so without the
  // first test a default of 1 would refuse 2.5.
  return (a.is_number() && b.is_number()) || a.type() == b.type();
}

void appendName(std::string& list, const std::string& key) {
  if (!list.empty()) list += ", ";
  list += '"' + key + '"';
}

const nlohmann::json& nullJson() {
  static const nlohmann::json n;
  return n;
}

}  // namespace

void Settings::declare(const std::string& key, nlohmann::json defaultValue, bool secret) {
  // The copy into value comes first because the braces are evaluated left to right; the move then
  // gives up the parameter. The check starts out empty, so declaring a key again also drops its
  // check.
  Entry e{defaultValue, std::move(defaultValue), secret, {}};
  entries_[key] = std::move(e);
}

void Settings::setCheck(const std::string& key, Check check) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    trace_("settings: a check for the undeclared key \"" + key + "\" is ignored");
    return;
  }
  // The value already held is not tested; the check runs on values from later documents.
  it->second.check = std::move(check);
}

bool Settings::groupDeclared(const std::string& group) const {
  const std::string prefix = group + ".";
  // Keys are sorted, so the first one not below "ads." is under that group if the group exists at
  // all. The dot in the prefix keeps a key such as "adsMode" from counting.
  auto it = entries_.lower_bound(prefix);
  return it != entries_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
}

void Settings::collect(const nlohmann::json& obj, const std::string& prefix, std::map<std::string, nlohmann::json>& out,
                       std::string& unknown, std::string& mistyped) const {
  for (const auto& [name, value] : obj.items()) {
    const std::string key = prefix + name;
    auto it = entries_.find(key);
    // An exact key wins over a group, so a declared object value is taken whole and not searched
    // for further keys.
    if (it != entries_.end()) {
      if (sameKind(value, it->second.defaultValue)) out[key] = value;
      else appendName(mistyped, key);
    } else if (value.is_object() && groupDeclared(key)) {
      // The dotted prefix makes {"ads": {"x": 1}} and {"ads.x": 1} reach the same key; when a
      // document has both, the one visited last stays in out.
      collect(value, key + ".", out, unknown, mistyped);
    } else {
      appendName(unknown, key);
    }
  }
}

bool Settings::refuse(const std::string& why, std::string* error) const {
  trace_("settings: " + why);
  if (error) *error = why;
  return false;
}

bool Settings::apply(const nlohmann::json& doc, std::string* error) {
  // Before anything copies a value: a copy recurses once a level.
  if (doc.is_object())
    if (auto deep = jsonTooDeep(doc)) return refuse(*deep, error);
  return applyWithinBounds(doc, error);
}

bool Settings::applyWithinBounds(const nlohmann::json& doc, std::string* error) {
  if (!doc.is_object()) return refuse("the settings file is not a JSON object", error);
  std::map<std::string, nlohmann::json> values;
  std::string unknown, mistyped;
  collect(doc, "", values, unknown, mistyped);
  std::string invalid;
  for (const auto& [key, value] : values) {
    const Entry& e = entries_.at(key);
    if (!e.check) continue;
    if (const std::string problem = e.check(value); !problem.empty())
      invalid += (invalid.empty() ? "" : ", ") + ('"' + key + "\" (" + problem + ")");
  }
  std::string why;
  if (!unknown.empty()) why = "unknown keys: " + unknown;
  if (!mistyped.empty()) why += (why.empty() ? "" : "; ") + std::string("values of the wrong type: ") + mistyped;
  if (!invalid.empty()) why += (why.empty() ? "" : "; ") + std::string("invalid values: ") + invalid;
  if (!why.empty()) return refuse(why, error);
  // Reached only when no problem was found, which is what makes a document all or nothing.
  for (auto& [key, value] : values) entries_[key].value = std::move(value);
  return true;
}

bool Settings::load(const std::filesystem::path& file, std::string* error) {
  std::string problem;
  auto bytes = readFileBytes(file, kMaxFileBytes, &problem);
  if (!bytes) return refuse("cannot read " + file.string() + ": " + problem, error);
  nlohmann::json doc;
  JsonFault fault = JsonFault::None;
  if (!parseBoundedJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), JsonLimits{},
                        doc, problem, &fault)) {
    // The parser's own words may quote the text, and so a secret's value: those stay out.
    return refuse(fault == JsonFault::NotJson ? file.string() + " is not valid JSON" : file.string() + ": " + problem,
                  error);
  }
  return applyWithinBounds(doc, error);
}

// The reference points into the map, so a later declare() or apply() of the key changes what it
// shows; copy the value to keep it.
const nlohmann::json& Settings::get(const std::string& key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    trace_("settings: undeclared key \"" + key + "\"");
    return nullJson();
  }
  return it->second.value;
}

std::string Settings::getString(const std::string& key) const {
  const auto& v = get(key);
  return v.is_string() ? v.get<std::string>() : std::string();
}

bool Settings::getBool(const std::string& key) const {
  const auto& v = get(key);
  return v.is_boolean() && v.get<bool>();
}

double Settings::getNumber(const std::string& key) const {
  const auto& v = get(key);
  return v.is_number() ? v.get<double>() : 0.0;
}

bool Settings::isSecret(const std::string& key) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.secret;
}

nlohmann::json Settings::describe() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, e] : entries_) out[key] = e.secret ? nlohmann::json(kRedacted) : e.value;
  return out;
}

}  // namespace frk
