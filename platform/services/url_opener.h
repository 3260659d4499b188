#pragma once
// Opening a web page in the browser. Every request is appended to a log file as "<window> <url>"; only
// plain http(s) URLs are accepted. In the desktop window the URL is also handed to xdg-open, started
// directly (no shell) and not waited for; headless runs only log.

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace frk {

class UrlOpener {
 public:
  UrlOpener(std::filesystem::path logFile, bool launch);
  ~UrlOpener();
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  // True when the URL was accepted (and, when launching, the opener started).
  bool open(const std::string& url, const std::string& window);
  // http:// or https:// with something after it, and no spaces or control characters.
  static bool acceptable(std::string_view url);
  // Openers started so far.
  int launched() const { return launched_; }

 private:
  void log(const std::string& line);
  void reap();

  std::filesystem::path logFile_;
  bool launch_;
  int launched_ = 0;
  std::vector<pid_t> children_;
};

}  // namespace frk
