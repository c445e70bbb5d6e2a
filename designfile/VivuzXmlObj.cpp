#include "VivuzXmlObj.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "AtomicFile.h"
#include "Cp1252.h"
#include "KaytMuut.h"
#include "KnownFolders.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

// Everything a document holds is kept; attribute values keep their line breaks (no attribute
// whitespace conversion), and the layout between elements stays, also around the document
// element (parsed as a fragment, whose text at the top is checked afterwards).
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                                   pugi::parse_declaration | pugi::parse_doctype |
                                   pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata |
                                   pugi::parse_fragment;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsXmlBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsBlankText(const char* text) {
  for (; *text != 0; ++text)
    if (!IsXmlBlank(*text)) return false;
  return true;
}

// The encoding named by the declaration at the start of the text; empty without one.
std::string DeclaredEncoding(std::string_view text) {
  if (text.substr(0, 5) != "<?xml" || text.size() < 6 || !IsXmlBlank(text[5])) return {};
  const std::string_view declaration = text.substr(0, text.find("?>"));
  std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return {};
  at += 8;
  auto skipBlanks = [&] {
    while (at < declaration.size() && IsXmlBlank(declaration[at]))
      ++at;
  };
  skipBlanks();
  if (at >= declaration.size() || declaration[at] != '=') return {};
  ++at;
  skipBlanks();
  if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return {};
  const char quote = declaration[at++];
  const std::size_t end = declaration.find(quote, at);
  if (end == std::string_view::npos) return {};
  return std::string(declaration.substr(at, end - at));
}

bool IsLatin1Name(std::string_view name) {
  for (const char* alias : {"ISO-8859-1", "ISO8859-1", "ISO_8859-1", "LATIN1", "L1", "CP819",
                            "IBM819", "ISO-IR-100"})
    if (SameAsciiText(name, alias)) return true;
  return false;
}

bool IsWindows1252Name(std::string_view name) {
  return SameAsciiText(name, "windows-1252") || SameAsciiText(name, "cp1252") ||
         SameAsciiText(name, "x-cp1252");
}

// The document's text as UTF-8, with the encoding it was written in.
std::string DecodeDocument(std::string_view bytes, const std::string& fileName,
                           TXMLEncoding& encoding, bool& byteOrderMark) {
  byteOrderMark = bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom;
  if (byteOrderMark) bytes.remove_prefix(kUtf8Bom.size());
  const std::string name = byteOrderMark ? std::string("UTF-8") : DeclaredEncoding(bytes);
  if (name.empty() || SameAsciiText(name, "UTF-8") || SameAsciiText(name, "UTF8")) {
    encoding = TXMLEncoding::Utf8;
    if (!IsValidUtf8(bytes))
      throw EXMLDocError(fileName + " is not well-formed XML: its text is not valid UTF-8");
    return std::string(bytes);
  }
  if (IsLatin1Name(name)) {
    encoding = TXMLEncoding::Latin1;
    return Latin1ToUtf8(bytes);
  }
  if (IsWindows1252Name(name)) {
    encoding = TXMLEncoding::Windows1252;
    return Cp1252ToUtf8(bytes);
  }
  throw EXMLDocError(fileName + " declares the encoding \"" + name +
                     "\", which the program cannot read");
}

// The document holds one element at its top, beside the declaration (at the very start), the
// doctype (before the element), comments, processing instructions and white space. The parser
// passes over a few malformed ends without a word (a lone "<" after white space at the end, and
// everything after a NUL character), so the text itself must end with the ">" of its last
// node, and hold no NUL.
void CheckTopLevel(const pugi::xml_document& document, std::string_view text,
                   const std::string& fileName) {
  if (text.find('\0') != std::string_view::npos)
    throw EXMLDocError(fileName + " is not well-formed XML: a NUL character");
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  if (last != std::string_view::npos && text[last] != '>')
    throw EXMLDocError(fileName + " is not well-formed XML: text after the document element");
  int elements = 0;
  for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
    switch (node.type()) {
      case pugi::node_element:
        ++elements;
        break;
      case pugi::node_declaration:
        if (node != document.first_child())
          throw EXMLDocError(fileName + " is not well-formed XML: a declaration after the start");
        break;
      case pugi::node_doctype:
        if (elements > 0)
          throw EXMLDocError(fileName +
                             " is not well-formed XML: a document type after the document element");
        break;
      case pugi::node_pcdata:
      case pugi::node_cdata:
        if (!IsBlankText(node.value()))
          throw EXMLDocError(fileName + " is not well-formed XML: text outside the elements");
        break;
      default:
        break;
    }
  }
  if (elements != 1)
    throw EXMLDocError(fileName + " is not well-formed XML: " +
                       (elements == 0 ? "no document element" : "more than one document element"));
}

bool UsesCrLf(std::string_view text) {
  std::size_t crlf = 0, lf = 0;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos;
       at = text.find('\n', at + 1)) {
    if (at > 0 && text[at - 1] == '\r')
      ++crlf;
    else
      ++lf;
  }
  return crlf > 0 && crlf >= lf;
}

class TStringWriter : public pugi::xml_writer {
 public:
  explicit TStringWriter(std::string& text) : FText(text) {}
  void write(const void* data, size_t size) override {
    FText.append(static_cast<const char*>(data), size);
  }

 private:
  std::string& FText;
};

}  // namespace

// A pipe, a device or a file larger than MaxFileSize is refused without waiting on it.
std::string ReadDocumentFile(const std::string& fileName) {
  std::string bytes;
  const int err = ReadAllBytes(fileName, bytes, TSelvikMemberXMLDocument::MaxFileSize);
  if (err == EFBIG) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(fileName, ec);
    throw EDesignFileTooLarge(fileName + " is no design file: it is " +
                                  ReadErrorText(err, TSelvikMemberXMLDocument::MaxFileSize),
                              ec ? TSelvikMemberXMLDocument::MaxFileSize + 1 : size);
  }
  if (err == ENOTREGULAR)
    throw EXMLDocError(fileName + " is no design file: it is " +
                       ReadErrorText(err, TSelvikMemberXMLDocument::MaxFileSize));
  if (err != 0) throw EInOutError("Cannot read file " + fileName + ": " + std::strerror(err));
  return bytes;
}

int32_t XMLTextToInteger(const std::string& text) {
  int32_t value = 0;
  if (!TryTextToInt(text, value)) throw EConvertError("'" + text + "' is not a valid integer value");
  return value;
}

// ---- Element wrappers ---------------------------------------------------------------------

std::string TXMLElementWrapper::Text(const char* name) const {
  return FNode.attribute(name).value();
}

bool TXMLElementWrapper::EmptyAttribute(const char* name) const {
  const pugi::xml_attribute attribute = FNode.attribute(name);
  return attribute && attribute.value()[0] == '\0';
}

std::string TXMLElementWrapper::TextOr(const char* name, const std::string& defaultText) const {
  std::string text = Text(name);
  return text.empty() ? defaultText : text;
}

int32_t TXMLElementWrapper::Integer(const char* name) const {
  return XMLTextToInteger(Text(name));
}

int32_t TXMLElementWrapper::IntegerOr(const char* name, int32_t defaultValue) const {
  const std::string text = Text(name);
  return text.empty() ? defaultValue : XMLTextToInteger(text);
}

void TXMLElementWrapper::SetText(const char* name, const std::string& value) {
  pugi::xml_attribute attribute = FNode.attribute(name);
  if (!attribute) attribute = FNode.append_attribute(name);
  attribute.set_value(value.c_str());
}

void TXMLElementWrapper::SetInteger(const char* name, int32_t value) {
  SetText(name, std::to_string(value));
}

pugi::xml_node TXMLElementWrapper::Child(const char* name) const {
  return FDocument->ChildElement(FNode, name, FDocument->CreatesMissingNodes());
}

int32_t TXMLPileType::Profile_type() const {
  const std::string text = Text("profile_type");
  if (text.empty()) return 0;
  return SameAsciiText(text, "VylPile") ? PileSeriesVY : PileSeriesVX;
}

void TXMLPileType::SetProfile_type(int32_t series) {
  if (series == PileSeriesVX) SetText("profile_type", "VxlPile");
  if (series == PileSeriesVY) SetText("profile_type", "VylPile");
}

std::string TXMLUnitcostsType::Price(const char* name, int32_t kind) const {
  return TextOr(name, FloatToFixedText(0, DesignModel.DefaultUnitPriceSet[kind][FOwner]));
}

std::string TXMLUnitcostsType::Pilematerial() const {
  return Price("pilematerial", UnitPricePileMaterial);
}
std::string TXMLUnitcostsType::Sheetmaterial() const {
  return Price("sheetmaterial", UnitPriceSheetMaterial);
}
std::string TXMLUnitcostsType::Lockmaterial() const {
  return Price("lockmaterial", UnitPriceLockMaterial);
}
std::string TXMLUnitcostsType::Pilecoating() const {
  return Price("pilecoating", UnitPricePileCoating);
}
std::string TXMLUnitcostsType::Sheetcoating() const {
  return Price("sheetcoating", UnitPriceSheetCoating);
}

// ---- The document -------------------------------------------------------------------------

TSelvikMemberXMLDocument::TSelvikMemberXMLDocument() = default;

TXMLSelvikMemberXMLType TSelvikMemberXMLDocument::DocumentElement() {
  return TXMLSelvikMemberXMLType(this, FDocument.document_element());
}

pugi::xml_node TSelvikMemberXMLDocument::ChildElement(pugi::xml_node parent, const char* name,
                                                      bool create) {
  pugi::xml_node child = parent.child(name);
  if (child || !create || parent.type() != pugi::node_element) return child;
  // One step of two blanks per level: the new element on a line of its own, the parent's
  // closing tag after it on a line of its own.
  std::size_t depth = 0;
  for (pugi::xml_node n = parent; n.type() == pugi::node_element; n = n.parent())
    ++depth;
  const std::string inner = "\n" + std::string(2 * depth, ' ');
  const std::string outer = "\n" + std::string(2 * (depth - 1), ' ');
  pugi::xml_node last = parent.last_child();
  if (last.type() == pugi::node_pcdata && IsBlankText(last.value())) {
    // The blanks before the closing tag stay where they are.
    parent.insert_child_before(pugi::node_pcdata, last).set_value(inner.c_str());
    return parent.insert_child_before(name, last);
  }
  parent.append_child(pugi::node_pcdata).set_value(inner.c_str());
  child = parent.append_child(name);
  parent.append_child(pugi::node_pcdata).set_value(outer.c_str());
  return child;
}

std::string TSelvikMemberXMLDocument::SaveToText() const {
  std::string text;
  TStringWriter writer(text);
  for (pugi::xml_node node = FDocument.first_child(); node; node = node.next_sibling())
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  if (FCrLf) {
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (char c : text) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    text.swap(crlf);
  }
  switch (FEncoding) {
    case TXMLEncoding::Latin1:
      return Utf8ToLatin1Markup(text);
    case TXMLEncoding::Windows1252:
      return Utf8ToCodePageMarkup(text, 1252);
    case TXMLEncoding::Utf8:
      break;
  }
  return FByteOrderMark ? std::string(kUtf8Bom) + text : text;
}

std::string TSelvikMemberXMLDocument::Save() const {
  std::string bytes = SaveToText();
  // What the reader would refuse is not written: the old file stays as it is.
  if (bytes.size() > MaxFileSize)
    throw EDesignFileTooLarge(FFileName + " was not saved: the design would take " +
                                  std::to_string(bytes.size()) + " bytes, more than the " +
                                  std::to_string(MaxFileSize) + " bytes of a design file",
                              bytes.size());
  WriteFileAtomically(FFileName, bytes);
  return bytes;
}

std::unique_ptr<TSelvikMemberXMLDocument> LoadSelvikMemberXML(const std::string& fileName) {
  return LoadSelvikMemberXMLText(ReadDocumentFile(fileName), fileName);
}

std::unique_ptr<TSelvikMemberXMLDocument> LoadSelvikMemberXMLText(const std::string& bytes,
                                                                  const std::string& fileName) {
  if (bytes.size() > TSelvikMemberXMLDocument::MaxFileSize)
    throw EDesignFileTooLarge(fileName + " is larger than " +
                                  std::to_string(TSelvikMemberXMLDocument::MaxFileSize) +
                                  " bytes: no design file",
                              bytes.size());
  auto document = std::make_unique<TSelvikMemberXMLDocument>();
  document->FFileName = fileName;
  const std::string text =
      DecodeDocument(bytes, fileName, document->FEncoding, document->FByteOrderMark);
  // The line breaks of the file come back as most of them were: CR LF when it has at least as
  // many of them as line feeds alone, else line feeds (so that a save never turns a file of line
  // feeds with a stray CR LF into one of CR LF only, one byte longer a line).
  document->FCrLf = UsesCrLf(text);
  const pugi::xml_parse_result result =
      document->FDocument.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  if (!result)
    throw EXMLDocError(fileName + " is not well-formed XML: " + result.description() +
                       " at byte " + std::to_string(result.offset));
  CheckTopLevel(document->FDocument, text, fileName);
  const char* name = document->FDocument.document_element().name();
  if (std::strcmp(name, "SelvikMemberXML") != 0)
    throw EXMLDocError(fileName + " is no design document: its document element is \"" +
                       std::string(name) + "\"");
  return document;
}

std::unique_ptr<TSelvikMemberXMLDocument> NewSelvikMemberXML() {
  auto document = std::make_unique<TSelvikMemberXMLDocument>();
  document->FEncoding = TXMLEncoding::Latin1;
  document->FCrLf = true;
  document->FCreateMissingNodes = true;
  pugi::xml_node declaration = document->FDocument.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("ISO-8859-1");
  declaration.append_attribute("standalone").set_value("no");
  document->FDocument.append_child(pugi::node_pcdata).set_value("\n");
  document->FDocument.append_child("SelvikMemberXML");
  document->FDocument.append_child(pugi::node_pcdata).set_value("\n");
  return document;
}

}  // namespace korvalinjari
