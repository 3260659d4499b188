/*
 * Turns a MovieFile into JSON text and, on request, into a file on disk. DocumentWriter writes the
 * top level, the symbols and then the root into one shared pass, handing each tree to the node
 * writer; a refusal unwinds as an exception. serializeMovie() turns that into an error string, and
 * parses finished text with the reader before returning it. writeMovieFile() touches the disk only
 * after that has succeeded.
 */
#include "platform/movie/movie_writer.h"

#include <filesystem>
#include <span>

#include <nlohmann/json.hpp>

#include "platform/movie/movie_fields.h"
#include "platform/movie/movie_format.h"
#include "platform/movie/movie_reader.h"
#include "platform/movie/write_nodes.h"
#include "platform/movie/write_paints.h"
#include "platform/movie/write_pass.h"
#include "platform/movie/write_text.h"
#include "platform/movie/write_timelines.h"
#include "platform/services/file_bytes.h"

namespace frk {

namespace {

namespace mf = movie_format;
namespace fd = movie_fields;
using namespace movie_write;
using P = NumberPrecision;

// The top level and the symbol library are written here, each node by the writer of its kind. Members
// go out in the documented order with "type" first, which reads better in a diff; a number field whose
// rounded value is its default is left out.
class DocumentWriter {
 public:
  DocumentWriter() : timelines_(pass_), paints_(pass_), text_(pass_), nodes_(pass_, timelines_, paints_, text_) {}

  std::string movie(const MovieFile& m) {
    if (!m.root) refuse("root: the movie has no root clip");
    // The class may be named on the movie, on the root clip or on both; with both, they must
    // match. An empty movie name and a root named "Main" write "Main" at the top level, while
    // "Main" and "Menu" are refused.
    std::string documentClass = m.className;
    if (!m.root->className().empty()) {
      if (!documentClass.empty() && documentClass != m.root->className())
        refuse("root: its class name \"" + m.root->className() + "\" differs from the document class \"" +
               documentClass + "\"");
      documentClass = m.root->className();
    }
    JsonText& out = pass_.out();
    out.beginObject();
    out.key(fd::kFormat).string(mf::kFormatTag);
    out.key(fd::kVersion).integer(kMovieFormatVersion);
    if (!documentClass.empty()) out.key(fd::kClassName).string(documentClass);
    if (!m.key.empty()) out.key(fd::kKey).string(m.key);
    // Zero is the default passed for both sizes, so a movie of width 0 has no width field. The
    // frame rate works the same way with 60.
    pass_.number("", fd::kWidth, m.width, 0, P::Coordinate);
    pass_.number("", fd::kHeight, m.height, 0, P::Coordinate);
    pass_.number("", fd::kFrameRate, m.frameRate, 60, P::Exact);
    if (!m.symbols.empty()) {
      out.key(fd::kSymbols).beginArray();
      std::size_t i = 0;
      // The map iterates in name order, so symbol positions in the file and in error paths such as
      // symbols[0] follow the names, not the order of insertion.
      for (const auto& [name, node] : m.symbols) {
        const std::string where = "symbols[" + std::to_string(i++) + "]";
        if (!node) refuse(where + ": symbol \"" + name + "\" has no display tree");
        out.beginObject();
        out.key(fd::kName).string(name);
        out.key(fd::kNode);
        nodes_.node(*node, where + ".node", 1, false);
        out.endObject();
      }
      out.endArray();
    }
    out.key(fd::kRoot);
    nodes_.node(*m.root, std::string(fd::kRoot), 1, true);
    out.endObject();
    return pass_.take();
  }

 private:
  // Members are constructed in the order declared, and the constructor passes earlier ones to
  // later ones, so pass_ has to stay first and nodes_ last.
  WritePass pass_;
  TimelineWriter timelines_;
  PaintWriter paints_;
  TextWriter text_;
  NodeWriter nodes_;
};

// Only tools and tests write movies, and each reports the error it is handed.
bool failWith(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

}  // namespace

std::string serializeMovie(const MovieFile& movie, std::string* error) {
  std::string text;
  try {
    text = DocumentWriter().movie(movie);
    text += '\n';
  } catch (const Unwritable& e) {
    failWith(error, e.message);
    return {};
  } catch (const nlohmann::json::exception& e) {
    // Names and text must be UTF-8; dump() refuses anything else.
    failWith(error, std::string("a string is not valid UTF-8 (") + e.what() + ")");
    return {};
  } catch (const std::bad_alloc&) {
    failWith(error, "out of memory");
    return {};
  }
  if (text.size() > mf::kMaxFileBytes) {
    failWith(error, "the movie is " + std::to_string(text.size()) + " bytes, over the 64 MiB limit");
    return {};
  }
  const ParseResult check = parseMovie(text);
  if (!check.description) {
    failWith(error, "the movie would not read back: " + check.error);
    return {};
  }
  if (error) error->clear();
  return text;
}

bool writeMovieFile(const std::string& path, const MovieFile& movie, std::string* error) {
  std::string why;
  const std::string text = serializeMovie(movie, &why);
  // Empty text can only mean failure here, since a successful result ends in a newline at least.
  if (text.empty()) return failWith(error, path + ": " + why);
  const std::filesystem::path target(path);
  std::error_code ec;
  // A bare file name such as "a.fmv" has no parent, so there is no folder to make.
  if (target.has_parent_path()) {
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) return failWith(error, path + ": cannot make its folder: " + ec.message());
  }
  if (!writeFileAtomic(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), &why))
    return failWith(error, path + ": " + why);
  if (error) error->clear();
  return true;
}

}  // namespace frk
