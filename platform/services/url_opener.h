#pragma once
// Opening a web page in the browser. Every request is appended to a log file as "<window> <url>"; only
// plain http(s) URLs are accepted. In the desktop window the URL is also handed to xdg-open, started
// directly (no shell) and not waited for; headless runs only log. Finished openers are collected on the
// loop while any is running, so none lingers as a zombie.

#include <sys/types.h>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace frk {

class EventLoop;
class Trace;

class UrlOpener {
 public:
  static constexpr double kReapIntervalMs = 200;

  // `loop` collects the finished openers; without one they are collected at the next open. `program` is
  // the opener started with the URL as its one argument. Refusals and failures are lines in `trace`,
  // which must outlive the opener.
  UrlOpener(std::filesystem::path logFile, bool launch, Trace& trace, EventLoop* loop = nullptr,
            std::string program = "xdg-open");
  ~UrlOpener();
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  // True when the URL was accepted (and, when launching, the opener started).
  bool open(const std::string& url, const std::string& window);
  // http:// or https:// with something after it, and no spaces or control characters.
  static bool acceptable(std::string_view url);
  // Openers started so far, and those not yet collected.
  int launched() const { return launched_; }
  std::size_t running() const { return children_.size(); }

 private:
  void log(const std::string& line);
  void reap();
  void watchChildren();

  std::filesystem::path logFile_;
  bool launch_;
  Trace& trace_;
  EventLoop* loop_;
  std::string program_;
  int launched_ = 0;
  std::vector<pid_t> children_;
  std::uint64_t reaper_ = 0;  // the loop's interval that collects them
};

}  // namespace frk
