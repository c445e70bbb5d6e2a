// The update check's page parser: the input is the maker's product page as the server sent it.
// A page that is no valid UTF-8 text is refused with EConvertError; any other page gives an
// answer, and a page without a hidden paragraph lists no new version.
#include <string>
#include <string_view>

#include "Cp1252.h"
#include "Exceptions.h"
#include "FrRegistTavoRules.h"
#include "FuzzTargets.h"

namespace korvalinjari::fuzz {

void FuzzUpdatePage(const uint8_t* data, std::size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const bool valid = IsValidUtf8(page);
  bool refused = false;
  bool listed = false;
  try {
    listed = PageListsNewVersion(page, "Korvalinjari", "1.0.0");
  } catch (const EConvertError&) {
    refused = true;
  }
  FuzzCheck(valid || refused, "update page: a page that is not UTF-8 was read");
  FuzzCheck(!valid || !refused || page.find("<p hidden>") != std::string_view::npos,
            "update page: a valid page without entries was refused");
  FuzzCheck(!listed || page.find("<p hidden>") != std::string_view::npos,
            "update page: a page without entries lists a new version");
}

}  // namespace korvalinjari::fuzz
