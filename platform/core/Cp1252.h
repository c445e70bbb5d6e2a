// 8-bit Windows code pages to and from UTF-8. Strings in memory are UTF-8; database records,
// language files and the like keep 8-bit text in a Windows code page.
#pragma once

#include <string>
#include <string_view>

namespace korvalinjari {

// Windows-1252, with the 0x80-0x9F block. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 control characters of the same value.
std::string Cp1252ToUtf8(std::string_view bytes);
// A character outside the code page (or invalid UTF-8) becomes "?" and clears *lossless.
std::string Utf8ToCp1252(std::string_view utf8, bool* lossless = nullptr);

// The same for the code pages of the language files: 1250, 1251 and 1252.
// An unknown code page is treated as 1252.
std::string CodePageToUtf8(std::string_view bytes, int codePage);
std::string Utf8ToCodePage(std::string_view utf8, int codePage, bool* lossless = nullptr);

// ISO-8859-1, the character set of the design files.
std::string Latin1ToUtf8(std::string_view bytes);
std::string Utf8ToLatin1(std::string_view utf8, bool* lossless = nullptr);
// For the text of an XML document in such a code page: a character the code page lacks is
// written as a character reference "&#N;" (N its decimal code point) instead of "?", so that
// nothing is lost. Malformed UTF-8 still gives "?". Only for text where markup may stand
// (attribute values, character data).
std::string Utf8ToLatin1Markup(std::string_view utf8);
std::string Utf8ToCodePageMarkup(std::string_view utf8, int codePage);

// UTF-16 code units of a UTF-8 text; a malformed byte becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

bool IsValidUtf8(std::string_view text);
// Number of characters (code points) of valid UTF-8.
std::size_t Utf8Length(std::string_view text);
// The first `count` characters of a UTF-8 text, never cutting a character in two.
std::string Utf8Left(std::string_view text, std::size_t count);

}  // namespace korvalinjari
