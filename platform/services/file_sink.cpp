/*
 * Writes a new file piece by piece and removes it unless finish() succeeds. create() opens it,
 * append() may run many times, and finish() closes it; a failed write or close, or destruction
 * before finishing, goes through abandon(). A negative fd_ means closed, and finished_ tells
 * success from failure.
 */
#include "platform/services/file_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/file_bytes.h"

namespace frk {

namespace {
std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}
}  // namespace

std::unique_ptr<FileSink> FileSink::create(const std::filesystem::path& file, std::string* error, WriteFault fault) {
  // O_EXCL makes an existing name fail, so abandon() later unlinks only a file created here.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    fail(error, errnoText(errno == EEXIST ? "already exists" : "cannot create"));
    return nullptr;
  }
  return std::unique_ptr<FileSink>(new FileSink(file, fd, std::move(fault)));
}

FileSink::~FileSink() {
  if (!finished_) abandon();
}

bool FileSink::append(std::span<const std::uint8_t> bytes, std::string* error) {
  if (fd_ < 0) return fail(error, finished_ ? "already closed" : "an earlier write failed");
  if (!writeAllTo(fd_, path_, bytes, fault_)) {
    // Taken before abandon(), whose calls may change errno.
    const std::string why = errnoText("cannot write");
    abandon();
    return fail(error, why);
  }
  size_ += bytes.size();
  return true;
}

bool FileSink::finish(std::string* error) {
  if (fd_ < 0) return fail(error, finished_ ? "already closed" : "an earlier write failed");
  const int fd = fd_;
  // Cleared before close(), so that abandon() does not close the descriptor twice when close()
  // fails.
  fd_ = -1;
  if (::close(fd) != 0) {
    const std::string why = errnoText("cannot close");
    abandon();
    return fail(error, why);
  }
  finished_ = true;
  return true;
}

void FileSink::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // Once only: a later file of the same name is not this sink's.
  if (!path_.empty()) ::unlink(path_.c_str());
  path_.clear();
}

}  // namespace frk
