#include "XlsWorkbook.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "AtomicFile.h"
#include "BinWriter.h"
#include "Cp1252.h"
#include "Exceptions.h"

namespace korvalinjari {

namespace {

// ---- BIFF8 records -------------------------------------------------------------------------

enum RecordId : uint16_t {
  RecEof = 0x000A,
  RecCodePage = 0x0042,
  RecContinue = 0x003C,
  RecWindow1 = 0x003D,
  RecFont = 0x0031,
  RecBoundSheet = 0x0085,
  RecXf = 0x00E0,
  RecMergedCells = 0x00E5,
  RecSst = 0x00FC,
  RecLabelSst = 0x00FD,
  RecExtSst = 0x00FF,
  RecDimensions = 0x0200,
  RecNumber = 0x0203,
  RecBoolErr = 0x0205,
  RecWindow2 = 0x023E,
  RecStyle = 0x0293,
  RecBof = 0x0809,
  RecFormat = 0x041E,
};

constexpr std::size_t MaxRecordData = 8224;  // longer data continues in CONTINUE records
constexpr uint16_t FirstCustomFormat = 164;
constexpr uint16_t StyleXfCount = 15;
constexpr uint16_t GeneralCellXf = 15;  // the cell format every cell without its own has
constexpr uint16_t CodePageUtf16 = 1200;
constexpr uint8_t ErrorNum = 0x24;  // #NUM!

void Record(TBinWriter& out, uint16_t id, const std::string& data) {
  out.WriteU16(id);
  out.WriteU16(static_cast<uint16_t>(data.size()));
  out.WriteBytes(data);
}

bool FitsLatin1(const std::u16string& s) {
  return std::all_of(s.begin(), s.end(), [](char16_t c) { return c <= 0xFF; });
}

// The characters of a string: one byte each when every one is Latin-1, else UTF-16LE.
void WriteChars(TBinWriter& out, std::u16string_view s, bool wide) {
  for (const char16_t c : s) {
    if (wide)
      out.WriteU16(c);
    else
      out.WriteU8(static_cast<uint8_t>(c));
  }
}

// A string with its character count in 8 bits (short) or 16 bits, then its option flags.
void WriteString(TBinWriter& out, const std::u16string& s, bool shortCount) {
  if (shortCount)
    out.WriteU8(static_cast<uint8_t>(s.size()));
  else
    out.WriteU16(static_cast<uint16_t>(s.size()));
  const bool wide = !FitsLatin1(s);
  out.WriteU8(wide ? 1 : 0);
  WriteChars(out, s, wide);
}

std::string Bof(uint16_t substreamType) {
  TBinWriter b;
  b.WriteU16(0x0600);  // BIFF8
  b.WriteU16(substreamType);
  b.WriteU16(0x0DBB);  // build
  b.WriteU16(1996);    // year of the build
  b.WriteU32(0);       // file history flags
  b.WriteU32(6);       // lowest version that can read the file: BIFF8
  return b.Data();
}

std::string Window1() {
  TBinWriter b;
  b.WriteU16(360);  // left, top, width and height of the window in twips
  b.WriteU16(270);
  b.WriteU16(14940);
  b.WriteU16(9150);
  b.WriteU16(0x38);  // horizontal and vertical scroll bars and sheet tabs shown
  b.WriteU16(0);     // active sheet
  b.WriteU16(0);     // first sheet tab shown
  b.WriteU16(1);     // selected sheets
  b.WriteU16(600);   // width of the tab bar against the scroll bar, in 1/1000
  return b.Data();
}

std::string Font() {
  TBinWriter b;
  b.WriteU16(200);     // height in twips: 10 points
  b.WriteU16(0);       // not italic, not struck out
  b.WriteU16(0x7FFF);  // the window text colour
  b.WriteU16(400);     // normal weight
  b.WriteU16(0);       // no super- or subscript
  b.WriteU8(0);        // not underlined
  b.WriteU8(0);        // font family
  b.WriteU8(0);        // character set
  b.WriteU8(0);
  WriteString(b, u"Arial", true);
  return b.Data();
}

std::string Format(uint16_t index, const std::u16string& code) {
  TBinWriter b;
  b.WriteU16(index);
  WriteString(b, code, false);
  return b.Data();
}

// A cell format. A style format has no parent; a cell format has the Normal style (format 0)
// for its parent and marks which of its attributes differ from it.
std::string Xf(uint16_t font, uint16_t numberFormat, bool style, uint8_t attributes) {
  TBinWriter b;
  b.WriteU16(font);
  b.WriteU16(numberFormat);
  b.WriteU16(style ? 0xFFF5 : 0x0001);  // locked; parent 0xFFF for a style, style 0 for a cell
  b.WriteU8(0x20);                      // aligned to the bottom, horizontally by content
  b.WriteU8(0);                         // no rotation
  b.WriteU8(0);                         // no indent, no shrinking, reading order by content
  b.WriteU8(attributes);
  b.WriteU32(0);  // no borders
  b.WriteU32(0);
  b.WriteU16(0x20C0);  // pattern colours: the window foreground and background
  return b.Data();
}

// The shared string table: every distinct text once, CONTINUE records where it outgrows one
// record, and the index (EXTSST) of the position of every `perBucket`-th string.
void WriteSharedStrings(TBinWriter& out, const std::vector<std::u16string>& strings,
                        uint32_t references) {
  const std::size_t count = strings.size();
  const std::size_t perBucket = std::max<std::size_t>(8, (count + 127) / 128);
  if (perBucket > 0xFFFF) throw ERangeError("The workbook has too many different texts");
  struct Bucket {
    uint32_t StreamPos;
    uint16_t RecordOffset;
  };
  std::vector<Bucket> buckets;

  std::vector<TBinWriter> records(1);
  std::size_t recordStart = out.Size();  // where the header of the last record goes
  records.back().WriteU32(references);
  records.back().WriteU32(static_cast<uint32_t>(count));
  const auto newRecord = [&] {
    recordStart += 4 + records.back().Size();
    records.emplace_back();
  };
  for (std::size_t i = 0; i < count; ++i) {
    const std::u16string& s = strings[i];
    const bool wide = !FitsLatin1(s);
    const std::size_t charSize = wide ? 2 : 1;
    // The count and the flags stay with the first character.
    if (records.back().Size() + 3 + (s.empty() ? 0 : charSize) > MaxRecordData) newRecord();
    if (i % perBucket == 0) {
      const std::size_t offset = 4 + records.back().Size();
      buckets.push_back(
          {static_cast<uint32_t>(recordStart + offset), static_cast<uint16_t>(offset)});
    }
    records.back().WriteU16(static_cast<uint16_t>(s.size()));
    records.back().WriteU8(wide ? 1 : 0);
    std::size_t done = 0;
    while (done < s.size()) {
      const std::size_t room = (MaxRecordData - records.back().Size()) / charSize;
      if (room == 0) {
        // The rest of the string continues in the next record, after its flags once more.
        newRecord();
        records.back().WriteU8(wide ? 1 : 0);
        continue;
      }
      const std::size_t n = std::min(room, s.size() - done);
      WriteChars(records.back(), std::u16string_view(s).substr(done, n), wide);
      done += n;
    }
  }
  for (std::size_t r = 0; r < records.size(); ++r)
    Record(out, r == 0 ? RecSst : RecContinue, records[r].Data());

  TBinWriter ext;
  ext.WriteU16(static_cast<uint16_t>(perBucket));
  for (const Bucket& b : buckets) {
    ext.WriteU32(b.StreamPos);
    ext.WriteU16(b.RecordOffset);
    ext.WriteU16(0);
  }
  Record(out, RecExtSst, ext.Data());
}

// ---- Compound document ---------------------------------------------------------------------

constexpr std::size_t SectorSize = 512;
constexpr std::size_t IdsPerSector = SectorSize / 4;
constexpr std::size_t HeaderFatSlots = 109;     // FAT sector numbers the header holds
constexpr std::size_t MiniStreamCutoff = 4096;  // smaller streams would go to the mini stream
constexpr uint32_t FreeSector = 0xFFFFFFFF;
constexpr uint32_t EndOfChain = 0xFFFFFFFE;
constexpr uint32_t FatSector = 0xFFFFFFFD;
constexpr uint32_t DifatSector = 0xFFFFFFFC;
constexpr uint32_t NoEntry = 0xFFFFFFFF;

void DirectoryEntry(TBinWriter& out, const std::u16string& name, uint8_t type, uint32_t child,
                    uint32_t start, uint32_t size) {
  WriteChars(out, name, true);
  out.WriteZeros(64 - 2 * name.size());
  out.WriteU16(name.empty() ? 0 : static_cast<uint16_t>(2 * (name.size() + 1)));
  out.WriteU8(type);
  out.WriteU8(type == 0 ? 0 : 1);  // black
  out.WriteU32(NoEntry);           // left and right sibling
  out.WriteU32(NoEntry);
  out.WriteU32(child);
  out.WriteZeros(16 + 4 + 8 + 8);  // class id, state bits, creation and modification times
  out.WriteU32(start);
  out.WriteU32(size);
  out.WriteU32(0);  // high half of the size
}

// A compound document (version 3, sectors of 512 bytes) of one stream named "Workbook":
// the stream's sectors, then the directory sector, the FAT sectors and the DIFAT sectors the
// header has no room for.
std::string CompoundDocument(std::string stream) {
  if (stream.size() > 0xFFFFFFFFu) throw ERangeError("The workbook is too large for an .xls file");
  if (stream.size() < MiniStreamCutoff) stream.resize(MiniStreamCutoff, '\0');
  const std::size_t streamSectors = (stream.size() + SectorSize - 1) / SectorSize;
  std::size_t fatSectors = 1, difatSectors = 0;
  for (;;) {
    const std::size_t total = streamSectors + 1 + fatSectors + difatSectors;
    const std::size_t needFat = (total + IdsPerSector - 1) / IdsPerSector;
    const std::size_t needDifat =
        needFat <= HeaderFatSlots
            ? 0
            : (needFat - HeaderFatSlots + IdsPerSector - 2) / (IdsPerSector - 1);
    if (needFat == fatSectors && needDifat == difatSectors) break;
    fatSectors = needFat;
    difatSectors = needDifat;
  }
  const auto directorySector = static_cast<uint32_t>(streamSectors);
  const uint32_t firstFat = directorySector + 1;
  const auto firstDifat = static_cast<uint32_t>(firstFat + fatSectors);
  const std::size_t total = firstDifat + difatSectors;

  TBinWriter out;
  out.WriteBytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
  out.WriteZeros(16);    // class id
  out.WriteU16(0x003E);  // minor version
  out.WriteU16(3);       // major version: sectors of 512 bytes
  out.WriteU16(0xFFFE);  // little-endian
  out.WriteU16(9);       // sector size 2^9
  out.WriteU16(6);       // mini sector size 2^6
  out.WriteZeros(6);
  out.WriteU32(0);  // directory sectors: not counted in version 3
  out.WriteU32(static_cast<uint32_t>(fatSectors));
  out.WriteU32(directorySector);
  out.WriteU32(0);  // transaction signature
  out.WriteU32(static_cast<uint32_t>(MiniStreamCutoff));
  out.WriteU32(EndOfChain);  // no mini FAT
  out.WriteU32(0);
  out.WriteU32(difatSectors == 0 ? EndOfChain : firstDifat);
  out.WriteU32(static_cast<uint32_t>(difatSectors));
  for (std::size_t i = 0; i < HeaderFatSlots; ++i)
    out.WriteU32(i < fatSectors ? static_cast<uint32_t>(firstFat + i) : FreeSector);

  out.WriteBytes(stream);
  out.WriteZeros(streamSectors * SectorSize - stream.size());

  DirectoryEntry(out, u"Root Entry", 5, 1, EndOfChain, 0);
  DirectoryEntry(out, u"Workbook", 2, NoEntry, 0, static_cast<uint32_t>(stream.size()));
  DirectoryEntry(out, u"", 0, NoEntry, 0, 0);
  DirectoryEntry(out, u"", 0, NoEntry, 0, 0);

  for (std::size_t s = 0; s < fatSectors * IdsPerSector; ++s) {
    uint32_t next = FreeSector;
    if (s + 1 < streamSectors)
      next = static_cast<uint32_t>(s + 1);
    else if (s + 1 == streamSectors || s == directorySector)
      next = EndOfChain;
    else if (s >= firstFat && s < firstDifat)
      next = FatSector;
    else if (s >= firstDifat && s < total)
      next = DifatSector;
    out.WriteU32(next);
  }
  for (std::size_t d = 0; d < difatSectors; ++d) {
    for (std::size_t i = 0; i < IdsPerSector - 1; ++i) {
      const std::size_t fat = HeaderFatSlots + d * (IdsPerSector - 1) + i;
      out.WriteU32(fat < fatSectors ? static_cast<uint32_t>(firstFat + fat) : FreeSector);
    }
    out.WriteU32(d + 1 < difatSectors ? static_cast<uint32_t>(firstDifat + d + 1) : EndOfChain);
  }
  return out.Data();
}

void CheckCell(int row, int col) {
  if (row < 0 || row >= TXlsWorkbook::MaxRows || col < 0 || col >= TXlsWorkbook::MaxCols)
    throw ERangeError("The cell (" + std::to_string(row) + ", " + std::to_string(col) +
                      ") lies outside the worksheet");
}

uint32_t CellKey(int row, int col) {
  return static_cast<uint32_t>(row) * TXlsWorkbook::MaxCols + static_cast<uint32_t>(col);
}

}  // namespace

void TXlsWorkbook::SetText(int row, int col, const std::string& text) {
  CheckCell(row, col);
  Cell cell;
  cell.IsText = true;
  cell.Text = Utf8ToUtf16(text);
  if (cell.Text.size() > static_cast<std::size_t>(MaxTextLength))
    throw ERangeError("A cell text may hold at most " + std::to_string(MaxTextLength) +
                      " characters");
  FCells[CellKey(row, col)] = std::move(cell);
}

void TXlsWorkbook::SetNumber(int row, int col, double value, const std::string& numberFormat) {
  CheckCell(row, col);
  Cell cell;
  cell.Value = value;
  if (!numberFormat.empty()) {
    const std::u16string code = Utf8ToUtf16(numberFormat);
    if (code.size() > 255) throw ERangeError("A number format may hold at most 255 characters");
    const auto it = std::find(FFormats.begin(), FFormats.end(), code);
    cell.Format = static_cast<int>(it - FFormats.begin());
    if (it == FFormats.end()) FFormats.push_back(code);
  }
  FCells[CellKey(row, col)] = std::move(cell);
}

void TXlsWorkbook::Merge(int firstRow, int firstCol, int lastRow, int lastCol) {
  CheckCell(firstRow, firstCol);
  CheckCell(lastRow, lastCol);
  if (lastRow < firstRow || lastCol < firstCol || (lastRow == firstRow && lastCol == firstCol))
    throw ERangeError("A merged range must span more than one cell, from its top left corner");
  for (const Range& m : FMerged) {
    if (firstRow <= m.LastRow && m.FirstRow <= lastRow && firstCol <= m.LastCol &&
        m.FirstCol <= lastCol)
      throw ERangeError("Merged ranges may not overlap");
  }
  FMerged.push_back({firstRow, firstCol, lastRow, lastCol});
}

std::string TXlsWorkbook::WorkbookStream() const {
  // Every distinct text once, in the order of the cells.
  std::vector<std::u16string> strings;
  std::unordered_map<std::u16string, uint32_t> stringIndex;
  uint32_t references = 0;
  for (const auto& [key, cell] : FCells) {
    if (!cell.IsText) continue;
    ++references;
    if (stringIndex.emplace(cell.Text, static_cast<uint32_t>(strings.size())).second)
      strings.push_back(cell.Text);
  }

  TBinWriter out;
  // The workbook globals.
  Record(out, RecBof, Bof(0x0005));
  Record(out, RecCodePage, [] {
    TBinWriter b;
    b.WriteU16(CodePageUtf16);
    return b.Data();
  }());
  Record(out, RecWindow1, Window1());
  // Font index 4 does not exist: five records make the fonts 0, 1, 2, 3 and 5.
  for (int i = 0; i < 5; ++i)
    Record(out, RecFont, Font());
  for (std::size_t f = 0; f < FFormats.size(); ++f)
    Record(out, RecFormat, Format(static_cast<uint16_t>(FirstCustomFormat + f), FFormats[f]));
  // The style formats: Normal, then the fourteen of the outline levels of rows and columns.
  Record(out, RecXf, Xf(0, 0, true, 0x00));
  for (uint16_t i = 1; i < StyleXfCount; ++i) {
    const uint16_t font = i <= 2 ? 1 : i <= 4 ? 2 : 0;
    Record(out, RecXf, Xf(font, 0, true, 0xF4));
  }
  Record(out, RecXf, Xf(0, 0, false, 0x00));  // GeneralCellXf
  // One cell format for each number format, which differs from Normal in its number format.
  for (std::size_t f = 0; f < FFormats.size(); ++f)
    Record(out, RecXf, Xf(0, static_cast<uint16_t>(FirstCustomFormat + f), false, 0x04));
  Record(out, RecStyle, [] {
    TBinWriter b;
    b.WriteU16(0x8000);  // the built-in style of the style format 0
    b.WriteU8(0);        // Normal
    b.WriteU8(0xFF);     // no outline level
    return b.Data();
  }());
  const std::size_t sheetPosField = out.Size() + 4;
  Record(out, RecBoundSheet, [] {
    TBinWriter b;
    b.WriteU32(0);  // position of the sheet's BOF, set below
    b.WriteU8(0);   // visible
    b.WriteU8(0);   // a worksheet
    WriteString(b, Utf8ToUtf16(SheetName), true);
    return b.Data();
  }());
  WriteSharedStrings(out, strings, references);
  Record(out, RecEof, "");

  // The worksheet.
  const auto sheetPos = static_cast<uint32_t>(out.Size());
  for (int i = 0; i < 4; ++i)
    out.Data()[sheetPosField + i] = static_cast<char>((sheetPos >> (8 * i)) & 0xFF);
  Record(out, RecBof, Bof(0x0010));
  TBinWriter dim;
  if (FCells.empty()) {
    dim.WriteZeros(14);
  } else {
    uint16_t minCol = MaxCols - 1, maxCol = 0;
    for (const auto& [key, cell] : FCells) {
      minCol = std::min<uint16_t>(minCol, key % MaxCols);
      maxCol = std::max<uint16_t>(maxCol, key % MaxCols);
    }
    dim.WriteU32(FCells.begin()->first / MaxCols);       // first row
    dim.WriteU32(FCells.rbegin()->first / MaxCols + 1);  // last row + 1
    dim.WriteU16(minCol);
    dim.WriteU16(static_cast<uint16_t>(maxCol + 1));
    dim.WriteU16(0);
  }
  Record(out, RecDimensions, dim.Data());
  for (const auto& [key, cell] : FCells) {
    TBinWriter b;
    b.WriteU16(static_cast<uint16_t>(key / MaxCols));
    b.WriteU16(static_cast<uint16_t>(key % MaxCols));
    const auto xf = static_cast<uint16_t>(
        cell.IsText || cell.Format < 0 ? GeneralCellXf : GeneralCellXf + 1 + cell.Format);
    b.WriteU16(xf);
    if (cell.IsText) {
      b.WriteU32(stringIndex.at(cell.Text));
      Record(out, RecLabelSst, b.Data());
    } else if (std::isfinite(cell.Value)) {
      b.WriteF64(cell.Value);
      Record(out, RecNumber, b.Data());
    } else {
      b.WriteU8(ErrorNum);
      b.WriteU8(1);  // an error value, not a Boolean
      Record(out, RecBoolErr, b.Data());
    }
  }
  Record(out, RecWindow2, [] {
    TBinWriter b;
    b.WriteU16(0x06B6);  // grid, headers, zeros, outline symbols shown; the selected sheet
    b.WriteU16(0);       // top row and left column shown
    b.WriteU16(0);
    b.WriteU16(0x40);  // grid line colour: the window text colour
    b.WriteZeros(2 + 2 + 2 + 4);
    return b.Data();
  }());
  constexpr std::size_t RangesPerRecord = 1026;
  for (std::size_t first = 0; first < FMerged.size(); first += RangesPerRecord) {
    const std::size_t n = std::min(RangesPerRecord, FMerged.size() - first);
    TBinWriter b;
    b.WriteU16(static_cast<uint16_t>(n));
    for (std::size_t i = first; i < first + n; ++i) {
      b.WriteU16(static_cast<uint16_t>(FMerged[i].FirstRow));
      b.WriteU16(static_cast<uint16_t>(FMerged[i].LastRow));
      b.WriteU16(static_cast<uint16_t>(FMerged[i].FirstCol));
      b.WriteU16(static_cast<uint16_t>(FMerged[i].LastCol));
    }
    Record(out, RecMergedCells, b.Data());
  }
  Record(out, RecEof, "");
  return std::move(out.Data());
}

std::string TXlsWorkbook::FileBytes() const {
  return CompoundDocument(WorkbookStream());
}

void TXlsWorkbook::SaveToFile(const std::string& path) const {
  WriteFileAtomically(path, FileBytes());
}

}  // namespace korvalinjari
