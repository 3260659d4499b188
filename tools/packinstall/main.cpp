// frk-packinstall --data-dir DIR ARCHIVE...: unpacks pack archives into the app storage of a data
// folder, as if the app had downloaded and installed them, for headless runs and trying the packs out.
#include <iostream>
#include <string>
#include <vector>

#include "tools/packinstall/pack_install.h"

int main(int argc, char** argv) {
  std::filesystem::path dataDir;
  std::vector<std::filesystem::path> archives;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data-dir" && i + 1 < argc) dataDir = argv[++i];
    else archives.emplace_back(arg);
  }
  if (dataDir.empty() || archives.empty()) {
    std::cerr << "usage: frk-packinstall --data-dir DIR ARCHIVE...\n";
    return 1;
  }
  for (const auto& archive : archives) {
    std::string why;
    if (!frk::packinstall::installArchive(archive, dataDir / "storage", why)) {
      std::cerr << "frk-packinstall: " << why << "\n";
      return 1;
    }
  }
  return 0;
}
