/*
 * Reads whole files under a size cap and writes them, cleaning up after a failure. Both ways of
 * writing end in writeAllTo(), where a chosen fault can cut a write short: writeFileAtomic() calls
 * it on a temporary file, writeFileNew() reaches it through a FileSink. The atomic way keeps a
 * fixed order: write, flush, close, put the name in place, flush the folder.
 * removeUnfinishedWrites() finds leftover temporary files by the name pattern used here.
 */
#include "platform/services/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/file_sink.h"

namespace frk {

namespace {

bool fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Closes a descriptor on every path out of a function.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  // Gives up ownership before the caller closes, so the destructor cannot close the same number
  // again after it has been reused.
  int release() {
    const int f = fd;
    fd = -1;
    return f;
  }
};

// write() may take fewer bytes than asked: if it takes 60 of 100, p moves on by 60 and the loop
// goes round for the other 40.
bool writeAll(int fd, const std::uint8_t* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= std::size_t(w);
  }
  return true;
}

// Makes the rename itself durable; a failure here does not undo the write, so it is not reported.
void syncFolder(const std::filesystem::path& dir) {
  Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd >= 0) ::fsync(d.fd);
}

}  // namespace

bool writeAllTo(int fd, const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                const WriteFault& fault) {
  if (fault && fault(file)) {
    writeAll(fd, bytes.data(), bytes.size() / 2);
    // Set after the half write, which may change errno itself; callers build their message from
    // it.
    errno = ENOSPC;
    return false;
  }
  return writeAll(fd, bytes.data(), bytes.size());
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file, std::size_t maxBytes,
                                                       std::string* error, ReadFailure* failure) {
  // Preset for the early returns; only the two size checks change it. It keeps this value on
  // success too, so read it only after a nullopt.
  if (failure) *failure = ReadFailure::Unreadable;
  // Without blocking, so that a FIFO with no writer cannot hold the caller: it is refused just below.
  Fd f{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (f.fd < 0) {
    fail(error, errnoText("cannot open"));
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) {
    fail(error, errnoText("cannot inspect"));
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    fail(error, S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file");
    return std::nullopt;
  }
  if (std::uint64_t(st.st_size) > maxBytes) {
    if (failure) *failure = ReadFailure::TooLarge;
    fail(error, "larger than " + std::to_string(maxBytes) + " bytes");
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  std::uint8_t buf[1 << 16];
  for (;;) {
    const ssize_t r = ::read(f.fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      fail(error, errnoText("cannot read"));
      return std::nullopt;
    }
    if (r == 0) break;
    // The file can grow after fstat(), so the cap is checked again before each chunk is kept.
    if (out.size() + std::size_t(r) > maxBytes) {
      if (failure) *failure = ReadFailure::TooLarge;
      fail(error, "larger than " + std::to_string(maxBytes) + " bytes");
      return std::nullopt;
    }
    out.insert(out.end(), buf, buf + r);
  }
  return out;
}

bool writeFileAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error,
                     Replace replace, const WriteFault& fault) {
  const std::filesystem::path dir = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  if (!file.has_filename()) return fail(error, "no file name");
  // Hidden and clearly temporary, so a listing that skips dot files never shows a half-written file.
  std::string tmpl = (dir / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
  Fd f{::mkostemp(tmpl.data(), O_CLOEXEC)};
  if (f.fd < 0) return fail(error, errnoText("cannot create a temporary file"));
  const std::filesystem::path tmp = tmpl;
  // The argument is evaluated before the body runs, so errnoText() reads errno before close() and
  // unlink() can change it.
  auto abandon = [&](std::string why) {
    ::close(f.release());
    ::unlink(tmp.c_str());
    return fail(error, std::move(why));
  };

  if (!writeAllTo(f.fd, file, bytes, fault)) return abandon(errnoText("cannot write"));
  // mkstemp makes 0600; stored files are ordinary user files.
  ::fchmod(f.fd, 0644);
  // The content must reach the disk before the name points to it, or a crash could leave the
  // target name on incomplete data.
  if (::fsync(f.fd) != 0) return abandon(errnoText("cannot flush"));
  if (::close(f.release()) != 0) {
    ::unlink(tmp.c_str());
    return fail(error, errnoText("cannot close"));
  }

  if (replace == Replace::Never) {
    // link() refuses an existing name, where rename() would silently replace it.
    const int r = ::link(tmp.c_str(), file.c_str());
    // unlink() may overwrite errno, which the message below still needs.
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    if (r != 0) return fail(error, errno == EEXIST ? std::string("already exists") : errnoText("cannot link"));
  } else if (::rename(tmp.c_str(), file.c_str()) != 0) {
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return fail(error, errnoText("cannot replace"));
  }
  syncFolder(dir);
  return true;
}

bool writeFileNew(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error,
                  const WriteFault& fault) {
  // A sink written in one piece: it removes the file itself when the write or the close fails.
  const auto sink = FileSink::create(file, error, fault);
  // Stops at the first failure: without a sink nothing is appended, and a failed append skips
  // finish().
  return sink && sink->append(bytes, error) && sink->finish(error);
}

bool syncFile(const std::filesystem::path& path, std::string* error) {
  // Reading access is enough for fsync(), and a folder cannot be opened for writing.
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) return fail(error, errnoText("cannot open"));
  if (::fsync(f.fd) != 0) return fail(error, errnoText("cannot flush"));
  return true;
}

bool isUnfinishedWrite(std::string_view name) {
  constexpr std::string_view kMark = ".tmp-";
  constexpr std::size_t kUnique = 6;  // mkostemp's XXXXXX
  // The shortest match has 1 + 1 + 5 + 6 = 13 characters: in ".a.tmp-Ab12Cd" the mark is looked
  // for at 13 - 6 - 5 = 2.
  if (name.size() < 1 + 1 + kMark.size() + kUnique || name.front() != '.') return false;
  return name.substr(name.size() - kUnique - kMark.size(), kMark.size()) == kMark;
}

RemovedFiles removeUnfinishedWrites(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  RemovedFiles removed;
  std::error_code ec;
  // Paths are collected first and removed afterwards, so the folders do not change under the
  // iterator.
  std::vector<fs::path> found;
  for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (isUnfinishedWrite(it->path().filename().string()) && it->symlink_status(ec).type() == fs::file_type::regular)
      found.push_back(it->path());
  }
  for (const fs::path& p : found) {
    const std::uintmax_t size = fs::file_size(p, ec);
    if (fs::remove(p, ec)) {
      ++removed.files;
      // file_size() returns -1 cast to unsigned on an error; that file counts as removed with 0
      // bytes.
      removed.bytes += size == static_cast<std::uintmax_t>(-1) ? 0 : size;
    }
  }
  return removed;
}

}  // namespace frk
