// A small non-visual helper that walks a folder tree depth-first and reports every folder and
// every file whose name matches one of several masks, through events. The profile catalogue
// uses it to list old profile files in the program folder.
//
// Each level of depth keeps its own enumeration of one folder. The entries of a folder are
// taken in a fixed order (by name, letters a to z without regard to case), so that a walk
// reports the same things in the same order every time. Symbolic links are reported as files
// and never entered, so a link that points back up the tree cannot make a walk endless.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// What the enumeration knows of one entry of a folder.
struct TDWFindData {
  std::string Name;       // the entry's name, without folder
  bool IsFolder = false;  // a folder (a symbolic link is never one)
  bool IsLink = false;    // a symbolic link
  uint64_t Size = 0;      // bytes, for a file
  std::time_t ModifyTime = 0;
};

// The platform's code for "no more files" of an enumeration, which ends a level quietly.
inline constexpr int32_t ErrorNoMoreFiles = 18;

// True when the name matches the mask: "?" is any one character, "*" any run of characters
// (none included); the letters a to z compare without regard to case, every other character
// must be equal. A name without "." is matched as if it ended in "." (so "*.*" matches it).
bool DWMatchesMask(std::string_view name, std::string_view mask);

class TDWFileFind {
 public:
  using TFindFileEvent = std::function<void(const std::string& FilePath,
                                            const std::string& FileName, const TDWFindData* data)>;
  using TFindFolderEvent = std::function<void(const std::string& UpperPath,
                                              const std::string& Folder, const TDWFindData* data)>;
  // Error is the platform's error code (errno); `skip` arrives True: leave it to go on past
  // the folder, set it False to end the walk.
  using TFindErrorEvent = std::function<void(int32_t Error, const std::string& Path, bool& skip)>;
  using TGoPrevFolderEvent = std::function<void(int32_t Deep, const std::string& Path)>;

  TDWFileFind();
  ~TDWFileFind();
  TDWFileFind(const TDWFileFind&) = delete;
  TDWFileFind& operator=(const TDWFileFind&) = delete;

  TFindFileEvent OnFindFile;
  TFindFolderEvent OnFindFolder;
  TFindErrorEvent OnFindError;
  TGoPrevFolderEvent OnGoPrevFolder;
  // Set by an event handler to end the walk; every open enumeration is closed.
  bool Stop = false;

  const std::string& RootFolder() const { return FRootFolder; }
  // One trailing "/" is removed. A walk starts in the root followed by "/", so an empty root is
  // the root of the file system.
  void SetRootFolder(const std::string& Value);
  const std::string& Mask() const { return FMask; }
  // Masks separated by ";", each trimmed of blanks; an empty text means "*.*". An empty part
  // stays as an empty mask, which matches nothing.
  void SetMask(const std::string& Value);
  const std::vector<std::string>& MaskList() const { return FMaskList; }
  // The deepest level entered: 0 the root folder only, -1 (the default) no limit. Folders one
  // level below the limit are still reported, only not entered.
  int32_t DeepLimit() const { return FDeepLimit; }
  void SetDeepLimit(int32_t Value) { FDeepLimit = Value; }
  // The current depth during a walk; 0 is the root folder.
  int32_t Deep() const { return FDeep; }

  // True when the name matches any non-empty mask of the mask list.
  bool MatchesMasks(std::string_view name) const;

  // Walks the tree. Returns the last answer of OnFindError, True when no error was reported.
  bool DoFind();

  // The number of enumerations open now (every one is closed when a walk ends).
  int32_t OpenLevels() const;

 private:
  struct TLevel;
  // The folder enumerated at a depth: the root, then the names of the current entries of the
  // levels above it, with a closing "/".
  std::string FolderOfDepth(int32_t depth) const;
  // The path of a depth: the folder of that depth followed by the name of its current entry
  // and "/".
  std::string PathOfDepth(int32_t depth) const;
  // Opens the enumeration of a depth; 0 or the error code.
  int32_t StartLevel(int32_t depth);
  // Moves the level to its next entry; 0, ErrorNoMoreFiles or an error code.
  int32_t NextEntry(int32_t depth);
  void CloseLevel(int32_t depth);
  void CloseAll();

  std::string FMask = "*.*";
  std::vector<std::string> FMaskList{"*.*"};
  std::string FRootFolder;
  int32_t FDeep = 0;
  int32_t FDeepLimit = -1;
  std::vector<std::unique_ptr<TLevel>> FFindStruct;
};

}  // namespace korvalinjari
