// foundation/datafiles: the binary database files and the design codes, on foundation/core only.
// The frame of every database file with its revision header, reader and writer (BinData), and the
// design code record, the code table and the set of codes an item is valid for (NormCons). The
// materials and products above store themselves through them.
//
// The binary database files of the program and what they are built from.
//
// Every database file is a frame: an optional revision header (a length byte and 40 bytes of
// Windows-1252 text), in tied mode 1 a revision index of two 32-bit integers, the body that
// the file kind writes, and by convention a closing 32-bit count of the body bytes which the
// reader compares. Every field is little-endian and read or written one by one through
// TBinReader and TBinWriter; no structure is ever copied as bytes.
//
// A file is read whole into memory and parsed from there, so a damaged file can only produce a
// format error, never a read beyond its end. A file is written into memory first, then into a
// temporary file in the same folder which replaces the old file only when everything was
// written: a failed save leaves the last good copy as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BinWriter.h"
#include "DateTime.h"
#include "Exceptions.h"

namespace korvalinjari {

// A database file whose bytes do not make sense: a field beyond the end of the data, a length
// byte longer than its field, a count the remaining bytes cannot hold.
KORV_DECLARE_EXCEPTION(EBinFormatError, EInOutError);

// Reads little-endian fields from a block of bytes. Every read is bounds checked and raises
// EBinFormatError when the data ends first.
class TBinReader {
 public:
  explicit TBinReader(std::string_view data) : FData(data) {}

  std::size_t Position() const { return FPos; }
  std::size_t Remaining() const { return FData.size() - FPos; }
  std::size_t Size() const { return FData.size(); }
  // Raises EBinFormatError unless `count` more bytes are left.
  void Need(std::size_t count) const;
  // Raises EBinFormatError unless `count` items of at least `itemSize` bytes each can still
  // follow; a negative count is refused as well.
  void NeedItems(int64_t count, std::size_t itemSize) const;

  uint8_t ReadU8();
  int16_t ReadI16();
  uint16_t ReadU16();
  int32_t ReadI32();
  uint32_t ReadU32();
  double ReadF64();
  std::string_view ReadBytes(std::size_t count);
  void Skip(std::size_t count) { ReadBytes(count); }
  // A text field of `fieldLength` characters after its length byte (fieldLength + 1 bytes in
  // all), Windows-1252 in the file, UTF-8 in the result. A length byte above the field's
  // length raises EBinFormatError.
  std::string ReadShortString(std::size_t fieldLength);

 private:
  std::string_view FData;
  std::size_t FPos = 0;
};

// A UTF-8 text cut to `count` characters, as a text field of that length keeps it.
std::string CutToField(std::string_view utf8, std::size_t count);

// The root of the objects that the lists of the program hold beside their names.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// Names with their objects, in order: the items of a database list, of a selection box, of a
// filtered view. An entry either owns its object (added as a unique_ptr; freed with the entry)
// or refers to an object that another list owns (added as a plain pointer; never freed here).
class TItemList {
 public:
  TItemList() = default;
  TItemList(const TItemList&) = delete;
  TItemList& operator=(const TItemList&) = delete;
  ~TItemList() { Clear(); }

  int Count() const { return static_cast<int>(FItems.size()); }
  bool Empty() const { return FItems.empty(); }

  // Each raises ERangeError for an index outside the list.
  const std::string& Strings(int index) const;
  void SetStrings(int index, std::string name);
  TObject* Objects(int index) const;
  bool OwnsObject(int index) const;

  int Add(std::string name, std::unique_ptr<TObject> object);  // the list owns the object
  int AddRef(std::string name, TObject* object);               // the object stays another's
  void Insert(int index, std::string name, std::unique_ptr<TObject> object);
  void InsertRef(int index, std::string name, TObject* object);
  // Removes an entry and frees its object when owned.
  void Delete(int index);
  // Frees the object of an entry when owned and leaves the entry without object.
  void FreeObject(int index);
  // Removes an entry and hands its owned object to the caller (none when only referred).
  std::unique_ptr<TObject> Extract(int index);
  void Move(int from, int to);
  void Exchange(int a, int b);
  // Removes every entry, freeing the owned objects.
  void Clear();
  int IndexOf(std::string_view name) const;  // exact; -1 when absent
  int IndexOfObject(const TObject* object) const;

 private:
  struct TEntry {
    std::string Name;
    TObject* Object = nullptr;
    std::unique_ptr<TObject> Owned;  // set when the entry owns Object
  };
  std::size_t Check(int index) const;
  std::vector<TEntry> FItems;
};

// The revision text of a file kind (at most 40 characters).
using TBinTiedRev = std::string;
inline constexpr std::size_t BinTiedRevLength = 40;
inline constexpr std::size_t BinHeaderSize = 41;
inline constexpr std::size_t BinRevIndexSize = 8;

struct TBinRevIndex {
  int32_t FMainIndex = 0;
  int32_t FSecIndex = 0;
};

// The header and index as they stand in a file (49 bytes).
struct TBinTiedRevRec {
  TBinTiedRev FRevStr;
  TBinRevIndex FRevIndex;
};

// The revision texts of the older revisions of a file kind; index 0 is old revision id 1.
using TOldTiedRevArray = std::vector<TBinTiedRev>;

// What a file on the disk is at one moment: whether it is there, its size, its modification
// time and the SHA-512 digest of its bytes (empty for a file that is there but cannot be read).
struct TFileStamp {
  bool Exists = false;
  uint64_t Size = 0;
  int64_t ModifiedNs = 0;
  std::string Digest;
};
// The stamp of bytes read from (or written to) the file at `path` just now.
TFileStamp FileStampOfBytes(const std::string& path, std::string_view bytes);
// The stamp of the file as it is now (it is read whole for its digest).
TFileStamp FileStampNow(const std::string& path);
// Whether two stamps show the same contents: both absent, or both there with the same size and
// digest. The modification time alone does not count: bytes saved again unchanged lose nothing
// when they are written over.
bool SameFileContents(const TFileStamp& a, const TFileStamp& b);

// Error flags of the last operation.
inline constexpr uint16_t BinErrNotOpened = 1;    // the file cannot be opened
inline constexpr uint16_t BinErrNotDataFile = 2;  // a header of another file kind
inline constexpr uint16_t BinErrFormat = 4;       // the body or record is damaged

// The base of every binary database file: the file name, the revision header with the older
// revisions of the file kind, the error flags and their messages. It knows nothing of the
// body: a derived class reads and writes it through the virtual operations.
class TBinDataFile {
 public:
  TBinDataFile(const std::string& AFileName, const TBinTiedRev& aTiedRevStr, int32_t aBinTiedMode,
               bool AUseCustomFileList);
  TBinDataFile(const TBinDataFile&) = delete;
  TBinDataFile& operator=(const TBinDataFile&) = delete;
  virtual ~TBinDataFile();

  const std::string& FileName() const { return FFileName; }
  // Another file: nothing is known of it yet.
  void SetFileName(const std::string& name);

  // Message formats, each with one "%s" for the file or folder name.
  const std::string& FileNotFoundStr() const { return FFileNotFoundStr; }
  void SetFileNotFoundStr(const std::string& s) { FFileNotFoundStr = s; }
  const std::string& NotDataFileStr() const { return FNotDataFileStr; }
  void SetNotDataFileStr(const std::string& s) { FNotDataFileStr = s; }
  const std::string& DataFormatErStr() const { return FDataFormatErStr; }
  void SetDataFormatErStr(const std::string& s) { FDataFormatErStr = s; }
  const std::string& CouldNotCreateFolderStr() const { return FCouldNotCreateFolderStr; }
  void SetCouldNotCreateFolderStr(const std::string& s) { FCouldNotCreateFolderStr = s; }
  // Takes the four formats from entries aStrBegin to aStrBegin + 3 (not found, not a data
  // file, format error, folder not created); a negative start changes nothing.
  void SetErrorStrings(int32_t aStrBegin, const std::vector<std::string>& aStrings);
  // The message of a file that is there but cannot be read: its format (the file's name and the
  // reason, followed by the folder on a line of its own) and the reasons of a folder, of a file
  // larger than the reader takes ("%s": the limit in bytes) and of one that is no regular file
  // (any other reason is the system's text). Taken from entries aStrBegin to aStrBegin + 3; a
  // negative start changes nothing.
  const std::string& CannotReadStr() const { return FCannotReadStr; }
  void SetCannotReadStrings(int32_t aStrBegin, const std::vector<std::string>& aStrings);

  uint16_t Mode() const { return FMode; }
  void SetMode(uint16_t m) { FMode = m; }
  int32_t BinTiedMode() const { return FBinTiedMode; }
  void SetBinTiedMode(int32_t m) { FBinTiedMode = m; }
  const TBinTiedRevRec& BinTiedRevRec() const { return FBinTiedRevRec; }
  const TBinTiedRev& TiedRevStr() const { return FTiedRevStr; }
  void SetTiedRevStr(const TBinTiedRev& s);
  // The header text last read or written.
  const TBinTiedRev& FileRevStr() const { return FBinTiedRevRec.FRevStr; }
  void SetFileRevStr(const TBinTiedRev& s);
  int32_t TiedRevIndex() const { return FBinTiedRevRec.FRevIndex.FMainIndex; }
  int32_t SecRevIndex() const { return FBinTiedRevRec.FRevIndex.FSecIndex; }
  void SetSecRevIndex(int32_t v) { FBinTiedRevRec.FRevIndex.FSecIndex = v; }

  bool IsOldRevisionFile() const { return FIsOldRevision; }  // the property IsOldRevision
  // 0 the current revision, 1 to n an old revision, -1 not recognised.
  int32_t RevisioId() const { return FOldRevisioId; }
  void SetRevisioId(int32_t id) { FOldRevisioId = id; }

  // Retry opening while the file is held by someone else (a bounded number of times).
  bool WaitForFileClose() const { return FWaitForFileClose; }
  void SetWaitForFileClose(bool b) { FWaitForFileClose = b; }
  uint32_t DelayTime() const { return FDelayTime; }  // milliseconds between attempts
  void SetDelayTime(uint32_t ms) { FDelayTime = ms; }
  int32_t MaxOpenAttempts() const { return FMaxOpenAttempts; }
  void SetMaxOpenAttempts(int32_t n) { FMaxOpenAttempts = n < 1 ? 1 : n; }

  bool ShowNotFindErr() const { return FShowNotFindErr; }
  void SetShowNotFindErr(bool b) { FShowNotFindErr = b; }
  bool ShowNotDataErr() const { return FShowNotDataErr; }
  void SetShowNotDataErr(bool b) { FShowNotDataErr = b; }
  bool ShowFormatErr() const { return FShowFormatErr; }
  void SetShowFormatErr(bool b) { FShowFormatErr = b; }
  bool UseCustomFileList() const { return FUseCustomFileList; }
  void SetUseCustomFileList(bool b) { FUseCustomFileList = b; }

  const TOldTiedRevArray& aOldTiedRevArray() const { return FOldTiedRevArray; }
  void SetOldRevisionStrings(const std::vector<std::string>& OldRevArray);

  // The file on the disk as this object last read it (BlockReadFile) or wrote it
  // (BlockWriteFile); none before either.
  const std::optional<TFileStamp>& KnownFileStamp() const { return FKnownStamp; }
  // The file on the disk is no longer what this object last read or wrote: another program has
  // saved it, made it or removed it since. False while the object has neither read nor written
  // it. The file is read again for this.
  bool FileChangedOnDisk() const;
  // The last read found the file but could not take it (a file of another kind, a damaged body,
  // a file that cannot be read), and the object has not written the file since: the list holds
  // its default items. The next BlockWriteFile first keeps the damaged file beside it, under
  // DamagedFileKeepName, so that it is never written over as it is.
  bool ReadDamagedFile() const { return !FDamagedKeepName.empty(); }
  // The full path the damaged file is kept under: the file's own name followed by
  // ".damaged-YYYYMMDD-HHMMSS", the local time of the read (a number is added when a different
  // file has that name already). Empty when no damaged file was read.
  const std::string& DamagedFileKeepName() const { return FDamagedKeepName; }

  uint16_t ErrorCode() const { return FErrorFlags; }
  bool FileOk() const { return FFileOk; }
  // Revision date of the contents: a day number with 1 January 1600 as day 0.
  TStDate RevPvm() const { return FRevPvm; }
  void SetRevPvm(TStDate d) { FRevPvm = d; }

  // The 1-based position of the first entry whose first 40 characters equal the header text,
  // else -1.
  static int32_t FindRevisionIndex(const TBinTiedRev& header,
                                   const std::vector<std::string>& revisions);

  // Creates one folder (its parent must exist); a failure is reported with its message and
  // the caller goes on.
  void ForceFolder(const std::string& folder);

  // Virtual operations.
  virtual void ReadFailed() {}
  virtual void AddDefaultItems(TItemList& Items) { (void)Items; }
  virtual bool IsOldRevision(const TBinTiedRev& header, const TOldTiedRevArray& revisions);
  virtual bool CheckOldRevision(const TBinTiedRev& header);
  virtual int32_t GetTiedMode() { return FBinTiedMode; }
  virtual int32_t GetFileFormatIndex();
  // Opens the file, reads the header and closes it; the flags are not cleared first.
  virtual bool FileTypeOk();
  // Reads the whole file and returns the error flags; a failed read ends in ReadFailed.
  virtual int32_t BlockReadFile();
  // Writes the whole file, after keeping a damaged file read before (ReadDamagedFile). Any
  // failure raises EInOutError and leaves the old file as it was, and so does a file that would
  // be larger than its reader takes (kDataFileReadLimit).
  virtual void BlockWriteFile();
  // A file of one record of aRecSize bytes (the record's fields encoded by the caller).
  virtual uint16_t ReadFile(std::string& DataRec, int32_t ARecSize);
  virtual void SaveFile(const std::string& DataRec, int32_t ARecSize);

 protected:
  virtual void ReadHeader(TBinReader& file);
  virtual void ReadOldBody(TBinReader& body);
  virtual void ReadBody(TBinReader& body) { (void)body; }
  virtual void WriteBody(TBinWriter& body) { (void)body; }
  virtual void ReadOldRecord(TBinReader& body, std::string& DataRec, int32_t ARecSize);
  virtual void ReadRecord(TBinReader& body, std::string& DataRec, int32_t ARecSize);

  // Adds flags to the error flags of the operation; any flag makes FileOk false.
  void SetErrorFlag(uint16_t flags);
  void SetFileOk(bool ok) { FFileOk = ok; }
  // Reads the closing count and compares it with the body bytes read so far (flag 4 when
  // they differ).
  void ReadClosingCount(TBinReader& body);
  // Writes the number of body bytes written so far as the closing count.
  static void WriteClosingCount(TBinWriter& body);
  // Shows a message of this file (an error with an OK button).
  void ShowFileError(const std::string& format, const std::string& argument);
  // Shows the message of this file that names it (format with the file's name), followed by
  // the file's folder on a line of its own, so that a user's copy and the standard one read
  // apart.
  void ShowFileErrorInFolder(const std::string& format);
  bool Busy() const { return FBusy; }

  std::size_t FDataBgnPos = 0;  // file position of the body

 private:
  // Open for reading: the whole file into FFileData. False with flag 1 on failure.
  bool OpenForRead();
  void CloseDataFile();
  // Clears the flags, opens the file and reads its header: the body when the file opened and
  // its header is one of this file kind, else none (the flags tell why). CloseDataFile follows.
  std::optional<TBinReader> OpenBody();
  // Builds the header (and index) into `out`.
  void WriteHeader(TBinWriter& out);
  void ReadBodyGuarded(TBinReader& body, bool old);
  void WriteFileBytes(const std::string& bytes, bool createFolders);
  // What BlockReadFile found on the disk: the stamp of the file (of the bytes read when it
  // opened) and, when it was there but could not be taken, the name to keep it under.
  void NoteFileRead();
  // The one log line of a read: at Info the file read, or one not there that nobody is told
  // of (a user's copy); at Warning, with the reason, any other file not read.
  void LogReadOutcome();
  // The folder of the file, as its messages name it.
  std::string FileFolder() const;
  // Keeps the damaged file read before under DamagedFileKeepName, when the file on the disk is
  // still that one; raises EInOutError when it cannot be kept.
  void KeepDamagedFile();

  std::string FFileName;
  std::string FFileNotFoundStr;
  std::string FNotDataFileStr;
  std::string FDataFormatErStr;
  std::string FCouldNotCreateFolderStr;
  std::string FCannotReadStr;
  std::string FIsFolderStr;
  std::string FTooLargeStr;
  std::string FNotRegularStr;
  std::string FOpenFailure;  // why the last open failed, in the log's words
  uint16_t FMode = 1;
  int32_t FBinTiedMode = 0;
  TBinTiedRevRec FBinTiedRevRec;
  TBinTiedRev FTiedRevStr;
  bool FIsOldRevision = false;
  bool FWaitForFileClose = true;
  int32_t FOldRevisioId = 0;
  uint32_t FDelayTime = 1000;
  int32_t FMaxOpenAttempts = 10;
  bool NeedClose = false;
  bool FShowNotFindErr = true;
  bool FShowNotDataErr = true;
  bool FShowFormatErr = true;
  bool FUseCustomFileList = false;
  TOldTiedRevArray FOldTiedRevArray;
  uint16_t FErrorFlags = 0;
  bool FFileOk = true;
  bool FOldFileOk = false;
  TStDate FRevPvm = 0;
  std::string FFileData;  // the file's bytes while it is open for reading
  bool FBusy = false;     // a read of this object is under way
  bool FWriting = false;  // a write of this object is under way
  std::optional<TFileStamp> FKnownStamp;
  std::string FDamagedKeepName;
};

// File ids: the date-time at which a database item was created or its id renewed; a value not
// above 0 means none. A value that is no number counts as set, as the stored files have it.
inline bool FileIdIsSet(double fileId) {
  return !(fileId <= 0);
}
// Two ids are the same when their day and their millisecond of the day are equal; a value that
// cannot be converted (no number, too large) is never the same as anything.
bool SameFileId(double a, double b);
// The stamp's day number (from 1 January of year 1), "." and its millisecond of the day.
std::string FileIdToStampText(double fileId);
// The value as date and time text.
std::string FileIdToDateText(double fileId);

// Revision dates as the editors show and take them: "DD/MM/yyyy", day numbers from 0
// (1 January 1600) to MaxRevisionDate (31 December 3999).
inline constexpr TStDate MaxRevisionDate = 876581;
// Empty for a day number outside that range.
std::string RevisionDateText(TStDate date);
// The date of a text "D/M/yyyy" (one or two digits for the day and the month; a year of one or
// two digits is taken as 2000 to 2099); false for anything else or a date outside the range.
bool TryRevisionDateFromText(std::string_view text, TStDate& date);

}  // namespace korvalinjari
