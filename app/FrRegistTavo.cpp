/*
 * Accepts an update-check request and discards every argument; the void casts only silence
 * unused-parameter warnings.
 */
#include "FrRegistTavo.h"

namespace korvalinjari {

void UpdateCheck(QWidget* owner, bool forced, int32_t folderKind, const TTextList* texts,
                 const std::string& programName, const std::string& version) {
  (void)owner, (void)forced, (void)folderKind, (void)texts, (void)programName, (void)version;
}

}  // namespace korvalinjari
