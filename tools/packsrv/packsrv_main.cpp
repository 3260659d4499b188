// frockora-packsrv: serves the pack archives of --root on 127.0.0.1 for the app's pack download.
//   frockora-packsrv --root DIR [--port PORT] [--fault MODE] [--log FILE] [--app-settings FILE]
// The first line on stdout is "listening on http://127.0.0.1:PORT"; then one line per request
// (method, path, status) goes to --log, or to stdout without it. --app-settings writes, before that
// first line, a settings file that points the app's pack downloads at this server. SIGINT or SIGTERM
// ends it at once, between two log lines.
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "tools/packsrv/pack_server.h"

namespace {

const char* kUsage =
    "usage: frockora-packsrv --root DIR [--port PORT] [--fault MODE] [--log FILE] [--app-settings FILE]\n"
    "  MODE: good (default), digest, truncated, 404, slow, counter-not-json, down\n";

int usage(const std::string& why) {
  std::cerr << "frockora-packsrv: " << why << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace frk::packsrv;
  ServerOptions options;
  std::string logFile, settingsFile;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (i + 1 >= argc) return usage("missing value after " + arg);
    const std::string value = argv[++i];
    if (arg == "--root") {
      options.root = value;
    } else if (arg == "--port") {
      char* end = nullptr;
      const long port = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end || port < 0 || port > 65535) return usage("bad port " + value);
      options.port = static_cast<int>(port);
    } else if (arg == "--fault") {
      const auto fault = parseFault(value);
      if (!fault) return usage("unknown fault mode " + value);
      options.fault = *fault;
    } else if (arg == "--log") {
      logFile = value;
    } else if (arg == "--app-settings") {
      settingsFile = value;
    } else {
      return usage("unknown option " + arg);
    }
  }
  if (options.root.empty()) return usage("--root is required");

  std::ofstream logOut;
  if (!logFile.empty()) {
    logOut.open(logFile, std::ios::app);
    if (!logOut) return usage("cannot write the log " + logFile);
  }
  std::mutex logMutex;
  options.log = [&](const std::string& line) {
    std::lock_guard lock(logMutex);
    std::ostream& out = logFile.empty() ? std::cout : logOut;
    out << line << std::endl;
  };

  // Signals are taken by one thread; every other thread has them blocked. Nothing is left to save, and
  // waiting for open keep-alive connections would only hold the caller up.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([signals, &logMutex] {
    int sig = 0;
    sigwait(&signals, &sig);
    std::lock_guard lock(logMutex);
    std::_Exit(0);
  }).detach();

  std::string error;
  auto ready = [&settingsFile](int port) {
    if (!settingsFile.empty()) {
      std::ofstream out(settingsFile, std::ios::trunc);
      out << appSettingsFor(port);
      if (!out.flush()) std::cerr << "frockora-packsrv: cannot write " << settingsFile << "\n";
    }
    std::cout << "listening on http://127.0.0.1:" << port << std::endl;
  };
  if (!serve(options, ready, error)) {
    std::cerr << "frockora-packsrv: " << error << "\n";
    return 1;
  }
  return 0;
}
