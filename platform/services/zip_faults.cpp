/*
 * Turns a libzip error code into a plain statement about an archive or one of its entries. Codes
 * that can concern either begin with a subject picked from `entry`; the others have fixed wording,
 * and a code without a case falls back on libzip's own text.
 */
#include "platform/services/zip_faults.h"

#include <cstring>

namespace frk {

std::string zipFault(const zip_error_t& err, bool entry) {
  // With `entry` set, ZIP_ER_CRC gives "it does not match its checksum", which reads on after a
  // caller's "entry ...: ".
  const char* self = entry ? "it" : "the archive";
  switch (zip_error_code_zip(&err)) {
    case ZIP_ER_NOZIP: return "not a zip archive: it has no end record that leads to a directory of its entries";
    case ZIP_ER_INCONS:
      return std::string(self) +
             " contradicts itself: its headers, sizes or places disagree between the directory "
             "and the entries";
    case ZIP_ER_EXISTS: return "two of its entries have the same name";
    case ZIP_ER_NOENT: return "an entry's size is marked as held in a ZIP64 field that the entry does not have";
    case ZIP_ER_MULTIDISK: return "the archive is split over several disks";
    case ZIP_ER_MEMORY: return std::string(self) + " declares more than can be held in memory";
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_EOF: return std::string(self) + " ends before all that it declares (cut short or damaged)";
    case ZIP_ER_OPEN: {
      // A system code of 0 adds nothing, so the text then ends without a colon.
      const int sys = zip_error_code_system(&err);
      return "the file cannot be opened" + (sys ? ": " + std::string(std::strerror(sys)) : std::string());
    }
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: return std::string(self) + " is encrypted";
    case ZIP_ER_COMPNOTSUPP: return std::string(self) + " is compressed by a method that cannot be read";
    case ZIP_ER_CRC: return std::string(self) + " does not match its checksum";
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA: return std::string(self) + " has damaged compressed bytes";
    default: {
      // zip_error_strerror stores the text it builds in the error it is given, and `err` is const,
      // so a copy is used. The text must be in `s` before zip_error_fini frees it.
      zip_error_t copy;
      zip_error_init_with_code(&copy, zip_error_code_zip(&err));
      std::string s = std::string(self) + " cannot be read (libzip: " + zip_error_strerror(&copy) + ")";
      zip_error_fini(&copy);
      return s;
    }
  }
}

}  // namespace frk
