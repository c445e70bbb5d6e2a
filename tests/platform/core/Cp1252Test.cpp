/*
 * Checks conversion between UTF-8 and single-byte code pages in both directions, then the UTF-8
 * helpers for validity, length, cutting and UTF-16. Text that a code page can hold must come back
 * byte for byte. What it cannot hold becomes a question mark and clears the lossless flag, or a
 * numeric reference in the markup variants. Malformed UTF-8 is handled one byte at a time, and the
 * tests hold the helpers to that same rule.
 */
#include "Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace korvalinjari {
namespace {

// The counter is an int because an 8-bit one could not reach 256 and the loop would not end. The
// result starts with a zero byte, so it must stay a std::string: as a C string it would look
// empty.
std::string AllBytes() {
  std::string s;
  for (int b = 0; b < 256; ++b)
    s += static_cast<char>(b);
  return s;
}

TEST(Cp1252, EveryByteOfEveryCodePageRoundTrips) {
  for (const int cp : {1250, 1251, 1252}) {
    SCOPED_TRACE(cp);
    const std::string utf8 = CodePageToUtf8(AllBytes(), cp);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8Length(utf8), 256u);
    // Starts at the opposite of the expected result, so the check fails if the conversion leaves
    // the flag unset.
    bool lossless = false;
    EXPECT_EQ(Utf8ToCodePage(utf8, cp, &lossless), AllBytes());
    EXPECT_TRUE(lossless);
  }
  const std::string utf8 = Cp1252ToUtf8(AllBytes());
  EXPECT_EQ(utf8, CodePageToUtf8(AllBytes(), 1252));
  EXPECT_EQ(Utf8ToCp1252(utf8), AllBytes());
  EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(AllBytes())), AllBytes());
  // An unknown code page is 1252.
  EXPECT_EQ(CodePageToUtf8(AllBytes(), 437), utf8);
}

TEST(Cp1252, KnownCharactersOfEachCodePage) {
  struct Case {
    int CodePage;
    const char* Bytes;
    const char* Utf8;
  };
  // The same byte differs by page: 0xE8 is č in 1250 but и in 1251, and the euro sign is 0x80 in
  // 1250 and 1252 but 0x88 in 1251. The five bytes without a character in 1252 map to the control
  // codes of the same number, which keeps the round trip complete.
  const Case cases[] = {
      {1252, "\xE4\xF6\xD8", "äöØ"},
      {1252, "\x80\x96\x85\x8A\x9F", "€–…ŠŸ"},
      {1252, "\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
      {1250, "\xB3\x9C\x9E\xA3\xE8\xF8", "łśžŁčř"},
      {1250, "\x80\xF5", "€ő"},
      {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
      {1251, "\xA8\xB8\x88\xB9", "Ёё€№"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Utf8);
    EXPECT_EQ(CodePageToUtf8(c.Bytes, c.CodePage), c.Utf8);
    bool lossless = false;
    EXPECT_EQ(Utf8ToCodePage(c.Utf8, c.CodePage, &lossless), c.Bytes);
    EXPECT_TRUE(lossless);
  }
  EXPECT_EQ(Latin1ToUtf8("\x80\xE4"), "\u0080ä");  // no euro sign in ISO-8859-1
}

TEST(Cp1252, CharacterOutsideTheCodePageBecomesAQuestionMark) {
  struct Case {
    int CodePage;
    const char* Utf8;
    const char* Bytes;
  };
  // The literal is split after \xF3 because the d that follows is a hex digit and would be read as
  // part of the escape.
  const Case cases[] = {
      {1252, "Łódź",
       "?\xF3"
       "d?"},
      {1252, "Привет", "??????"},
      {1252, "a\u0080b", "a?b"},  // a C1 control that 1252 maps to the euro sign
      {1250, "Øre", "?re"},
      {1251, "Ää", "??"},
      {1252, "😀", "?"},  // one character outside the BMP, one question mark
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Utf8);
    bool lossless = true;
    EXPECT_EQ(Utf8ToCodePage(c.Utf8, c.CodePage, &lossless), c.Bytes);
    EXPECT_FALSE(lossless);
  }
  bool lossless = true;
  EXPECT_EQ(Utf8ToLatin1("5 €", &lossless), "5 ?");
  EXPECT_FALSE(lossless);
  EXPECT_EQ(Utf8ToCp1252("ok", nullptr), "ok");
}

TEST(Cp1252, MarkupKeepsCharactersOutsideTheCodePageAsCharacterReferences) {
  // References are decimal code points: Ł is U+0141, hence 321. The ó exists in Latin-1 and stays
  // the single byte 0xF3.
  EXPECT_EQ(Utf8ToLatin1Markup("Łódź 5 € ä"),
            "&#321;\xF3"
            "d&#378; 5 &#8364; \xE4");
  EXPECT_EQ(Utf8ToLatin1Markup("😀"), "&#128512;");
  // Windows-1252 has the euro sign and the curly quotes, but not the Polish letters.
  EXPECT_EQ(Utf8ToCodePageMarkup("€ “Łódź”", 1252),
            "\x80 \x93&#321;\xF3"
            "d&#378;\x94");
  EXPECT_EQ(Latin1ToUtf8(Utf8ToLatin1Markup("plain ÅÄÖ")), "plain ÅÄÖ");
}

TEST(Cp1252, InvalidUtf8IsRejectedAndEachBadByteBecomesAQuestionMark) {
  const char* invalid[] = {
      "\xC3",              // truncated
      "\x80",              // lone continuation byte
      "\xC0\xAF",          // overlong "/"
      "\xE0\x80\xAF",      // overlong
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "\xFF",
  };
  for (const char* s : invalid) {
    SCOPED_TRACE(testing::PrintToString(std::string(s)));
    EXPECT_FALSE(IsValidUtf8(s));
    bool lossless = true;
    const std::string out = Utf8ToCp1252(s, &lossless);
    EXPECT_FALSE(lossless);
    EXPECT_EQ(out, std::string(std::string(s).size(), '?'));
  }
  bool lossless = true;
  // 0xC3 announces a second byte, but b is not a continuation byte. Only 0xC3 is replaced, and
  // decoding resumes at b.
  EXPECT_EQ(Utf8ToCp1252("a\xC3"
                         "b\xC3\xA4",
                         &lossless),
            "a?b\xE4");
  EXPECT_FALSE(lossless);
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_TRUE(IsValidUtf8("\xF4\x8F\xBF\xBF"));  // U+10FFFF
}

TEST(Cp1252, LengthAndLeftCountCharactersNotBytes) {
  const std::string s = "Pää€😀x";
  // P, ä, ä, €, 😀 and x are 6 characters in 1 + 2 + 2 + 3 + 4 + 1 = 13 bytes.
  EXPECT_EQ(Utf8Length(s), 6u);
  EXPECT_EQ(Utf8Left(s, 0), "");
  EXPECT_EQ(Utf8Left(s, 2), "Pä");
  EXPECT_EQ(Utf8Left(s, 4), "Pää€");
  EXPECT_EQ(Utf8Left(s, 5), "Pää€😀");
  EXPECT_EQ(Utf8Left(s, 100), s);
  // A malformed byte counts as one character and is never joined to its neighbours.
  EXPECT_EQ(Utf8Length("a\xC3"
                       "b"),
            3u);
  EXPECT_EQ(Utf8Left("a\xC3"
                     "b",
                     2),
            "a\xC3");
}

TEST(Cp1252, Utf16KeepsEveryCharacterAndReplacesMalformedBytes) {
  EXPECT_EQ(Utf8ToUtf16("Pä€σ😀"), u"P\u00E4\u20AC\u03C3\U0001F600");
  // 0x1F600 - 0x10000 = 0xF600; its upper ten bits, 0x3D, are added to 0xD800 and its lower ten,
  // 0x200, to 0xDC00.
  EXPECT_EQ(Utf8ToUtf16("😀"), std::u16string({0xD83D, 0xDE00}));  // a surrogate pair
  EXPECT_EQ(Utf8ToUtf16("a\xC3"
                        "b\xED\xA0\x80"),
            u"a\uFFFDb\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(Utf8ToUtf16(""), u"");
}

}  // namespace
}  // namespace korvalinjari
