#pragma once
// Logic compiled into the app, bound to clips by name. A movie file only names a class (and the root a
// key); nothing in a file runs. A factory builds the logic for one clip: its constructor may register
// frame scripts, listeners and timers (through a Subscriptions member, so releasing it undoes them).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/display/clip.h"

namespace frk {

class MovieLibrary;

using LogicFactory = std::function<std::unique_ptr<ClipLogic>(Clip& clip, const MovieLibrary& library)>;

class LogicRegistry {
 public:
  // `key` "" binds the class under any key. Adding the same class and key again replaces the factory.
  void add(const std::string& className, const std::string& key, LogicFactory f);
  // The factory for exactly this key, else the class's "" entry; nullptr when neither exists.
  const LogicFactory* find(const std::string& className, const std::string& key) const;
  bool empty() const { return factories_.empty(); }

 private:
  std::map<std::pair<std::string, std::string>, LogicFactory> factories_;
};

}  // namespace frk
