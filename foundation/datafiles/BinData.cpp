/*
 * Reads and writes the program's binary data files through memory: a file is loaded whole, its
 * revision header is matched against the current and older revisions, and the rest goes to a body
 * or record routine through a bounds-checked little-endian reader. Failures on the read path
 * collect as error flags and clear FFileOk, while failed writes raise. A content stamp taken at
 * each body read or write tells later whether the file changed on disk, and an unusable file is
 * copied aside before it is overwritten. The named object list, file ids and revision dates beside
 * it are independent helpers.
 */
#include "BinData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

#include "AtomicFile.h"
#include "Checked.h"
#include "Cp1252.h"
#include "ErrorUni.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "Sha512.h"
#include "SystPack.h"

namespace korvalinjari {

// ---- TBinReader -----------------------------------------------------------------------------

void TBinReader::Need(std::size_t count) const {
  if (count > Remaining())
    throw EBinFormatError("Data ends at byte " + std::to_string(FData.size()) + ", " +
                          std::to_string(count) + " bytes needed at byte " + std::to_string(FPos));
}

// Dividing the remaining bytes avoids the overflow that count * itemSize could have: with 10 bytes
// left and items of 4, 10 / 4 = 2, so a count of 3 is refused before a caller reserves room for
// it. An item size of 0 lets every non-negative count pass.
void TBinReader::NeedItems(int64_t count, std::size_t itemSize) const {
  if (count < 0) throw EBinFormatError("Negative item count " + std::to_string(count));
  if (itemSize != 0 && static_cast<uint64_t>(count) > Remaining() / itemSize)
    throw EBinFormatError("Item count " + std::to_string(count) + " beyond the data");
}

// The result is a view into the data the reader was built on, not a copy, so it must be used
// before that buffer is cleared. Need raises before FPos moves, so a failed read leaves the
// position where it was.
std::string_view TBinReader::ReadBytes(std::size_t count) {
  Need(count);
  const std::string_view v = FData.substr(FPos, count);
  FPos += count;
  return v;
}

uint8_t TBinReader::ReadU8() {
  return static_cast<uint8_t>(ReadBytes(1)[0]);
}

uint16_t TBinReader::ReadU16() {
  const std::string_view b = ReadBytes(2);
  // The low byte comes first: 34 12 (hex) gives 0x1234. Each char goes through uint8_t before it
  // is widened, because a signed char of 0x80 or more would otherwise fill the upper bits with
  // ones.
  return static_cast<uint16_t>(static_cast<uint8_t>(b[0]) |
                               (static_cast<uint16_t>(static_cast<uint8_t>(b[1])) << 8));
}

int16_t TBinReader::ReadI16() {
  return static_cast<int16_t>(ReadU16());
}

uint32_t TBinReader::ReadU32() {
  const std::string_view b = ReadBytes(4);
  uint32_t v = 0;
  // Working from the last byte to the first makes the result independent of the machine's byte
  // order: 01 02 00 00 gives 0x201, which is 513.
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<uint8_t>(b[static_cast<std::size_t>(i)]);
  return v;
}

int32_t TBinReader::ReadI32() {
  return static_cast<int32_t>(ReadU32());
}

double TBinReader::ReadF64() {
  const std::string_view b = ReadBytes(8);
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i)
    v = (v << 8) | static_cast<uint8_t>(b[static_cast<std::size_t>(i)]);
  // The 64 bits are taken over as they are, with no numeric conversion, so a stored value comes
  // back bit for bit.
  return std::bit_cast<double>(v);
}

// A stored text takes fieldLength + 1 bytes whatever its length: one length byte, then the full
// field. With a field of 20 and a length byte of 5, 21 bytes are consumed and the first 5
// characters returned; what follows them in the field is ignored.
std::string TBinReader::ReadShortString(std::size_t fieldLength) {
  Need(fieldLength + 1);
  const std::size_t n = ReadU8();
  if (n > fieldLength) {
    // Steps back over the length byte, so that after the error the reader stands where it did
    // before the call.
    FPos -= 1;
    throw EBinFormatError("Length byte " + std::to_string(n) + " beyond its field of " +
                          std::to_string(fieldLength));
  }
  const std::string_view bytes = ReadBytes(fieldLength);
  return Cp1252ToUtf8(bytes.substr(0, n));
}

// The result is UTF-8 and count is in characters, so it can hold more bytes than count: "ä" takes
// two bytes here but one in the stored field. Revision texts pass through this cut before they are
// compared, since a file can hold no more than the field.
std::string CutToField(std::string_view utf8, std::size_t count) {
  // Texts are kept in Windows-1252 in the files, one byte a character; a character the code
  // page lacks becomes "?" there, so counting characters counts bytes of the stored field.
  if (!IsValidUtf8(utf8)) return Utf8Left(Cp1252ToUtf8(Utf8ToCp1252(utf8)), count);
  return Utf8Left(utf8, count);
}

// ---- TItemList ------------------------------------------------------------------------------

std::size_t TItemList::Check(int index) const {
  // Raises before the caller has changed anything, so a bad index leaves the list as it was.
  if (index < 0 || static_cast<std::size_t>(index) >= FItems.size())
    throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
  return static_cast<std::size_t>(index);
}

const std::string& TItemList::Strings(int index) const {
  return FItems[Check(index)].Name;
}

void TItemList::SetStrings(int index, std::string name) {
  FItems[Check(index)].Name = std::move(name);
}

// The pointer is only lent: when the entry owns the object, it becomes invalid once the entry is
// deleted, freed or cleared.
TObject* TItemList::Objects(int index) const {
  return FItems[Check(index)].Object;
}

bool TItemList::OwnsObject(int index) const {
  return FItems[Check(index)].Owned != nullptr;
}

int TItemList::Add(std::string name, std::unique_ptr<TObject> object) {
  Insert(Count(), std::move(name), std::move(object));
  return Count() - 1;
}

int TItemList::AddRef(std::string name, TObject* object) {
  InsertRef(Count(), std::move(name), object);
  return Count() - 1;
}

void TItemList::Insert(int index, std::string name, std::unique_ptr<TObject> object) {
  // An index equal to Count() means append and is allowed here, though Check would refuse it.
  // Check is therefore called just for its exception, once the index is known to be out of range.
  if (index < 0 || index > Count()) Check(index);
  TEntry e;
  e.Name = std::move(name);
  // The plain pointer has to be taken before the move below, which leaves the parameter null.
  e.Object = object.get();
  e.Owned = std::move(object);
  FItems.insert(FItems.begin() + index, std::move(e));
}

// Owned stays null, so the list never destroys this object; the caller must keep it alive as long
// as the entry refers to it.
void TItemList::InsertRef(int index, std::string name, TObject* object) {
  if (index < 0 || index > Count()) Check(index);
  TEntry e;
  e.Name = std::move(name);
  e.Object = object;
  FItems.insert(FItems.begin() + index, std::move(e));
}

void TItemList::Delete(int index) {
  const std::size_t i = Check(index);
  // Holding the object in a local lets the entry leave the list first; the object is destroyed on
  // return, when the list is already consistent again.
  std::unique_ptr<TObject> owned = std::move(FItems[i].Owned);
  FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(i));
}

// The entry and its name stay in place, so the indexes of other entries do not shift. An entry
// that merely refers to an object keeps its pointer unchanged.
void TItemList::FreeObject(int index) {
  TEntry& e = FItems[Check(index)];
  if (e.Owned) {
    e.Owned.reset();
    e.Object = nullptr;
  }
}

// Removes the entry, name included, and hands ownership to the caller. For an entry added by
// reference the result is null, although Objects gave a pointer for it.
std::unique_ptr<TObject> TItemList::Extract(int index) {
  const std::size_t i = Check(index);
  std::unique_ptr<TObject> owned = std::move(FItems[i].Owned);
  FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(i));
  return owned;
}

// The target is the position the entry has afterwards, counted once it has been taken out: in A B
// C D, moving 0 to 2 first leaves B C D and then gives B C A D. Both indexes are checked before
// the erase, so a bad target loses no entry.
void TItemList::Move(int from, int to) {
  const std::size_t f = Check(from);
  const std::size_t t = Check(to);
  if (f == t) return;
  TEntry e = std::move(FItems[f]);
  FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(f));
  FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(t), std::move(e));
}

void TItemList::Exchange(int a, int b) {
  std::swap(FItems[Check(a)], FItems[Check(b)]);
}

void TItemList::Clear() {
  // Entries go from the last to the first, so an owned object never outlives the entries
  // before it by surprise.
  while (!FItems.empty())
    FItems.pop_back();
}

// Compares names byte for byte, so case matters, and gives the first of several equal names.
int TItemList::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].Name == name) return static_cast<int>(i);
  return -1;
}

// A null argument finds the first entry that has no object.
int TItemList::IndexOfObject(const TObject* object) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].Object == object) return static_cast<int>(i);
  return -1;
}

// ---- File stamps -----------------------------------------------------------------------------

namespace {

// A file that cannot be examined gives 0. The seconds are widened to 64 bits before the
// multiplication, so the product is not computed in a narrower type.
int64_t ModifiedNs(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

}  // namespace

// Size and digest come from the bytes passed in, while the time is asked from the disk at the
// moment of the call, so it may belong to a newer file than the bytes do.
TFileStamp FileStampOfBytes(const std::string& path, std::string_view bytes) {
  TFileStamp stamp;
  stamp.Exists = true;
  stamp.Size = bytes.size();
  stamp.ModifiedNs = ModifiedNs(path);
  stamp.Digest = Sha512Hex(bytes);
  return stamp;
}

TFileStamp FileStampNow(const std::string& path) {
  std::string bytes;
  const int err = ReadAllBytes(path, bytes, kDataFileReadLimit);
  if (err == 0) return FileStampOfBytes(path, bytes);
  TFileStamp stamp;
  // A file that is there but cannot be read is still marked as existing, with the size and time
  // the system gives for it but without a digest.
  stamp.Exists = !(err == ENOENT || err == ENOTDIR);
  if (stamp.Exists) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) stamp.Size = static_cast<uint64_t>(st.st_size);
    stamp.ModifiedNs = ModifiedNs(path);
  }
  return stamp;
}

// The modification time is left out on purpose of the comparison: a file rewritten with the same
// bytes counts as unchanged. Two missing files are equal.
bool SameFileContents(const TFileStamp& a, const TFileStamp& b) {
  if (a.Exists != b.Exists) return false;
  if (!a.Exists) return true;
  return a.Size == b.Size && a.Digest == b.Digest;
}

// ---- TBinDataFile ---------------------------------------------------------------------------

namespace {

// Marks an operation of a file object as under way (a read, a write) while it lives.
class TUnderWay {
 public:
  // The flag is cleared in the destructor, so an exception cannot leave the object marked busy. It
  // goes to false and not back to its earlier value; callers must therefore test the flag before
  // making a guard, or an inner guard would end the mark of the outer operation.
  explicit TUnderWay(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TUnderWay() { FFlag = false; }
  TUnderWay(const TUnderWay&) = delete;
  TUnderWay& operator=(const TUnderWay&) = delete;

 private:
  bool& FFlag;
};

std::string CurrentFolder() {
  char buf[4096];
  if (::getcwd(buf, sizeof buf) == nullptr) return {};
  return IncludeTrailingSlash(buf);
}

// Opening errors that no wait can cure: the file or a folder on its path is not there, the user
// may not read it, or it is no regular file or far too large for a database.
bool IsPermanentOpenError(int err) {
  return err == ENOENT || err == ENOTDIR || err == EISDIR || err == ENAMETOOLONG || err == ELOOP ||
         err == EINVAL || err == EACCES || err == EPERM || err == EFBIG || err == ENOTREGULAR;
}

// The time stamp of a file id, computed as the stored ids were: the value in whole milliseconds
// (halves to even), split into the day (1 January of year 1 is day 1) and the millisecond of
// the day. False when the value cannot be counted in milliseconds.
bool FileIdStamp(double value, int64_t& day, int64_t& msOfDay) {
  const double scaled = value * static_cast<double>(MSecsPerDay);
  // The limit lies just under 2^63 (about 9.223e18), so both the conversion to a 64-bit integer
  // and the change of sign below stay in range.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) return false;
  const int64_t count = RoundHalfEven(scaled);
  const int64_t absCount = count < 0 ? -count : count;
  msOfDay = absCount % MSecsPerDay;
  // A negative value counts its days backwards while the time of day still runs forwards. For
  // -1.25 the count is -108000000 ms; its absolute value splits into 1 day and 21600000 ms, giving
  // DateDelta - 1 at six in the morning.
  day = count < 0 ? DateDelta - absCount / MSecsPerDay : count / MSecsPerDay + DateDelta;
  return true;
}

}  // namespace

// Opens no file. With a custom file list a missing file is not reported to the user, because such
// a copy may simply not have been made yet.
TBinDataFile::TBinDataFile(const std::string& AFileName, const TBinTiedRev& aTiedRevStr,
                           int32_t aBinTiedMode, bool AUseCustomFileList)
    : FFileName(AFileName),
      FFileNotFoundStr("Tiedostoa %s ei löydy hakemistosta: "),
      FNotDataFileStr("Tiedosto %s ei ole ohjelman käyttämä datatiedosto! Hakemisto: "),
      FDataFormatErStr("Tiedoston %s formatti on virheellinen! Hakemisto: "),
      FCouldNotCreateFolderStr("Hakemistoa %s ei voitu luoda"),
      FCannotReadStr("Tiedostoa %s ei voi lukea (%s) hakemistosta: "),
      FIsFolderStr("se on kansio"),
      FTooLargeStr("se on suurempi kuin %s tavua"),
      FNotRegularStr("se ei ole tavallinen tiedosto"),
      FBinTiedMode(aBinTiedMode),
      FTiedRevStr(CutToField(aTiedRevStr, BinTiedRevLength)),
      FShowNotFindErr(!AUseCustomFileList),
      FUseCustomFileList(AUseCustomFileList),
      FRevPvm(CurrentStDate()) {}

TBinDataFile::~TBinDataFile() = default;

// The stamp and the name for a damaged copy describe the previous file. If they stayed, the new
// file would be compared with the old one's contents.
void TBinDataFile::SetFileName(const std::string& name) {
  FFileName = name;
  FKnownStamp.reset();
  FDamagedKeepName.clear();
}

void TBinDataFile::SetTiedRevStr(const TBinTiedRev& s) {
  FTiedRevStr = CutToField(s, BinTiedRevLength);
}

void TBinDataFile::SetFileRevStr(const TBinTiedRev& s) {
  FBinTiedRevRec.FRevStr = CutToField(s, BinTiedRevLength);
}

// A negative start keeps the built-in texts. The four texts must follow one another in the list in
// the order used below, and a list that ends too early raises.
void TBinDataFile::SetErrorStrings(int32_t aStrBegin, const std::vector<std::string>& aStrings) {
  if (aStrBegin < 0) return;
  auto at = [&](int32_t k) -> const std::string& {
    const auto i = static_cast<std::size_t>(aStrBegin) + static_cast<std::size_t>(k);
    if (i >= aStrings.size()) RaiseRangeError("List index out of bounds");
    return aStrings[i];
  };
  FFileNotFoundStr = at(0);
  FNotDataFileStr = at(1);
  FDataFormatErStr = at(2);
  FCouldNotCreateFolderStr = at(3);
}

void TBinDataFile::SetCannotReadStrings(int32_t aStrBegin,
                                        const std::vector<std::string>& aStrings) {
  if (aStrBegin < 0) return;
  const auto end = static_cast<std::size_t>(aStrBegin) + 4;
  // Tested once for all four texts before the first assignment, so a list that is too short
  // changes none of them. A start of 10 needs at least 14 entries.
  if (end > aStrings.size()) RaiseRangeError("List index out of bounds");
  FCannotReadStr = aStrings[end - 4];
  FIsFolderStr = aStrings[end - 3];
  FTooLargeStr = aStrings[end - 2];
  FNotRegularStr = aStrings[end - 1];
}

void TBinDataFile::SetOldRevisionStrings(const std::vector<std::string>& OldRevArray) {
  FOldTiedRevArray.clear();
  for (const auto& s : OldRevArray)
    FOldTiedRevArray.push_back(CutToField(s, BinTiedRevLength));
}

// Positions count from 1, and -1 means no match. Each revision is cut to the stored field first,
// since a longer one could never equal what a file holds.
int32_t TBinDataFile::FindRevisionIndex(const TBinTiedRev& header,
                                        const std::vector<std::string>& revisions) {
  for (std::size_t i = 0; i < revisions.size(); ++i)
    if (CutToField(revisions[i], BinTiedRevLength) == header) return static_cast<int32_t>(i + 1);
  return -1;
}

void TBinDataFile::ShowFileError(const std::string& format, const std::string& argument) {
  ShowAppMessage(FormatMessageText(format, {argument}), mtError, Btn(mbOK), 0);
}

// A file name without a folder is opened relative to the working folder, so that is the folder
// shown to the user.
std::string TBinDataFile::FileFolder() const {
  const std::string folder = ExtractFilePath(FFileName);
  return folder.empty() ? CurrentFolder() : folder;
}

void TBinDataFile::ShowFileErrorInFolder(const std::string& format) {
  ShowAppMessage(FormatMessageText(format, {ExtractFileName(FFileName)}) + "\n" + FileFolder(),
                 mtError, Btn(mbOK), 0);
}

// Makes a single level, so a missing parent has to be made by an earlier call. The second
// existence test accepts a folder that someone else made between the first test and mkdir. Failure
// shows a message but does not raise, and the caller goes on.
void TBinDataFile::ForceFolder(const std::string& folder) {
  const std::string path = ExcludeTrailingSlash(folder);
  if (path.empty() || DirectoryExists(path)) return;
  if (::mkdir(path.c_str(), 0777) != 0 && !DirectoryExists(path))
    ShowFileError(FCouldNotCreateFolderStr, folder);
}

// Flags add up and are not removed here; any non-zero flag also marks the file as not usable.
void TBinDataFile::SetErrorFlag(uint16_t flags) {
  FErrorFlags = static_cast<uint16_t>(FErrorFlags | flags);
  if (flags != 0) FFileOk = false;
}

// On a match FOldRevisioId becomes the position counted from 1, so the second old revision gives
// 2; 0 is what ReadHeader sets for the current revision. With an empty list the id is left
// untouched.
bool TBinDataFile::IsOldRevision(const TBinTiedRev& header, const TOldTiedRevArray& revisions) {
  if (revisions.empty()) return false;
  FOldRevisioId = -1;
  for (std::size_t i = 0; i < revisions.size(); ++i) {
    if (CutToField(revisions[i], BinTiedRevLength) == header) {
      FOldRevisioId = static_cast<int32_t>(i + 1);
      return true;
    }
  }
  return false;
}

bool TBinDataFile::CheckOldRevision(const TBinTiedRev& header) {
  return IsOldRevision(header, FOldTiedRevArray);
}

// The current format is numbered right after the old ones: with three old revisions it is 4.
// WriteHeader stores this number as the main index when the tied mode is 1.
int32_t TBinDataFile::GetFileFormatIndex() {
  if (FOldTiedRevArray.empty()) {
    if (FBinTiedMode == 1)
      ShowAppMessage("Funktiota GetFileFormatIndex ei ole periytetty", mtError, Btn(mbOK), 0);
    return 0;
  }
  return CheckedAdd(static_cast<int32_t>(FOldTiedRevArray.size()), int32_t{1});
}

// Loads the whole file into FFileData; NeedClose then tells the other routines that those bytes
// are there. On failure the flag is set, FOpenFailure holds the reason for the log and the user is
// told where the settings ask for it.
bool TBinDataFile::OpenForRead() {
  NeedClose = false;
  FOldFileOk = false;
  FOpenFailure.clear();
  int attempts = 0;
  for (;;) {
    const int err = ReadAllBytes(FFileName, FFileData, kDataFileReadLimit);
    if (err == 0) break;
    ++attempts;
    // No other program holds a lock that keeps this file from being read, but a file being
    // replaced or a share that hiccups may refuse one attempt: wait and retry a
    // bounded number of times.
    if (!IsPermanentOpenError(err) && FWaitForFileClose && attempts < FMaxOpenAttempts) {
      // Window messages run during this wait, so events can reach this same object; the callers
      // hold FBusy to refuse a nested read. With a limit of 5 attempts there are at most 5 reads
      // and 4 waits.
      WaitPumping(FDelayTime);
      continue;
    }
    FFileData.clear();
    SetErrorFlag(BinErrNotOpened);
    const std::string folder = FileFolder();
    // LogReadOutcome compares this text with "not found" to recognise a missing file, so the
    // wording has to stay the same in both places.
    FOpenFailure = err == ENOENT || err == ENOTDIR ? std::string("not found")
                                                   : ReadErrorText(err, kDataFileReadLimit);
    if (err == ENOENT || err == ENOTDIR) {
      // Not there: a user's copy that is missing is no fault.
      if (FShowNotFindErr)
        ShowAppMessage(
            FormatMessageText(FFileNotFoundStr, {ExtractFileName(FFileName)}) + "\n" + folder,
            mtError, Btn(mbOK), 0);
    } else {
      // There, but not to be read: said for every copy, with the reason, since what it holds
      // is not used.
      const std::string reason =
          err == EISDIR        ? FIsFolderStr
          : err == EFBIG       ? FormatMessageText(FTooLargeStr, {std::to_string(kDataFileReadLimit)})
          : err == ENOTREGULAR ? FNotRegularStr
                               : std::string(std::strerror(err));
      ShowAppMessage(
          FormatMessageText(FCannotReadStr, {ExtractFileName(FFileName), reason}) + "\n" + folder,
          mtError, Btn(mbOK), 0);
    }
    return false;
  }
  NeedClose = true;
  return true;
}

void TBinDataFile::CloseDataFile() {
  if (NeedClose) {
    FFileData.clear();
    // clear alone may keep the capacity; this asks for the memory of a large file back. Readers
    // and views made from FFileData are invalid from here on.
    FFileData.shrink_to_fit();
  }
  NeedClose = false;
}

void TBinDataFile::ReadHeader(TBinReader& file) {
  FDataBgnPos = 0;
  // Without an expected revision the file has no header, and the body begins at byte 0.
  if (!FFileOk || FTiedRevStr.empty()) return;
  FIsOldRevision = false;
  FOldRevisioId = -1;
  int32_t tiedMode = FBinTiedMode;

  // A header that is cut short or whose length byte runs past its field is no header of ours.
  bool readOk = false;
  TBinTiedRev header;
  if (file.Remaining() >= BinHeaderSize) {
    const std::string_view raw = file.ReadBytes(BinHeaderSize);
    const std::size_t n = static_cast<uint8_t>(raw[0]);
    if (n <= BinTiedRevLength) {
      header = Cp1252ToUtf8(raw.substr(1, n));
      readOk = true;
    }
  }
  FBinTiedRevRec.FRevStr = header;

  // A header that is just the beginning of the expected revision is accepted too: "ABC 1" passes
  // where "ABC 12" is expected. The empty header is excluded first because it would match every
  // revision.
  if (readOk && !header.empty() && FTiedRevStr.compare(0, header.size(), header) == 0) {
    FOldRevisioId = 0;
  } else if (readOk && CheckOldRevision(header)) {
    FIsOldRevision = true;
    // This sends the rest of the file to ReadOldBody or ReadOldRecord instead of the current
    // routines. The tied mode is asked again, after the revision has been matched, because it
    // decides whether two index numbers follow the header.
    FOldFileOk = true;
    tiedMode = GetTiedMode();
  } else {
    SetErrorFlag(BinErrNotDataFile);
    if (FShowNotDataErr) ShowFileErrorInFolder(FNotDataFileStr);
  }

  if (FFileOk) {
    if (tiedMode == 1) {
      if (file.Remaining() >= BinRevIndexSize) {
        FBinTiedRevRec.FRevIndex.FMainIndex = file.ReadI32();
        FBinTiedRevRec.FRevIndex.FSecIndex = file.ReadI32();
      } else {
        SetErrorFlag(BinErrFormat);
        if (FShowFormatErr) ShowFileErrorInFolder(FDataFormatErStr);
      }
    } else {
      // Clears the index numbers of an earlier read, since this layout stores none.
      FBinTiedRevRec.FRevIndex = TBinRevIndex{};
    }
    FDataBgnPos = file.Position();
  }
}

// The default for a class that lists old revisions without knowing their layout: the file is
// reported as a format error and not read as if it were current.
void TBinDataFile::ReadOldBody(TBinReader& body) {
  (void)body;
  SetErrorFlag(BinErrFormat);
}

void TBinDataFile::ReadBodyGuarded(TBinReader& body, bool old) {
  try {
    if (old)
      ReadOldBody(body);
    else
      ReadBody(body);
  } catch (const Exception&) {
    // A body that ends early or holds an impossible field is a damaged file, whichever field
    // it was: the list reports a format error and falls back to its defaults.
    SetErrorFlag(BinErrFormat);
  }
}

// The position is taken before the count itself is read, so a body of 120 bytes must be followed
// by the number 120. The reader from OpenBody starts at the first body byte, which keeps the
// header out of the count.
void TBinDataFile::ReadClosingCount(TBinReader& body) {
  const auto bytes = static_cast<int64_t>(body.Position());
  if (body.Remaining() < 4) {
    SetErrorFlag(BinErrFormat);
    return;
  }
  if (body.ReadI32() != bytes) SetErrorFlag(BinErrFormat);
}

// Has to come last in a body, because it stores the size written so far, without its own four
// bytes.
void TBinDataFile::WriteClosingCount(TBinWriter& body) {
  body.WriteI32(CheckedCast<int32_t>(body.Size()));
}

// Judges the file by its header and leaves the body unread. During another read the answer is
// false, which then says nothing about the file.
bool TBinDataFile::FileTypeOk() {
  if (FBusy) return false;
  const TUnderWay busy(FBusy);
  FFileOk = true;
  if (OpenForRead()) {
    TBinReader file(FFileData);
    ReadHeader(file);
  }
  CloseDataFile();
  return FFileOk;
}

std::optional<TBinReader> TBinDataFile::OpenBody() {
  FErrorFlags = 0;
  FFileOk = true;
  if (!OpenForRead()) return std::nullopt;
  TBinReader file(FFileData);
  ReadHeader(file);
  if (!FFileOk) return std::nullopt;
  // A fresh reader makes positions count from the start of the body, as the closing count
  // requires. It looks into FFileData, so the caller must finish with it before CloseDataFile.
  return TBinReader(std::string_view(FFileData).substr(FDataBgnPos));
}

int32_t TBinDataFile::BlockReadFile() {
  // A read that is waiting for its file lets the message loop run; an event handled then may
  // ask this object for another read. That read is refused instead of running inside the
  // first one.
  if (FBusy) return BinErrNotOpened;
  const TUnderWay busy(FBusy);
  if (std::optional<TBinReader> body = OpenBody()) {
    ReadBodyGuarded(*body, FOldFileOk);
    if (FErrorFlags != 0) FFileOk = false;
    // Reached only when the header was accepted; opening and header failures have their own
    // messages, so the user does not get two for one fault.
    if (!FFileOk && FShowFormatErr) ShowFileErrorInFolder(FDataFormatErStr);
  }
  // Must come before CloseDataFile, since it takes the stamp from the bytes still in memory.
  NoteFileRead();
  CloseDataFile();
  LogReadOutcome();
  if (!FFileOk) ReadFailed();
  return FErrorFlags;
}

void TBinDataFile::LogReadOutcome() {
  // A note for support: which database files a run read, and which it could not.
  if (FFileOk) {
    LogWrite("Database file read (" + FFileName + ")", LogLevel::Info);
    return;
  }
  const bool missing = (FErrorFlags & BinErrNotOpened) != 0 && FOpenFailure == "not found";
  const std::string reason = (FErrorFlags & BinErrNotOpened) != 0 ? FOpenFailure
                             : (FErrorFlags & BinErrNotDataFile) != 0
                                 ? std::string("not a data file of this program")
                                 : std::string("the format is damaged");
  // A copy that is not there and that nobody is told of (a user's copy not made yet) is no
  // fault; every other file not read is one, and the log says so whatever its threshold.
  LogWrite("Database file not read, error flags " + std::to_string(FErrorFlags) + " (" +
               FFileName + "): " + reason,
           missing && !FShowNotFindErr ? LogLevel::Info : LogLevel::Warning);
}

// Stamping the bytes that were read, rather than the file as it is now, lets a change made during
// the read show up later. If nothing was loaded, the disk is asked. For a file that exists but was
// not usable, the name of its copy is fixed here with the local time of the read, though no copy
// is made until a write.
void TBinDataFile::NoteFileRead() {
  FKnownStamp = NeedClose ? FileStampOfBytes(FFileName, FFileData) : FileStampNow(FFileName);
  FDamagedKeepName.clear();
  if (FFileOk || !FKnownStamp->Exists) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char when[32] = "";
  if (::localtime_r(&now, &local) != nullptr)
    std::strftime(when, sizeof when, "%Y%m%d-%H%M%S", &local);
  FDamagedKeepName = FFileName + ".damaged-" + when;
}

// False while there is no stamp, that is before the first read or write. A file that has been
// deleted since counts as changed. Each call reads and digests the whole file.
bool TBinDataFile::FileChangedOnDisk() const {
  return FKnownStamp && !SameFileContents(*FKnownStamp, FileStampNow(FFileName));
}

void TBinDataFile::KeepDamagedFile() {
  if (FDamagedKeepName.empty() || !FKnownStamp) return;
  std::string bytes;
  const int err = ReadAllBytes(FFileName, bytes, kDataFileReadLimit);
  if (err == ENOENT || err == ENOTDIR) return;  // gone: nothing left to keep
  // Raising here stops the write that would follow, so the damaged file is not replaced before a
  // copy exists.
  if (err != 0)
    RaiseWriteError(FFileName,
                    "the damaged file could not be read to keep it (" +
                        ReadErrorText(err, kDataFileReadLimit) + ")",
                    0);
  // A file of other bytes is no longer the damaged one: it is not kept as such.
  if (!SameFileContents(*FKnownStamp, FileStampOfBytes(FFileName, bytes))) return;
  std::string keep = FDamagedKeepName;
  bool keptAlready = false;
  // Tries the plain name, then "-2", "-3" and so on. A free name ends the search, and so does a
  // copy that already holds the same bytes, as after an earlier write that failed once the copy
  // was made. A name taken by other contents is passed over, never overwritten.
  for (int n = 2;; ++n) {
    std::string there;
    const int found = ReadAllBytes(keep, there, kDataFileReadLimit);
    if (found == ENOENT) break;
    if (found == 0 && there == bytes) {
      keptAlready = true;
      break;
    }
    keep = FDamagedKeepName + "-" + std::to_string(n);
  }
  if (!keptAlready) WriteOwnFileAtomically(keep, bytes);
  FDamagedKeepName = keep;
  LogWrite("Damaged database file kept as " + keep, LogLevel::Info);
}

// The counterpart of ReadHeader: with an empty revision nothing is written, and the two index
// numbers follow only in tied mode 1. Both sides must change together.
void TBinDataFile::WriteHeader(TBinWriter& out) {
  if (FTiedRevStr.empty()) return;
  FBinTiedRevRec.FRevStr = FTiedRevStr;
  out.WriteShortString(FTiedRevStr, BinTiedRevLength);
  if (FBinTiedMode == 1) {
    FBinTiedRevRec.FRevIndex.FMainIndex = GetFileFormatIndex();
    out.WriteI32(FBinTiedRevRec.FRevIndex.FMainIndex);
    out.WriteI32(FBinTiedRevRec.FRevIndex.FSecIndex);
  }
}

void TBinDataFile::WriteFileBytes(const std::string& bytes, bool createFolders) {
  // A file the reader would refuse for its size is not written: the old one stays.
  if (bytes.size() > kDataFileReadLimit)
    RaiseWriteError(FFileName,
                    "it would be larger than " + std::to_string(kDataFileReadLimit) + " bytes", 0);
  if (createFolders) {
    const std::string folder = ExtractFilePath(FFileName);
    if (!folder.empty()) {
      // ForceFolder makes one level at a time, so the parent goes first: for "/a/b/c.bin" that is
      // "/a/" and then "/a/b/". Missing levels above these two are not made.
      const std::string parent = ExtractFilePath(ExcludeTrailingSlash(folder));
      if (!parent.empty() && parent != folder) ForceFolder(parent);
      ForceFolder(folder);
    }
  }
  WriteOwnFileAtomically(FFileName, bytes);
}

void TBinDataFile::BlockWriteFile() {
  if (FWriting) RaiseWriteError(FFileName, "the file is being written already", 0);
  const TUnderWay writing(FWriting);

  // The whole file is built in memory first: a body that cannot be written completely never
  // reaches the disk.
  TBinWriter out;
  WriteHeader(out);
  // The body gets its own writer so that WriteClosingCount counts from the first body byte and not
  // from the header.
  TBinWriter body;
  WriteBody(body);
  out.WriteBytes(body.Data());
  KeepDamagedFile();
  WriteFileBytes(out.Data(), true);
  // The stamp of the bytes just written keeps this object's own write from looking like a change
  // by someone else. If the write raises, the old stamp and the name for the damaged copy remain
  // for the next attempt.
  FKnownStamp = FileStampOfBytes(FFileName, out.Data());
  FDamagedKeepName.clear();
}

// Reads one plain record in place of a body. It neither takes a stamp nor calls ReadFailed; the
// caller learns the result from the returned flags.
uint16_t TBinDataFile::ReadFile(std::string& DataRec, int32_t ARecSize) {
  if (FBusy) return BinErrNotOpened;
  const TUnderWay busy(FBusy);
  if (std::optional<TBinReader> body = OpenBody()) {
    try {
      if (FOldFileOk)
        ReadOldRecord(*body, DataRec, ARecSize);
      else
        ReadRecord(*body, DataRec, ARecSize);
    } catch (const Exception&) {
      SetErrorFlag(BinErrFormat);
    }
  }
  CloseDataFile();
  LogReadOutcome();
  return FErrorFlags;
}

void TBinDataFile::ReadOldRecord(TBinReader& body, std::string& DataRec, int32_t ARecSize) {
  (void)body;
  (void)DataRec;
  (void)ARecSize;
  SetErrorFlag(BinErrFormat);
}

void TBinDataFile::ReadRecord(TBinReader& body, std::string& DataRec, int32_t ARecSize) {
  if (ARecSize < 0 || body.Remaining() < static_cast<std::size_t>(ARecSize)) {
    SetErrorFlag(BinErrFormat);
  } else {
    DataRec.assign(body.ReadBytes(static_cast<std::size_t>(ARecSize)));
    // The record is followed by its own size, so a record of 200 bytes needs 204. DataRec is
    // already filled when this test fails, so the caller must look at the flags before using it.
    if (body.Remaining() < 4 || body.ReadI32() != ARecSize) SetErrorFlag(BinErrFormat);
  }
  if (FErrorFlags != 0) FFileOk = false;
  if (!FFileOk && FShowFormatErr) ShowFileErrorInFolder(FDataFormatErStr);
}

// Writes the layout that ReadRecord expects. Unlike BlockWriteFile it makes no folders, keeps no
// damaged copy and leaves the stamp alone.
void TBinDataFile::SaveFile(const std::string& DataRec, int32_t ARecSize) {
  if (ARecSize < 0 || DataRec.size() != static_cast<std::size_t>(ARecSize))
    RaiseWriteError(FFileName, "the record does not have its size", 0);
  if (FWriting) RaiseWriteError(FFileName, "the file is being written already", 0);
  const TUnderWay writing(FWriting);
  TBinWriter out;
  WriteHeader(out);
  out.WriteBytes(DataRec);
  out.WriteI32(ARecSize);
  WriteFileBytes(out.Data(), false);
}

// ---- File ids -------------------------------------------------------------------------------

bool SameFileId(double a, double b) {
  int64_t da = 0, ma = 0, db = 0, mb = 0;
  // Comparing whole milliseconds ignores rounding differences in the last bits of a double. An id
  // that cannot be counted, such as NaN, equals nothing, itself included.
  if (!FileIdStamp(a, da, ma) || !FileIdStamp(b, db, mb)) return false;
  return da == db && ma == mb;
}

std::string FileIdToStampText(double fileId) {
  int64_t day = 0, ms = 0;
  if (!FileIdStamp(fileId, day, ms)) return {};
  // The part after the dot is a plain number of milliseconds without leading zeros, not a decimal
  // fraction: an id of 1.5 ends in ".43200000".
  return std::to_string(day) + "." + std::to_string(ms);
}

std::string FileIdToDateText(double fileId) {
  try {
    return DateTimeToText(fileId);
  } catch (const Exception&) {
    return {};
  }
}

// ---- Revision dates -------------------------------------------------------------------------

std::string RevisionDateText(TStDate date) {
  int day = 0, month = 0, year = 0;
  // The range is tested before the conversion, and a date outside it gives an empty text.
  if (date < 0 || date > MaxRevisionDate || !StDateToDMY(date, day, month, year)) return {};
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", day, month, year);
  return text;
}

bool TryRevisionDateFromText(std::string_view text, TStDate& date) {
  int parts[3] = {0, 0, 0};
  int digits[3] = {0, 0, 0};
  int part = 0;
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  for (const char c : text) {
    if (c == '/' || c == '.' || c == '-') {
      if (++part > 2) return false;
    } else if (c >= '0' && c <= '9') {
      // At most four digits per part keeps each number at 9999 or below, so the sum in the next
      // step cannot overflow.
      if (++digits[part] > 4) return false;
      parts[part] = parts[part] * 10 + (c - '0');
    } else {
      return false;
    }
  }
  // Exactly three parts are needed: one or two digits each for day and month, and one, two or four
  // for the year. Empty parts, as in "1//24", fail here because their digit count is 0.
  if (part != 2 || digits[0] == 0 || digits[0] > 2 || digits[1] == 0 || digits[1] > 2 ||
      digits[2] == 0 || digits[2] == 3)
    return false;
  int year = parts[2];
  // The number of digits decides, not the value: "5.3.7" means the year 2007, while "5.3.0007"
  // keeps the year 7 and is left to the date check below.
  if (digits[2] <= 2) year += 2000;
  const TStDate d = DMYtoStDate(parts[0], parts[1], year);
  if (d == BadDate || d < 0 || d > MaxRevisionDate) return false;
  // The caller's date is written only after every check has passed, so a refused text leaves it
  // unchanged.
  date = d;
  return true;
}

}  // namespace korvalinjari
