#include "platform/services/zip_reader.h"

#include <sys/stat.h>
#include <zip.h>

#include "platform/loop/trace.h"

namespace frk {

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

std::string errorText(zip_error_t& err) {
  std::string s = zip_error_strerror(&err);
  zip_error_fini(&err);
  return s;
}

template <class T>
T failWith(std::string* error, const std::string& line, T none) {
  trace("zip: " + line);
  if (error) *error = line;
  return none;
}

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
      const mode_t mode = attributes >> 16;
      e.symlink = S_ISLNK(mode);
      e.directory = S_ISDIR(mode);
    } else if (opsys == ZIP_OPSYS_DOS) {
      e.directory = (attributes & 0x10) != 0;
    }
  }
  if (!e.name.empty() && e.name.back() == '/') e.directory = true;
  return e;
}

}  // namespace

ZipReader::ZipReader(std::unique_ptr<Archive> archive, std::string what)
    : archive_(std::move(archive)), what_(std::move(what)) {
  const zip_int64_t n = zip_get_num_entries(archive_->za, 0);
  entries_.reserve(n > 0 ? std::size_t(n) : 0);
  for (zip_int64_t i = 0; i < n; ++i) entries_.push_back(describe(archive_->za, zip_uint64_t(i)));
}

ZipReader::~ZipReader() = default;

std::unique_ptr<ZipReader> ZipReader::openFile(const std::filesystem::path& file, std::string* error) {
  const std::string what = file.string();
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0)
    return failWith<std::unique_ptr<ZipReader>>(error, what + ": an empty file is not a zip archive", nullptr);
  int code = 0;
  auto archive = std::make_unique<Archive>();
  archive->za = zip_open(what.c_str(), kOpenFlags, &code);
  if (!archive->za) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    return failWith<std::unique_ptr<ZipReader>>(error, what + ": " + errorText(err), nullptr);
  }
  return std::unique_ptr<ZipReader>(new ZipReader(std::move(archive), what));
}

std::unique_ptr<ZipReader> ZipReader::openBytes(std::vector<std::uint8_t> bytes, std::string* error) {
  const std::string what = "archive of " + std::to_string(bytes.size()) + " bytes";
  if (bytes.empty()) return failWith<std::unique_ptr<ZipReader>>(error, what + ": not a zip archive", nullptr);
  auto archive = std::make_unique<Archive>();
  archive->bytes = std::move(bytes);
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &err);
  if (src) archive->za = zip_open_from_source(src, kOpenFlags, &err);
  if (!archive->za) {
    if (src) zip_source_free(src);
    return failWith<std::unique_ptr<ZipReader>>(error, what + ": " + errorText(err), nullptr);
  }
  zip_error_fini(&err);
  return std::unique_ptr<ZipReader>(new ZipReader(std::move(archive), what));
}

std::optional<std::vector<std::uint8_t>> ZipReader::read(std::size_t index, std::uint64_t maxBytes,
                                                         std::string* error) {
  using Bytes = std::optional<std::vector<std::uint8_t>>;
  if (index >= entries_.size())
    return failWith<Bytes>(error, what_ + ": no entry " + std::to_string(index), std::nullopt);
  const ZipEntry& e = entries_[index];
  const std::string who = what_ + ": entry " + quotedForTrace(e.name);
  if (e.directory) return failWith<Bytes>(error, who + " is a folder", std::nullopt);
  if (e.symlink) return failWith<Bytes>(error, who + " is a symbolic link", std::nullopt);
  if (e.size > maxBytes)
    return failWith<Bytes>(error, who + " declares " + std::to_string(e.size) + " bytes, beyond the limit of " +
                                      std::to_string(maxBytes), std::nullopt);

  zip_file_t* f = zip_fopen_index(archive_->za, index, 0);
  if (!f) return failWith<Bytes>(error, who + ": " + zip_strerror(archive_->za), std::nullopt);
  std::vector<std::uint8_t> out(e.size);
  std::uint64_t got = 0;
  std::string why;
  while (got < e.size) {
    const zip_int64_t n = zip_fread(f, out.data() + got, e.size - got);
    if (n < 0) {
      why = zip_file_strerror(f);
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
    const zip_int64_t n = zip_fread(f, &extra, 1);
    if (n > 0) why = "holds more than the declared " + std::to_string(e.size) + " bytes";
    else if (n < 0) why = zip_file_strerror(f);
  }
  const int closed = zip_fclose(f);
  if (why.empty() && closed != 0) {
    zip_error_t err;
    zip_error_init_with_code(&err, closed);
    why = errorText(err);
  }
  if (!why.empty()) return failWith<Bytes>(error, who + ": " + why, std::nullopt);
  return out;
}

}  // namespace frk
