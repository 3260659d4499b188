/*
 * Gives the object writers their shared output and checks. Text goes to one JsonText, and a value
 * that cannot be stored throws through refuse, leaving that text unfinished.
 */
#include "platform/movie/write_pass.h"

#include <cmath>
#include <cstdio>

#include "platform/movie/movie_format.h"

namespace frk::movie_write {

namespace mf = movie_format;

void refuse(std::string message) { throw Unwritable{std::move(message)}; }

std::string place(const std::string& where, std::string_view key) {
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}

double finite(double v, const std::string& where) {
  if (!std::isfinite(v)) refuse(where + ": not a finite number");
  return v;
}

std::string colorText(std::uint32_t argb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%08X", static_cast<unsigned>(argb));
  return buf;
}

void WritePass::number(const std::string& where, std::string_view key, double v, double def, NumberPrecision p) {
  finite(v, place(where, key));
  // The rounded value is compared, so a value that only rounds to the default is left out too.
  if (movieNumber(v, p) != def) out_.key(key).number(movieNumberText(v, p));
}

void WritePass::countNode(const std::string& where) {
  // The count is raised first, so exactly kMaxNodes nodes pass.
  if (++nodes_ > mf::kMaxNodes) refuse(where + ": more than " + std::to_string(mf::kMaxNodes) + " display nodes");
}

}  // namespace frk::movie_write
