/*
 * Checks a URL, logs the request and, when launching is on, starts an external program with the
 * URL and keeps its process id until it has exited. open() first collects finished children and,
 * after a start, has watchChildren() set an interval that calls reap() until the list is empty.
 * The list and the interval id are touched without a lock, so open() belongs on the loop's thread.
 */
#include "platform/services/url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/loop/event_loop.h"
#include "platform/loop/trace.h"

extern char** environ;

namespace frk {

namespace {

// One line whatever the caller passed: control characters and spaces become \xNN.
std::string escaped(std::string_view s) {
  std::string out;
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    // The backslash is escaped too: a literal \x20 in the input comes out as \x5Cx20 and cannot be
    // mistaken for an escaped space.
    if (c <= 0x20 || c == 0x7F || c == '\\') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
           return a == (b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b);
         });
}

}  // namespace

UrlOpener::UrlOpener(std::filesystem::path logFile, bool launch, Trace& trace, EventLoop* loop, std::string program)
    : logFile_(std::move(logFile)), launch_(launch), trace_(trace), loop_(loop), program_(std::move(program)) {}

UrlOpener::~UrlOpener() {
  // The interval's callback holds this, so it has to go before the object does.
  if (reaper_) loop_->clear(reaper_);
  reap();
}

bool UrlOpener::acceptable(std::string_view url) {
  std::size_t scheme = 0;
  if (startsWithNoCase(url, "https://")) scheme = 8;
  else if (startsWithNoCase(url, "http://")) scheme = 7;
  if (scheme == 0 || url.size() == scheme || url[scheme] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c <= 0x20 || c == 0x7F;
  });
}

void UrlOpener::log(const std::string& line) {
  std::error_code ec;
  if (logFile_.has_parent_path()) std::filesystem::create_directories(logFile_.parent_path(), ec);
  std::ofstream out(logFile_, std::ios::app | std::ios::binary);
  out << line << '\n';
  out.flush();
  if (!out) trace_("urls: cannot write " + logFile_.string());
}

// Collects the openers that have finished; never waits for one that has not.
void UrlOpener::reap() {
  // waitpid gives 0 while the child still runs; a pid or an error both take the entry off the
  // list.
  std::erase_if(children_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

// An opener usually ends within moments of handing the page over; the loop looks in until all have.
void UrlOpener::watchChildren() {
  if (!loop_ || reaper_ || children_.empty()) return;
  reaper_ = loop_->setInterval(kReapIntervalMs, [this] {
    reap();
    if (children_.empty()) {
      loop_->clear(reaper_);
      // Zero stands for no interval, so the next start can set a new one.
      reaper_ = 0;
    }
  });
}

bool UrlOpener::open(const std::string& url, const std::string& window) {
  reap();
  if (!acceptable(url)) {
    log("refused " + escaped(window) + " " + escaped(url));
    trace_("urls: refused " + escaped(url));
    return false;
  }
  // The URL goes in unescaped because acceptable() has ruled out the spaces and control characters
  // that would split the line.
  log(escaped(window) + " " + url);
  if (!launch_) return true;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd)
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::string prog = program_, arg = url;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value, not errno, hence strerror(r) below.
  const int r = ::posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (r != 0) {
    trace_("urls: cannot start " + program_ + ": " + std::strerror(r));
    return false;
  }
  children_.push_back(pid);
  ++launched_;
  watchChildren();
  return true;
}

}  // namespace frk
