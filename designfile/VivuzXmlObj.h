// The binding of the design document ".Vuv": the document itself over pugixml (reading it from
// its file, saving it to its file) and a typed wrapper for each of its elements, so that the
// reader and the writer of the design file never handle element or attribute names: they ask
// the document element for "Instance", "Instance" for "Header" and so on, and read or set each
// attribute through an accessor of its own. The wrappers hold no data; every read and write
// goes to the document.
//
// A document keeps everything it was read with: comments, processing instructions, the
// declaration, the doctype, the layout between elements and every element and attribute that
// the program does not know, so that saving a document that was read changes only what was set.
// Attribute values keep their line breaks. Nothing external is ever read and no entity is
// expanded but the five of XML itself and character references.
//
// Encodings: a document is read from UTF-8 (the default of XML), ISO-8859-1 or windows-1252 as
// its declaration says, and saved in the same encoding; a character that the encoding lacks is
// saved as a character reference (&#N;).
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Exceptions.h"

namespace korvalinjari {

// A document that cannot be taken as a design document: not well-formed XML, another document
// element, an encoding the program cannot read, or a file above the size limit.
KORV_DECLARE_EXCEPTION(EXMLDocError, Exception);

// A design file larger than TSelvikMemberXMLDocument::MaxFileSize: one that is not opened, or a
// document that a save would make so large (the save writes nothing then). Size is that file's
// or that document's size in bytes.
class EDesignFileTooLarge : public EXMLDocError {
 public:
  EDesignFileTooLarge(const std::string& message, std::size_t size)
      : EXMLDocError(message), FSize(size) {}
  const char* ClassName() const noexcept override { return "EDesignFileTooLarge"; }
  std::size_t Size() const noexcept { return FSize; }

 private:
  std::size_t FSize;
};

// An attribute's text as an integer, as the integer accessors take it: an optional sign and
// decimal digits (or "$" / "0x" and hexadecimal digits). EConvertError for an empty text and
// for anything else.
int32_t XMLTextToInteger(const std::string& text);

// The encodings of a design document.
enum class TXMLEncoding { Utf8, Latin1, Windows1252 };

class TSelvikMemberXMLDocument;

// The common part of the element wrappers: the element (none when the document lacks it and
// the document does not create missing nodes) and the typed access to its attributes.
class TXMLElementWrapper {
 public:
  TXMLElementWrapper(TSelvikMemberXMLDocument* document, pugi::xml_node node)
      : FDocument(document), FNode(node) {}

  // False for the wrapper of an element the document does not hold.
  bool Exists() const { return static_cast<bool>(FNode); }
  // True when the element carries at least one attribute.
  bool HasAttributes() const { return static_cast<bool>(FNode.first_attribute()); }
  // True when the element carries the attribute with an empty text (a file edited by hand or
  // by another program: the program never writes one).
  bool EmptyAttribute(const char* name) const;
  pugi::xml_node Node() const { return FNode; }

 protected:
  // The attribute's text; empty when it is absent.
  std::string Text(const char* name) const;
  // The attribute's text, or the default when that text is empty (or absent).
  std::string TextOr(const char* name, const std::string& defaultText) const;
  // The attribute's text as an integer: EConvertError when it is absent, empty or no integer.
  int32_t Integer(const char* name) const;
  // The default when the attribute's text is empty (or absent); else as Integer.
  int32_t IntegerOr(const char* name, int32_t defaultValue) const;
  // Sets the attribute (created at the end of the element's attributes when absent).
  void SetText(const char* name, const std::string& value);
  void SetInteger(const char* name, int32_t value);
  // The first child element of the name; when there is none, a new one appended (indented as
  // the document's layout) where the document creates missing nodes, else none.
  pugi::xml_node Child(const char* name) const;

  TSelvikMemberXMLDocument* FDocument;
  pugi::xml_node FNode;
};

// Accessors of one attribute of each kind: a read accessor named after the attribute (its first
// letter in capitals) and a write accessor with "Set" before that name.
#define KORV_XML_TEXT(Accessor, attribute)                                  \
  std::string Accessor() const { return Text(attribute); }                  \
  void Set##Accessor(const std::string& value) { SetText(attribute, value); }
#define KORV_XML_TEXT_OR(Accessor, attribute, defaultText)                  \
  std::string Accessor() const { return TextOr(attribute, defaultText); }   \
  void Set##Accessor(const std::string& value) { SetText(attribute, value); }
#define KORV_XML_INTEGER(Accessor, attribute)                               \
  int32_t Accessor() const { return Integer(attribute); }                   \
  void Set##Accessor(int32_t value) { SetInteger(attribute, value); }
#define KORV_XML_INTEGER_OR(Accessor, attribute, defaultValue)              \
  int32_t Accessor() const { return IntegerOr(attribute, defaultValue); }   \
  void Set##Accessor(int32_t value) { SetInteger(attribute, value); }
#define KORV_XML_CHILD(Type, Accessor, element) \
  Type Accessor() const { return Type(FDocument, Child(element)); }

// "Project" of "Header": the project texts.
class TXMLProjectType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT(Name, "name")
  KORV_XML_TEXT(Number, "number")
  KORV_XML_TEXT(Location, "location")
  KORV_XML_TEXT(Description, "description")
  KORV_XML_TEXT(Doneby, "doneby")
  KORV_XML_TEXT(Sales_area, "sales_area")
};

// "EN" of "Design": never read or written by the program.
class TXMLENType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_INTEGER_OR(Realiabilityclass, "realiabilityclass", -1)
  KORV_XML_TEXT(Combinationtype, "combinationtype")
  KORV_XML_INTEGER(Deflectionlimit, "deflectionlimit")
};

// "Design" of "Header": the design code and its option.
class TXMLDesignType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT(Code1, "code1")
  KORV_XML_TEXT(Code2, "code2")
  KORV_XML_INTEGER_OR(Options, "options", 0)
  KORV_XML_TEXT(Technical_location, "technical_location")
  KORV_XML_CHILD(TXMLENType, EN, "EN")
};

// "Header" of "Instance".
class TXMLHeaderType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT(Clsid, "clsid")
  KORV_XML_TEXT(Notes, "notes")
  KORV_XML_TEXT(Date, "date")
  KORV_XML_TEXT(Time, "time")
  KORV_XML_CHILD(TXMLProjectType, Project, "Project")
  KORV_XML_CHILD(TXMLDesignType, Design, "Design")
};

class TXMLTargetType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT(Project_identifier, "project_identifier")
  KORV_XML_TEXT(Pile_identifier, "pile_identifier")
  KORV_XML_TEXT(Designer, "designer")
  KORV_XML_TEXT(Date, "date")
};

class TXMLFactorsType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT_OR(Steel_factor, "steel_factor", "1.00")
  KORV_XML_TEXT_OR(Steel_factor1, "steel_factor1", "1.10")
  KORV_XML_TEXT_OR(Concrete_factor, "concrete_factor", "1.50")
  KORV_XML_TEXT_OR(Bar_factor, "bar_factor", "1.15")
  KORV_XML_TEXT_OR(Plastic_mode, "plastic_mode", "1")
  KORV_XML_TEXT_OR(Buckling_mode, "buckling_mode", "1")
};

class TXMLWallType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT(Wall_type, "wall_type")
  KORV_XML_TEXT(Lock_type, "lock_type")
};

class TXMLPileType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  // The pile series: 0 for an empty text, 4 (VY) for "VylPile" in any case, else 3 (VX).
  int32_t Profile_type() const;
  // "VxlPile" for 3 and "VylPile" for 4; any other value leaves the attribute as it is.
  void SetProfile_type(int32_t series);
  // The series as the file writes it; empty when absent.
  std::string Profile_typeText() const { return Text("profile_type"); }
  KORV_XML_TEXT(Profile_name1, "profile_name1")
  KORV_XML_TEXT(Product_id1, "product_id1")
  KORV_XML_TEXT(Strength1, "strength1")
  KORV_XML_TEXT(Strength_id1, "strength_id1")
  KORV_XML_TEXT(Profile_name2, "profile_name2")
  KORV_XML_TEXT(Product_id2, "product_id2")
  KORV_XML_TEXT(Strength2, "strength2")
  KORV_XML_TEXT(Strength_id2, "strength_id2")
  KORV_XML_TEXT(Structure_type, "structure_type")
  KORV_XML_TEXT(Custom_pile_diameter, "custom_pile_diameter")
  KORV_XML_TEXT(Custom_upper_wall, "custom_upper_wall")
  KORV_XML_TEXT(Custom_lower_wall, "custom_lower_wall")
};

class TXMLSheetType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT(Manufacturer, "manufacturer")
  KORV_XML_TEXT(Manufacturer_id, "manufacturer_id")
  KORV_XML_TEXT(Profile_name, "profile_name")
  KORV_XML_TEXT(Product_id, "product_id")
  KORV_XML_TEXT(Strength, "strength")
  KORV_XML_TEXT(Strength_id, "strength_id")
  KORV_XML_TEXT(Angle, "angle")
};

class TXMLTubeType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT(Profile_name, "profile_name")
  KORV_XML_TEXT(Product_id, "product_id")
  KORV_XML_TEXT(Strength, "strength")
  KORV_XML_TEXT(Strength_id, "strength_id")
};

class TXMLBarsType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT(Strength_name, "strength_name")
  KORV_XML_TEXT(Strength_id, "strength_id")
  KORV_XML_INTEGER(Number, "number")
  KORV_XML_TEXT(Diameter, "diameter")
  KORV_XML_TEXT(Diameter_id, "diameter_id")
  KORV_XML_TEXT(Concrete_cover, "concrete_cover")
  KORV_XML_TEXT(Bundle, "bundle")
};

class TXMLConcreteType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT(Strength_name, "strength_name")
  KORV_XML_TEXT(Strength_id, "strength_id")
  KORV_XML_TEXT(Creep_factor, "creep_factor")
  KORV_XML_TEXT(Dead_factor, "dead_factor")
};

class TXMLCorrosionType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT(Inside1, "inside1")
  KORV_XML_TEXT(Inside2, "inside2")
  KORV_XML_TEXT(Outsideair1, "outsideair1")
  KORV_XML_TEXT(Outsideair2, "outsideair2")
  KORV_XML_TEXT(Outsidesoil1, "outsidesoil1")
  KORV_XML_TEXT(Outsidesoil2, "outsidesoil2")
};

// The unit prices of "TavoUnitcosts" (the maker's, owner 1) and "UserUnitcosts" (the user's,
// owner 2): an empty or absent price reads as the default price of its kind and owner
// (DefaultUnitPriceSet) written with no decimals.
class TXMLUnitcostsType : public TXMLElementWrapper {
 public:
  TXMLUnitcostsType(TSelvikMemberXMLDocument* document, pugi::xml_node node, int32_t owner)
      : TXMLElementWrapper(document, node), FOwner(owner) {}
  std::string Pilematerial() const;
  std::string Sheetmaterial() const;
  std::string Lockmaterial() const;
  std::string Pilecoating() const;
  std::string Sheetcoating() const;
  void SetPilematerial(const std::string& value) { SetText("pilematerial", value); }
  void SetSheetmaterial(const std::string& value) { SetText("sheetmaterial", value); }
  void SetLockmaterial(const std::string& value) { SetText("lockmaterial", value); }
  void SetPilecoating(const std::string& value) { SetText("pilecoating", value); }
  void SetSheetcoating(const std::string& value) { SetText("sheetcoating", value); }

 private:
  std::string Price(const char* name, int32_t kind) const;
  int32_t FOwner;
};
class TXMLTavoUnitcostsType : public TXMLUnitcostsType {
 public:
  TXMLTavoUnitcostsType(TSelvikMemberXMLDocument* document, pugi::xml_node node)
      : TXMLUnitcostsType(document, node, 1) {}
};
class TXMLUserUnitcostsType : public TXMLUnitcostsType {
 public:
  TXMLUserUnitcostsType(TSelvikMemberXMLDocument* document, pugi::xml_node node)
      : TXMLUnitcostsType(document, node, 2) {}
};

class TXMLWallmassesType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT_OR(Walllength, "walllength", "100")
  KORV_XML_TEXT_OR(Pilelength1, "pilelength1", "5")
  KORV_XML_TEXT_OR(Pilelength2, "pilelength2", "5")
  KORV_XML_TEXT_OR(Sheetlength, "sheetlength", "10")
  KORV_XML_TEXT_OR(Locklength, "locklength", "10")
  KORV_XML_INTEGER_OR(Pilecoatmode, "pilecoatmode", 1)
  KORV_XML_TEXT_OR(Pilecoatlength, "pilecoatlength", "5")
  KORV_XML_INTEGER_OR(Sheetcoatmode, "sheetcoatmode", 1)
  KORV_XML_TEXT_OR(Sheetcoatlength, "sheetcoatlength", "5")
};

class TXMLOriginalStructureType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT(Diameter, "diameter")
  KORV_XML_TEXT(Wallthickness, "wallthickness")
  KORV_XML_TEXT(Strength, "strength")
  KORV_XML_TEXT(Strength_id, "strength_id")
  KORV_XML_TEXT(Manufacturer, "manufacturer")
  KORV_XML_TEXT(Manufacturer_id, "manufacturer_id")
  KORV_XML_TEXT(Profile_name, "profile_name")
  KORV_XML_TEXT(Product_id, "product_id")
  // The wall angle of the comparison structure, an attribute older files lack.
  KORV_XML_TEXT(Angle, "angle")
  // What the comparison structure is, "tube" or "hz_az", the HZ-M/AZ system's key and the steel
  // grade shown for it: attributes older files lack.
  KORV_XML_TEXT(Kind, "kind")
  KORV_XML_TEXT(Hzaz_code, "hzaz_code")
  KORV_XML_TEXT(Hzaz_grade, "hzaz_grade")
};

class TXMLMNVType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_TEXT(M_Level1, "M_Level1")
  KORV_XML_TEXT(N_Level1, "N_Level1")
  KORV_XML_TEXT(V_Level1, "V_Level1")
  KORV_XML_TEXT(Show_M_Level1, "Show_M_Level1")
  KORV_XML_TEXT(Show_N_Level1, "Show_N_Level1")
  KORV_XML_TEXT(M_Level2, "M_Level2")
  KORV_XML_TEXT(N_Level2, "N_Level2")
  KORV_XML_TEXT(V_Level2, "V_Level2")
  KORV_XML_TEXT(Show_M_Level2, "Show_M_Level2")
  KORV_XML_TEXT(Show_N_Level2, "Show_N_Level2")
};

class TXMLZavezErod_ModelType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_INTEGER_OR(Version, "version", -1)
  KORV_XML_CHILD(TXMLTargetType, Target, "Target")
  KORV_XML_CHILD(TXMLFactorsType, Factors, "Factors")
  KORV_XML_CHILD(TXMLWallType, Wall, "Wall")
  KORV_XML_CHILD(TXMLPileType, Pile, "Pile")
  KORV_XML_CHILD(TXMLSheetType, Sheet, "Sheet")
  KORV_XML_CHILD(TXMLTubeType, Tube, "Tube")
  KORV_XML_CHILD(TXMLBarsType, Bars, "Bars")
  KORV_XML_CHILD(TXMLConcreteType, Concrete, "Concrete")
  KORV_XML_CHILD(TXMLCorrosionType, Corrosion, "Corrosion")
  KORV_XML_CHILD(TXMLTavoUnitcostsType, TavoUnitcosts, "TavoUnitcosts")
  KORV_XML_CHILD(TXMLUserUnitcostsType, UserUnitcosts, "UserUnitcosts")
  KORV_XML_CHILD(TXMLWallmassesType, Wallmasses, "Wallmasses")
  KORV_XML_CHILD(TXMLOriginalStructureType, OriginalStructure, "OriginalStructure")
  KORV_XML_CHILD(TXMLMNVType, MNV, "MNV")
};

class TXMLContentsType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_CHILD(TXMLZavezErod_ModelType, ZavezErod_Model, "ZavezErod_Model")
};

class TXMLInstanceType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_INTEGER(Version, "version")
  KORV_XML_TEXT(Id, "id")
  KORV_XML_CHILD(TXMLHeaderType, Header, "Header")
  KORV_XML_CHILD(TXMLContentsType, Contents, "Contents")
};

// The document element "SelvikMemberXML".
class TXMLSelvikMemberXMLType : public TXMLElementWrapper {
 public:
  using TXMLElementWrapper::TXMLElementWrapper;
  KORV_XML_CHILD(TXMLInstanceType, Instance, "Instance")
};

#undef KORV_XML_TEXT
#undef KORV_XML_TEXT_OR
#undef KORV_XML_INTEGER
#undef KORV_XML_INTEGER_OR
#undef KORV_XML_CHILD

// One design document and where it is saved.
class TSelvikMemberXMLDocument {
 public:
  // A file above this size is no design document (a design takes a few kilobytes); the reader
  // refuses one, and the writer never writes one.
  static constexpr std::size_t MaxFileSize = 4 * 1024 * 1024;

  TSelvikMemberXMLDocument();
  TSelvikMemberXMLDocument(const TSelvikMemberXMLDocument&) = delete;
  TSelvikMemberXMLDocument& operator=(const TSelvikMemberXMLDocument&) = delete;

  TXMLSelvikMemberXMLType DocumentElement();

  // Whether asking a wrapper for a child element that is absent appends one (the writer's
  // option); off, such a wrapper stands for no element and reads every attribute as absent.
  bool CreatesMissingNodes() const { return FCreateMissingNodes; }
  void SetCreatesMissingNodes(bool value) { FCreateMissingNodes = value; }

  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& fileName) { FFileName = fileName; }
  TXMLEncoding Encoding() const { return FEncoding; }

  // The bytes of the document as Save writes them.
  std::string SaveToText() const;
  // Saves the document to its file through a temporary file renamed over the old one and
  // returns the bytes written; raises EInOutError (and leaves the old file as it was) when that
  // fails, and EDesignFileTooLarge, writing nothing, when the bytes would be more than the
  // reader takes (MaxFileSize).
  std::string Save() const;

  // The first child element of the name under the parent; with `create` a new one appended
  // where there is none, indented one step deeper than the parent. None otherwise.
  pugi::xml_node ChildElement(pugi::xml_node parent, const char* name, bool create);

 private:
  friend std::unique_ptr<TSelvikMemberXMLDocument> LoadSelvikMemberXMLText(
      const std::string& bytes, const std::string& fileName);
  friend std::unique_ptr<TSelvikMemberXMLDocument> NewSelvikMemberXML();

  pugi::xml_document FDocument;
  std::string FFileName;
  TXMLEncoding FEncoding = TXMLEncoding::Utf8;
  bool FByteOrderMark = false;  // a UTF-8 document that began with one keeps it
  bool FCrLf = true;            // line breaks are saved as CR LF (else as LF)
  bool FCreateMissingNodes = false;
};

// The whole file as LoadSelvikMemberXML reads it, at most MaxFileSize bytes. Raises
// EInOutError when the file cannot be read, EDesignFileTooLarge when it is larger than that
// and EXMLDocError when it is no regular file.
std::string ReadDocumentFile(const std::string& fileName);
// Reads and parses a design document from its file. Raises EInOutError when the file cannot be
// read and EXMLDocError when it is no design document (see above). The document does not
// create missing nodes until told to.
std::unique_ptr<TSelvikMemberXMLDocument> LoadSelvikMemberXML(const std::string& fileName);
// The same for the bytes of a file.
std::unique_ptr<TSelvikMemberXMLDocument> LoadSelvikMemberXMLText(const std::string& bytes,
                                                                  const std::string& fileName);
// A new document: the declaration of XML version "1.0" with the encoding "ISO-8859-1" and
// standalone "no", and the document element "SelvikMemberXML". It creates missing nodes.
std::unique_ptr<TSelvikMemberXMLDocument> NewSelvikMemberXML();

}  // namespace korvalinjari
