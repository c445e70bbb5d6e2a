// Writes the standard database files that ship in the program folder from the readable tables
// beside them (steel grades, concretes, bar sizes, pile products, user groups), with the
// program's own lists and writers, so that what ships is exactly what the program reads.
//
//   korv_make_standard_data <folder of the tables> <output folder>
//
// Every shipped item keeps the fixed file id of its table row; the revision date of a file is
// the day of its newest item. A table that does not make sense (an unknown column or file, a
// number that is not one, a name used twice, a file id used twice, an allowed steel grade that
// is not in the pile steels) stops the build with the table's name and line.
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "DateTime.h"
#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "KnownFolders.h"
#include "MathPack.h"
#include "PileDat.h"
#include "SheetPileDat.h"
#include "UserLista.h"

namespace kl = korvalinjari;

namespace {

// Every check in the tables ends here. The exception unwinds to the catch in main, and
// [[noreturn]] lets functions such as Text and the steel lookup end in Fail without a return
// value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// Strips blanks, tabs and the carriage return that getline leaves at the end of a line with
// Windows line ends; a string of nothing else becomes empty.
std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r'))
    ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
    --e;
  return s.substr(b, e - b);
}

// Keeps empty parts, so the number of parts is the number of separators plus one: "a,,b" gives
// "a", "" and "b", and an empty string gives one empty part. The column count check relies on
// this. There is no quoting, so a value cannot contain the separator.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(sep, start);
    parts.push_back(
        Trim(s.substr(start, at == std::string::npos ? std::string::npos : at - start)));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// A table: lines beginning with "#" are comments, the first other line names the columns, each
// further line is one row of values separated by commas.
class TTable {
 public:
  struct TRow {
    // Line in the file counted from 1, with comments and blank lines included, so that an error
    // message points to the line an editor shows.
    int Line = 0;
    std::vector<std::string> Values;
  };

  // Reads the whole table at once and checks only its shape; what the values mean is checked by
  // the functions that write the lists. Column names are looked up in Text, so a missing column
  // shows when the first row is read.
  explicit TTable(const std::string& path) : FName(path) {
    std::ifstream in(path);
    if (!in) Fail(path, "cannot be read");
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      const std::string t = Trim(line);
      if (t.empty() || t[0] == '#') continue;
      std::vector<std::string> values = Split(t, ',');
      if (FColumns.empty()) {
        FColumns = values;
        continue;
      }
      // Text indexes Values with a position found in FColumns, so each row kept must have exactly
      // as many values as the header.
      if (values.size() != FColumns.size())
        Fail(Where(number), std::to_string(values.size()) + " values for " +
                                std::to_string(FColumns.size()) + " columns");
      Rows.push_back(TRow{number, std::move(values)});
    }
    if (FColumns.empty()) Fail(path, "no header line");
  }

  std::string Where(int line) const { return FName + ":" + std::to_string(line); }

  // Finds the column by its exact name, so the order of the columns in a table is free. The
  // reference returned points into the row and lives as long as the table does.
  const std::string& Text(const TRow& row, const std::string& column) const {
    for (std::size_t i = 0; i < FColumns.size(); ++i)
      if (FColumns[i] == column) return row.Values[i];
    Fail(FName, "no column " + column);
  }

  double Number(const TRow& row, const std::string& column) const {
    const std::string& s = Text(row, column);
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so "355x" would give 355; comparing
    // the end pointer refuses it. It also accepts "inf" and "nan", which isfinite refuses. Unlike
    // strtod, it does not depend on the locale: the decimal sign is a point.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v))
      Fail(Where(row.Line), column + " \"" + s + "\" is not a number");
    return v;
  }

  int32_t Integer(const TRow& row, const std::string& column) const {
    const std::string& s = Text(row, column);
    int32_t v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // The same test of the end pointer refuses "12.5", and a value outside 32 bits sets res.ec
    // instead of wrapping.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size())
      Fail(Where(row.Line), column + " \"" + s + "\" is not a whole number");
    return v;
  }

  // "yyyy-mm-ddThh:mm:ss" as a date-time value.
  kl::TDateTime DateTime(const TRow& row, const std::string& column) const {
    const std::string& s = Text(row, column);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    char t = 0;
    std::istringstream in(s);
    char dash1 = 0, dash2 = 0, colon1 = 0, colon2 = 0;
    in >> y >> dash1 >> mo >> dash2 >> d >> t >> h >> colon1 >> mi >> colon2 >> sec;
    kl::TDateTime date = 0, time = 0;
    // The stream test comes first, as a failed extraction leaves the later fields unset. The
    // encoders then refuse fields that are numbers but no real date or time, and fill in date and
    // time for the sum below.
    if (!in || dash1 != '-' || dash2 != '-' || t != 'T' || colon1 != ':' || colon2 != ':' ||
        !kl::TryEncodeDate(y, mo, d, date) || !kl::TryEncodeTime(h, mi, sec, 0, time))
      Fail(Where(row.Line), column + " \"" + s + "\" is not a date and time");
    return date + time;
  }

  std::vector<TRow> Rows;

 private:
  std::string FName;
  std::vector<std::string> FColumns;
};

// File ids and names must be unique: a design finds its product again by the id.
class TUniqueness {
 public:
  // One object serves all the tables, so an id may not come back even in another file. The ids are
  // floating-point date-times, so they are compared with SameFileId, one by one, instead of being
  // looked up in a set. The place of each id is kept to name the earlier row in the message.
  void Id(double id, const std::string& where) {
    for (const auto& [other, at] : FIds)
      if (kl::SameFileId(other, id)) Fail(where, "the file id of " + at + " again");
    FIds.emplace_back(id, where);
    if (id > FNewest) FNewest = id;
  }
  // The caller holds the set, as names need to be unique only within one output file, whereas ids
  // are unique across all of them.
  static void Name(std::set<std::string>& names, const std::string& name,
                   const std::string& where) {
    if (!names.insert(name).second) Fail(where, "the name " + name + " again");
  }
  // The greatest id registered so far, or 0 before the first; ask for it only after all the tables
  // with ids have been read.
  double Newest() const { return FNewest; }

 private:
  std::vector<std::pair<double, std::string>> FIds;
  double FNewest = 0;
};

kl::TStDate DayOf(double dateTime) {
  return kl::DateTimeToStDate(dateTime);
}

// Steel grades, by file.
std::map<std::string, std::vector<kl::TTerasRec>> WriteSteels(const std::string& tables,
                                                              const std::string& out,
                                                              TUniqueness& ids) {
  const TTable table(tables + "steel_grades.csv");
  std::map<std::string, std::vector<kl::TTerasRec>> grades;
  std::map<std::string, double> newest;
  std::map<std::string, std::set<std::string>> names;
  for (const auto& row : table.Rows) {
    const std::string where = table.Where(row.Line);
    const std::string& file = table.Text(row, "File");
    // The column chooses the output file and its text becomes part of the path, so only these
    // three spellings, with their exact case, are let through.
    if (file != "PileStrength.Bin" && file != "SheetPileStrength.Bin" && file != "TANKOLUJ.BIN")
      Fail(where, "unknown file " + file);
    kl::TTerasRec r;
    kl::ClearTerasRec(r);
    r.TerLujTxt = table.Text(row, "Name");
    // A name that CutToField would change is refused rather than shortened, as the pile table
    // refers to a grade by its full name.
    if (r.TerLujTxt.empty() || kl::CutToField(r.TerLujTxt, kl::TerasNameLength) != r.TerLujTxt)
      Fail(where, "a name of 1 to 20 characters is needed");
    TUniqueness::Name(names[file], r.TerLujTxt, where);
    r.FileId = table.DateTime(row, "FileId");
    ids.Id(r.FileId, where);
    r.NormiFlags[1] = table.Integer(row, "NormiFlags1");
    r.NormiFlags[2] = table.Integer(row, "NormiFlags2");
    r.Materiaali = static_cast<uint16_t>(table.Integer(row, "Materiaali"));
    r.TerIndex = static_cast<uint16_t>(table.Integer(row, "TerIndex"));
    if (r.TerIndex != 1 && r.TerIndex != 2) Fail(where, "TerIndex must be 1 or 2");
    r.AMRaja = table.Number(row, "AMRaja");
    r.MLujuus = table.Number(row, "MLujuus");
    r.KimmoKer = table.Number(row, "KimmoKer");
    r.Agt[1] = table.Number(row, "Agt1");
    r.Agt[2] = table.Number(row, "Agt2");
    r.RmRe = table.Number(row, "RmRe");
    r.PaksutAMRajaArvot[1] = table.Number(row, "ThickYield1");
    r.PaksutAMRajaPaksuudet[1] = table.Number(row, "ThickLimit1");
    r.PaksutAMRajaArvot[2] = table.Number(row, "ThickYield2");
    r.PaksutAMRajaPaksuudet[2] = table.Number(row, "ThickLimit2");
    // The yield strength may not exceed the ultimate strength, and the first thickness step may
    // not raise the yield: with AMRaja 355, MLujuus 490 passes and 340 does not, and ThickYield1
    // 345 passes and 360 does not.
    if (!(r.AMRaja > 0 && r.MLujuus >= r.AMRaja && r.KimmoKer > 0 && r.PaksutAMRajaArvot[1] > 0 &&
          r.PaksutAMRajaArvot[2] > 0 && r.PaksutAMRajaArvot[1] <= r.AMRaja &&
          r.PaksutAMRajaPaksuudet[1] > 0))
      Fail(where, "strengths or thickness steps out of order");
    grades[file].push_back(r);
    newest[file] = std::max(newest[file], r.FileId);
  }
  // Writing starts only when every row has passed, so an error in this table leaves all its files
  // unwritten. A file that no row names has no entry in the map and is not written.
  for (const auto& [file, list] : grades) {
    kl::TTerasLista steels(out + file, "", false);
    steels.SetRevPvm(DayOf(newest[file]));
    for (const kl::TTerasRec& r : list)
      steels.Lista().Add(r.TerLujTxt, kl::TTerasMaterClass::CreateParam(r));
    steels.BlockWriteFile();
    std::cout << file << ": " << list.size() << " steel grades\n";
  }
  // WritePiles takes the pile steels from here, so that each pile carries the same records as the
  // shipped steel file.
  return grades;
}

void WriteConcretes(const std::string& tables, const std::string& out, TUniqueness& ids) {
  const TTable table(tables + "concretes.csv");
  kl::TPileConcreteLista list(out + "BETONI.BIN", "", false);
  std::set<std::string> names;
  double newest = 0;
  for (const auto& row : table.Rows) {
    const std::string where = table.Where(row.Line);
    kl::TBetoniRec r;
    r.BetLujTxt = table.Text(row, "Name");
    if (r.BetLujTxt.empty() || kl::CutToField(r.BetLujTxt, 20) != r.BetLujTxt)
      Fail(where, "a name of 1 to 20 characters is needed");
    TUniqueness::Name(names, r.BetLujTxt, where);
    r.FileId = table.DateTime(row, "FileId");
    ids.Id(r.FileId, where);
    newest = std::max(newest, r.FileId);
    r.NormiFlags[1] = table.Integer(row, "NormiFlags1");
    r.NormiFlags[2] = table.Integer(row, "NormiFlags2");
    r.BetIndex = static_cast<uint16_t>(table.Integer(row, "BetIndex"));
    if (r.BetIndex != 1 && r.BetIndex != 2) Fail(where, "BetIndex must be 1 or 2");
    r.Flags = static_cast<uint16_t>(table.Integer(row, "Flags"));
    r.BetKuuLuj = table.Number(row, "BetKuuLuj");
    r.BetLieLuj = table.Number(row, "BetLieLuj");
    r.BetVetLuj = table.Number(row, "BetVetLuj");
    // Equal strengths pass; BetKuuLuj 30 with BetLieLuj 25 passes and the reverse stops the build.
    if (!(r.BetLieLuj > 0 && r.BetKuuLuj >= r.BetLieLuj)) Fail(where, "strengths out of order");
    list.Lista().Add(r.BetLujTxt, std::make_unique<kl::TBetoniMaterClass>(r));
  }
  list.SetRevPvm(DayOf(newest));
  list.BlockWriteFile();
  std::cout << "BETONI.BIN: " << list.ListCount() << " concretes\n";
}

// "Ø8       50.3": the diameter sign, the diameter and the area right-aligned to 13 characters.
std::string BarSizeName(double diameter, double area) {
  char buf[64];
  const std::string d = "Ø" + std::to_string(static_cast<int>(diameter));
  std::snprintf(buf, sizeof buf, "%.1f", area);
  std::string a = buf;
  const std::size_t width = 13;
  // Counts characters, not bytes: "Ø" takes two bytes in UTF-8, so d.size() - 2 is the number of
  // digits. For 8 and 50.3 that is 1 + 1 + 4 = 6, which leaves 7 spaces. A text that would fill
  // the width still gets one space.
  const std::size_t used = 1 + (d.size() - 2) + a.size();  // "Ø" is one character
  return d + std::string(used < width ? width - used : 1, ' ') + a;
}

void WriteBarSizes(const std::string& tables, const std::string& out, TUniqueness& ids) {
  const TTable table(tables + "bar_sizes.csv");
  kl::THarTerKokoLista list(out + "IRTOTANK.BIN", "", false);
  list.SetListaIndex(1);
  std::set<std::string> names;
  double newest = 0;
  for (const auto& row : table.Rows) {
    const std::string where = table.Where(row.Line);
    kl::THarTerRec r;
    r.FileId = table.DateTime(row, "FileId");
    ids.Id(r.FileId, where);
    newest = std::max(newest, r.FileId);
    r.TyypInd = static_cast<uint16_t>(table.Integer(row, "TyypInd"));
    r.Flags = static_cast<uint16_t>(table.Integer(row, "Flags"));
    r.TerFii = table.Number(row, "TerFii");
    r.TerJako = table.Number(row, "TerJako");
    // BarSizeName cuts the diameter to an integer, so a fraction would vanish from the name.
    if (!(r.TerFii > 0) || r.TerFii != std::floor(r.TerFii)) Fail(where, "a whole diameter");
    const double exactArea = std::numbers::pi / 4 * r.TerFii * r.TerFii;
    r.TerAla = kl::RoundToDecimals(1, exactArea);
    // The weight comes from the exact area, not from the rounded TerAla. For a diameter of 25 the
    // area is 490.874 and the weight 3.853; from the rounded 490.9 it would be 3.854.
    r.TerPaino = kl::RoundToDecimals(3, exactArea * 7850e-6);
    r.TerKokoTxt = BarSizeName(r.TerFii, r.TerAla);
    // The name is made from the diameter alone, as the area follows from it, so a second row with
    // the same diameter is refused here.
    TUniqueness::Name(names, r.TerKokoTxt, where);
    list.Lista().Add(r.TerKokoTxt, std::make_unique<kl::THarTerKokoClass>(r));
  }
  list.SetRevPvm(DayOf(newest));
  list.BlockWriteFile();
  std::cout << "IRTOTANK.BIN: " << list.ListCount() << " bar sizes\n";
}

void WritePiles(const std::string& tables, const std::string& out, TUniqueness& ids,
                const std::vector<kl::TTerasRec>& pileSteels) {
  const TTable table(tables + "piles.csv");
  // Returns a copy of the grade's record, or stops the build with the line of the pile row that
  // asked for it.
  auto steel = [&](const std::string& name, const std::string& where) {
    for (const kl::TTerasRec& r : pileSteels)
      if (r.TerLujTxt == name) return r;
    Fail(where, "no pile steel grade " + name);
  };
  // The table is read once and gone through once for each type, each pass filling its own list.
  // Names start afresh for each type, while ids stays shared.
  for (int32_t type : {3, 4}) {
    const std::string file = type == 3 ? "VxlWPiles.Bin" : "VylWPiles.Bin";
    kl::TPileList list(type, out + file, "", false);
    std::set<std::string> names;
    double newest = 0;
    for (const auto& row : table.Rows) {
      if (table.Integer(row, "Type") != type) continue;
      const std::string where = table.Where(row.Line);
      const std::string name = table.Text(row, "Name");
      if (name.empty() || kl::CutToField(name, kl::PileNameLength) != name)
        Fail(where, "a name of 1 to 30 characters is needed");
      TUniqueness::Name(names, name, where);
      const double fileId = table.DateTime(row, "FileId");
      ids.Id(fileId, where);
      newest = std::max(newest, fileId);
      const double D = table.Number(row, "Diameter");
      const double t = table.Number(row, "Wall");
      // The wall must leave a hole: a diameter of 100 with a wall of 5 leaves 90 inside, while a
      // wall of 50 leaves nothing and is refused.
      if (!(D > 0 && t > 0 && 2 * t < D)) Fail(where, "no tube of that diameter and wall");
      // The section values are calculated from diameter and wall, not read from the table, so they
      // cannot disagree with the dimensions; they are rounded only when stored.
      const kl::TTubeSectionValues v = kl::CalcTubeSectionValues(D, t);
      auto pile = kl::TPileClass::CreateParam(
          name, fileId, type, 0, table.Integer(row, "Flags"), D, t, kl::RoundToDecimals(0, v.Area),
          kl::RoundToDecimals(1, v.Weight), kl::RoundToDecimals(1, v.Wel),
          kl::RoundToDecimals(0, v.EI), table.Number(row, "Rdl"),
          steel(table.Text(row, "Steel"), where));
      // Semicolons separate the grades, as commas separate the columns. An empty cell or a
      // semicolon at the end gives an empty name, which no grade has, so the build stops; each
      // product thus needs at least one allowed grade.
      for (const std::string& g : Split(table.Text(row, "AllowedSteels"), ';'))
        pile->AddStrength(steel(g, where));
      list.Lista().Add(name, std::move(pile));
    }
    if (list.ListCount() == 0)
      Fail(table.Where(0), "no products of pile type " + std::to_string(type));
    list.SetRevPvm(DayOf(newest));
    list.BlockWriteFile();
    std::cout << file << ": " << list.ListCount() << " pile products\n";
  }
}

// These lists have no items to take a date from, so the caller passes the newest id of all the
// tables.
void WriteSheetPileMakers(const std::string& out, double newest) {
  // Published section data of the makers' profiles are not part of the tables yet: each
  // maker's standard list ships empty, and the user keeps his own profiles in the user copy.
  for (int32_t maker = 1; maker <= kl::SheetPileMakerCount; ++maker) {
    const std::string file = kl::SheetPileMakerFileName(maker);
    kl::TSheetPileList list(maker, out + file, "", false);
    list.SetRevPvm(DayOf(newest));
    list.BlockWriteFile();
    std::cout << file << ": no profiles\n";
  }
}

void WriteUserGroups(const std::string& tables, const std::string& out, double newest) {
  const TTable table(tables + "user_groups.csv");
  kl::TUserLista catalogue(out + kl::UserGroupFileName, "");
  catalogue.SetRevPvm(DayOf(newest));
  // Each group gets one bit by its place in the table: 1, 2, 4 and so on. Inserting or moving a
  // row therefore changes the flags of the groups after it; new groups belong at the end.
  int32_t flag = 1;
  for (const auto& row : table.Rows) {
    // Checked before adding, so the 28th row is the last accepted. It gets 1 << 27, and the shift
    // after it still fits a signed 32-bit integer.
    if (catalogue.Ryhmat().Count() >= 28) Fail(table.Where(row.Line), "at most 28 user groups");
    const std::string& list = table.Text(row, "ListName");
    const std::string& name = table.Text(row, "GroupName");
    if (list.empty() || kl::CutToField(list, kl::GroupNameLength) != list ||
        kl::CutToField(name, kl::GroupNameLength) != name)
      Fail(table.Where(row.Line), "names of 1 to 60 characters are needed");
    catalogue.Ryhmat().Add(list, kl::TRyhmaListaClass::CreateParam(name, flag));
    flag <<= 1;
  }
  if (catalogue.Ryhmat().Count() == 0) Fail(table.Where(0), "no user groups");
  catalogue.BlockWriteFile();
  std::cout << kl::UserGroupFileName << ": " << catalogue.Ryhmat().Count() << " user groups\n";
}

}  // namespace

// The order matters: the steels come first because the piles look up their grades in them, and the
// last two steps come after every table with ids because they use Newest. The exit code is 2 for
// wrong arguments and 1 for any failure, which stops a build that checks it.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: korv_make_standard_data <folder of the tables> <output folder>\n";
    return 2;
  }
  try {
    const std::string tables = kl::IncludeTrailingSlash(argv[1]);
    const std::string out = kl::IncludeTrailingSlash(argv[2]);
    if (!kl::ForceDirectories(out)) Fail(out, "the folder cannot be created");
    TUniqueness ids;
    const auto steels = WriteSteels(tables, out, ids);
    WriteConcretes(tables, out, ids);
    WriteBarSizes(tables, out, ids);
    // Without any pile steels the piles get an empty list, and the first pile row's grade lookup
    // then stops the build.
    const auto pileSteels = steels.find("PileStrength.Bin");
    WritePiles(tables, out, ids,
               pileSteels != steels.end() ? pileSteels->second : std::vector<kl::TTerasRec>{});
    WriteSheetPileMakers(out, ids.Newest());
    WriteUserGroups(tables, out, ids.Newest());
  } catch (const std::exception& e) {
    std::cerr << "korv_make_standard_data: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
