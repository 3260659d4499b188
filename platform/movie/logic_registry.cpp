/*
 * Maps each class and key pair to one factory; adding an empty function removes the pair, after
 * which a lookup falls back to the class's "" entry, if any.
 */
#include "platform/movie/logic_registry.h"

namespace frk {

void LogicRegistry::add(const std::string& className, const std::string& key, LogicFactory f) {
  if (!f) {
    factories_.erase({className, key});
    return;
  }
  factories_[{className, key}] = std::move(f);
}

const LogicFactory* LogicRegistry::find(const std::string& className, const std::string& key) const {
  auto it = factories_.find({className, key});
  if (it == factories_.end() && !key.empty()) it = factories_.find({className, std::string()});
  return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace frk
