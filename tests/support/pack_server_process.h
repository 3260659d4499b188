#pragma once
// Runs build/frockora-packsrv for a test: started on a port (0: a free one), its first line read for
// the port, stopped with SIGTERM when the object goes. The server dies with the test process.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace frk::test {

class PackServerProcess {
 public:
  PackServerProcess(const std::filesystem::path& root, const std::string& fault, int port,
                    const std::filesystem::path& log, const std::vector<std::string>& extraArgs = {}) {
    int out[2];
    if (::pipe(out) != 0) return;
    std::vector<std::string> args = {FRK_PACKSRV, "--root", root.string(), "--port",    std::to_string(port),
                                     "--fault",   fault,    "--log",       log.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {  // only async-signal-safe calls until exec: the test process has threads
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      ::dup2(out[1], 1);
      ::close(out[0]);
      ::close(out[1]);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    firstLine_ = readLine(out[0]);
    ::close(out[0]);
    const std::string prefix = "listening on http://127.0.0.1:";
    if (firstLine_.rfind(prefix, 0) == 0) port_ = std::stoi(firstLine_.substr(prefix.size()));
  }
  ~PackServerProcess() { stop(); }
  PackServerProcess(const PackServerProcess&) = delete;
  PackServerProcess& operator=(const PackServerProcess&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  const std::string& firstLine() const { return firstLine_; }
  // "http://127.0.0.1:PORT"
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  // The first line, or what came before the pipe closed; gives up after 10 s.
  static std::string readLine(int fd) {
    std::string line;
    char c = 0;
    pollfd p{fd, POLLIN, 0};
    while (::poll(&p, 1, 10000) > 0 && ::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  pid_t pid_ = -1;
  int port_ = 0;
  std::string firstLine_;
};

inline std::vector<std::string> readLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

}  // namespace frk::test
