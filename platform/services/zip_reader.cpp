/*
 * Opens an archive through libzip, lists its entries once in the constructor, then reads single
 * entries on demand. Opening takes two passes: libzip checks and lists the archive, then its
 * directory is read again to recover name bytes that libzip changes. The list keeps libzip's
 * order, so an index into it is also the index libzip is asked for. Failures after an archive or
 * entry is opened release it and go through one helper that logs the reason and hands it to the
 * caller.
 */
#include "platform/services/zip_reader.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <fstream>

#include "platform/loop/trace.h"
#include "platform/services/zip_faults.h"

namespace frk {

// Keeps the libzip handle together with the memory it may read from. The destructor body runs
// before the members go, so the handle is discarded while `bytes` still exists; zip_discard closes
// without writing anything.
struct ZipReader::Archive {
  std::vector<std::uint8_t> bytes;  // the source of an archive opened from memory
  zip_t* za = nullptr;
  ~Archive() {
    if (za) zip_discard(za);
  }
};

namespace {

// Consistency checks on open: the local headers must agree with the central directory.
constexpr int kOpenFlags = ZIP_RDONLY | ZIP_CHECKCONS;
constexpr const char* kUnlistedNames = "its entry names cannot be read from the archive as libzip listed them";

// Finishes with `err` as well as describing it, so the caller must not call zip_error_fini on it
// again.
std::string errorText(zip_error_t& err, bool entry = false) {
  std::string s = zipFault(err, entry);
  zip_error_fini(&err);
  return s;
}

// For calls such as zip_open and zip_fclose, which give back a bare code instead of an error
// object.
std::string errorText(int code, bool entry) {
  zip_error_t err;
  zip_error_init_with_code(&err, code);
  return errorText(err, entry);
}

// The error here belongs to the archive or entry handle it came from, so it is read but not
// finalised.
std::string entryErrorText(const zip_error_t* err) { return zipFault(*err, true); }

// `none` is the value returned on failure, nullptr or nullopt; callers name T because neither
// tells the compiler the full type. A null `error` leaves just the log line.
template <class T>
T failWith(Trace& trace, std::string* error, const std::string& line, T none) {
  trace("zip: " + line);
  if (error) *error = line;
  return none;
}

// Builds the listing of one entry. Whatever libzip cannot supply keeps its default: an empty name,
// size 0, no flags.
ZipEntry describe(zip_t* za, zip_uint64_t i) {
  ZipEntry e;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(za, i, 0, &st) == 0) {
    if (st.valid & ZIP_STAT_NAME) e.name = st.name;
    if (st.valid & ZIP_STAT_SIZE) e.size = st.size;
  }
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(za, i, 0, &opsys, &attributes) == 0) {
    if (opsys == ZIP_OPSYS_UNIX) {
      // The upper 16 bits hold the Unix mode: 0xA1FF0000 gives 0xA1FF, whose type bits are 0xA000,
      // a symbolic link.
      const mode_t mode = attributes >> 16;
      e.symlink = S_ISLNK(mode);
      e.directory = S_ISDIR(mode);
      // No file type at all is how many writers store a plain file.
      e.special = (mode & S_IFMT) != 0 && !S_ISREG(mode) && !e.symlink && !e.directory;
    } else if (opsys == ZIP_OPSYS_DOS) {
      e.directory = (attributes & 0x10) != 0;
    }
  }
  // A trailing slash makes a folder whatever the attributes said; it never clears a flag set
  // above.
  if (!e.name.empty() && e.name.back() == '/') e.directory = true;
  return e;
}

}  // namespace

ZipReader::ZipReader(std::unique_ptr<Archive> archive, std::string what, Trace& trace)
    : archive_(std::move(archive)), what_(std::move(what)), trace_(trace) {
  // A negative count reserves nothing and skips the loop, leaving an empty list.
  const zip_int64_t n = zip_get_num_entries(archive_->za, 0);
  entries_.reserve(n > 0 ? std::size_t(n) : 0);
  for (zip_int64_t i = 0; i < n; ++i) entries_.push_back(describe(archive_->za, zip_uint64_t(i)));
}

ZipReader::~ZipReader() = default;

bool ZipReader::keepStoredNames(std::uint64_t archiveSize, const ArchiveReadAt& readAt) {
  // libzip's own bytes of each name, a NUL byte turned into a space: the stored name must give the same,
  // unless a Unicode Path field gave the name.
  std::vector<std::string> listed;
  // These are copies taken by index, so listed[i], entries_[i] and later (*stored)[i] all speak of
  // the same entry.
  listed.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const char* raw = zip_get_name(archive_->za, i, ZIP_FL_ENC_RAW);
    listed.emplace_back(raw ? raw : "");
  }
  auto spaced = [](std::string name) {
    std::replace(name.begin(), name.end(), '\0', ' ');
    return name;
  };
  // The check picks the directory libzip used: the count and the names must match. With this
  // guaranteed, the loop below can index `stored` by entry.
  const auto stored = storedEntryNames(archiveSize, readAt, [&](const std::vector<StoredEntryName>& names) {
    if (names.size() != listed.size()) return false;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (!names[i].unicodePathField && spaced(names[i].name) != listed[i]) return false;
    return true;
  });
  if (!stored) return false;
  // The unsigned parameter keeps UTF-8 bytes from 0x80 up from turning negative and passing as
  // control bytes.
  const auto control = [](unsigned char c) { return c < 0x20 || c == 0x7F; };
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::string& name = (*stored)[i].name;
    // A stored "a", NUL, "b" becomes "a b" when spaced, equals the listed name and replaces it,
    // NUL included. When a Unicode Path field gave a different name the comparison fails and
    // libzip's name stays.
    if (std::any_of(name.begin(), name.end(), control) && spaced(name) == listed[i]) entries_[i].name = name;
  }
  return true;
}

// Missing and empty files are answered before libzip is asked, so they get their own wording. The
// names are then read through a second, separate stream on the same path.
std::unique_ptr<ZipReader> ZipReader::openFile(const std::filesystem::path& file, Trace& trace, std::string* error) {
  const std::string what = file.string();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec))
    return failWith<std::unique_ptr<ZipReader>>(trace, error, what + ": there is no such file", nullptr);
  if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0)
    return failWith<std::unique_ptr<ZipReader>>(trace, error, what + ": an empty file is not a zip archive", nullptr);
  int code = 0;
  auto archive = std::make_unique<Archive>();
  archive->za = zip_open(what.c_str(), kOpenFlags, &code);
  if (!archive->za)
    return failWith<std::unique_ptr<ZipReader>>(trace, error, what + ": " + errorText(code, false), nullptr);
  std::unique_ptr<ZipReader> reader(new ZipReader(std::move(archive), what, trace));
  std::ifstream in(file, std::ios::binary);
  // `ec` is set anew by this call, so the test below concerns this size alone; the stream is
  // needed only until keepStoredNames returns.
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || !in || !reader->keepStoredNames(size, archiveReadAt(in)))
    return failWith<std::unique_ptr<ZipReader>>(trace, error, what + ": " + kUnlistedNames, nullptr);
  return reader;
}

std::unique_ptr<ZipReader> ZipReader::openBytes(std::vector<std::uint8_t> bytes, Trace& trace, std::string* error) {
  const std::string what = "archive of " + std::to_string(bytes.size()) + " bytes";
  if (bytes.empty()) return failWith<std::unique_ptr<ZipReader>>(trace, error, what + ": not a zip archive", nullptr);
  auto archive = std::make_unique<Archive>();
  // The bytes move into the archive before libzip gets a pointer to them, because libzip reads
  // from that buffer for as long as the archive is open. The 0 passed below tells it not to free
  // them.
  archive->bytes = std::move(bytes);
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &err);
  if (src) archive->za = zip_open_from_source(src, kOpenFlags, &err);
  if (!archive->za) {
    // libzip takes over the source only when the open succeeds; after a failure it is still ours
    // to free.
    if (src) zip_source_free(src);
    return failWith<std::unique_ptr<ZipReader>>(trace, error, what + ": " + errorText(err), nullptr);
  }
  zip_error_fini(&err);
  // Taken before `archive` is moved from. The move passes on the pointer, not the Archive itself,
  // so the span stays valid.
  const std::span<const std::uint8_t> bytesRead = archive->bytes;
  std::unique_ptr<ZipReader> reader(new ZipReader(std::move(archive), what, trace));
  if (!reader->keepStoredNames(bytesRead.size(), archiveReadAt(bytesRead)))
    return failWith<std::unique_ptr<ZipReader>>(trace, error, what + ": " + kUnlistedNames, nullptr);
  return reader;
}

std::optional<std::vector<std::uint8_t>> ZipReader::read(std::size_t index, std::uint64_t maxBytes,
                                                         std::string* error) {
  using Bytes = std::optional<std::vector<std::uint8_t>>;
  if (index >= entries_.size())
    return failWith<Bytes>(trace_, error, what_ + ": no entry " + std::to_string(index), std::nullopt);
  const ZipEntry& e = entries_[index];
  const std::string who = what_ + ": entry " + quotedForTrace(e.name);
  if (e.directory) return failWith<Bytes>(trace_, error, who + " is a folder", std::nullopt);
  if (e.symlink) return failWith<Bytes>(trace_, error, who + " is a symbolic link", std::nullopt);
  if (e.name.find('\0') != std::string::npos)
    return failWith<Bytes>(trace_, error, who + " has a NUL byte in its name", std::nullopt);
  // Checked before the buffer of `e.size` bytes is allocated, so `maxBytes` also bounds the memory
  // used for the output.
  if (e.size > maxBytes)
    return failWith<Bytes>(
        trace_, error,
        who + " declares " + std::to_string(e.size) + " bytes, beyond the limit of " + std::to_string(maxBytes),
        std::nullopt);

  zip_file_t* f = zip_fopen_index(archive_->za, index, 0);
  if (!f) return failWith<Bytes>(trace_, error, who + ": " + entryErrorText(zip_get_error(archive_->za)), std::nullopt);
  std::vector<std::uint8_t> out(e.size);
  std::uint64_t got = 0;
  std::string why;
  // One zip_fread may return less than asked: for 100 bytes it could give 60, then be asked for
  // the other 40. A return of 0 before the end leaves `got` short, which is reported below.
  while (got < e.size) {
    const zip_int64_t n = zip_fread(f, out.data() + got, e.size - got);
    if (n < 0) {
      why = entryErrorText(zip_file_get_error(f));
      break;
    }
    if (n == 0) break;
    got += std::uint64_t(n);
  }
  if (why.empty() && got < e.size)
    why = "holds " + std::to_string(got) + " bytes, fewer than the declared " + std::to_string(e.size);
  if (why.empty()) {
    // The declared size must also be the end: a longer stream is a forged size.
    std::uint8_t extra = 0;
    // An entry of size 0 skips the loop above and is tested by this read alone. An error met at
    // the end of the stream also surfaces here.
    const zip_int64_t n = zip_fread(f, &extra, 1);
    if (n > 0) why = "holds more than the declared " + std::to_string(e.size) + " bytes";
    else if (n < 0) why = entryErrorText(zip_file_get_error(f));
  }
  // Closed on success and failure alike; its code counts only when no earlier reason was found.
  const int closed = zip_fclose(f);
  if (why.empty() && closed != 0) why = errorText(closed, true);
  if (!why.empty()) return failWith<Bytes>(trace_, error, who + ": " + why, std::nullopt);
  return out;
}

}  // namespace frk
