// The readers of text input: the language files, the INI file and the command line.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Cp1252.h"
#include "FuzzTargets.h"
#include "IniFile.h"
#include "KnownFolders.h"
#include "KaytMuut.h"
#include "Logger.h"
#include "SystPack.h"
#include "VivuzText.h"

namespace korvalinjari::fuzz {

// ---- Language files -----------------------------------------------------------------------
// The first byte chooses the language (and so the file's code page), the rest is the file of
// the interface and of the report of that language, read from a program folder of its own as
// the program reads it (its size limit included).

namespace {

// Puts the language settings, the program folder and the file access back when it goes, so
// that the targets after it in one process see the program as it was.
class TLanguageFileInput {
 public:
  TLanguageFileInput(const uint8_t* data, std::size_t size, const std::string& code) {
    // A program folder of the target's own: no other language file of the disk is ever read.
    ProgramFolder = FuzzTempFile("program") + "/";
    std::filesystem::create_directories(ProgramFolder);
    for (const char* kind : {".T", ".P"})
      WriteFuzzFile(std::string("program/") + LanguageFileBase + kind + code, data, size);
    if (!UIStrings || !PrintStrings || !DrawingColors) InitLanguageTexts();
    // A file held by another program is not waited for.
    SetLanguageFileAccessForTests({{}, [](uint32_t) {}});
  }
  ~TLanguageFileInput() {
    SetLanguageFileAccessForTests({});
    InterfaceLanq = FInterface;
    PrinterLanq = FPrinter;
    ProgramFolder = FProgramFolder;
  }
  TLanguageFileInput(const TLanguageFileInput&) = delete;
  TLanguageFileInput& operator=(const TLanguageFileInput&) = delete;

 private:
  TLanguageFlag FInterface = InterfaceLanq, FPrinter = PrinterLanq;
  std::string FProgramFolder = ProgramFolder;
};

}  // namespace

void FuzzLanguageFiles(const uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const TLanguageFlag lanq = TLanguageFlag{1} << (data[0] % LanguageCount);
  const std::string code = LanguageFileCode(lanq);
  const TLanguageFileInput input(data + 1, size - 1, code);
  InterfaceLanq = lanq;
  PrinterLanq = lanq;

  // The reader itself: a file larger than it reads is passed over, saying so; otherwise the
  // line count decides, and a wrong count says so once.
  {
    TMessageCounter messages;
    TTextList list;
    const int result = ReadLanguageFile(list, std::string(LanguageFileBase) + ".T" + code,
                                        LanguageFileRevision, UIStringsCount, true, true);
    const bool tooLarge = size - 1 > kLanguageFileReadLimit;
    FuzzCheck(tooLarge ? result == -1 : result == 0 || result == -3,
              "language file: result " + std::to_string(result) + " for " +
                  std::to_string(size - 1) + " bytes");
    FuzzCheck(tooLarge ? list.empty()
                       : (result == 0) == (static_cast<int32_t>(list.size()) == UIStringsCount),
              "language file: the result does not follow the line count");
    FuzzCheck(messages.Count() == (result == 0 ? 0 : 1),
              "language file: " + std::to_string(messages.Count()) + " messages for result " +
                  std::to_string(result));
    for (const std::string& text : list)
      FuzzCheck(IsValidUtf8(text), "language file: a text is not valid UTF-8");
  }

  // What the program does with it: the texts in force always have their full count, and the
  // colour names follow them.
  TMessageCounter messages;
  LoadLanguageTexts();
  FuzzCheck(UIStrings && static_cast<int32_t>(UIStrings->size()) == UIStringsCount,
            "language file: the interface texts lost their count");
  for (int32_t i = 0; i < DrawingColors->Count(); ++i)
    FuzzCheck(DrawingColors->Strings(i) ==
                  (*UIStrings)[static_cast<std::size_t>(ColorTextBase + i)],
              "language file: a colour name is not its text");
  LoadPrintTexts();
  FuzzCheck(PrintStrings && static_cast<int32_t>(PrintStrings->size()) == PrintStringsCount,
            "language file: the report texts lost their count");
}

// ---- INI file -----------------------------------------------------------------------------

namespace {

using TIniValues = std::map<std::pair<std::string, std::string>, std::string>;

// Every key of every section with the value that reading it gives.
TIniValues AllValues(const TIniFile& ini) {
  TIniValues values;
  for (const std::string& section : ini.ReadSections())
    for (const std::string& key : ini.ReadSection(section))
      values[{section, key}] = ini.ReadString(section, key, "");
  return values;
}

}  // namespace

void SetUpIniFile() {
  // This process alone writes the input's file, and reads it thousands of times right after
  // writing it: a changed stamp tells every change.
  SetIniRecentWritesRereadForTests(false);
}

void FuzzIniFile(const uint8_t* data, std::size_t size) {
  const std::string path = WriteFuzzFile("korvalinjari.ini", data, size);
  TIniFile ini(path);
  const TIniValues before = AllValues(ini);
  for (const auto& [name, value] : before) {
    const auto& [section, key] = name;
    FuzzCheck(ini.ReadString(section, key, "x") == value, "INI: a listed key reads as absent");
    FuzzCheck(ini.SectionExists(section) && ini.ValueExists(section, key),
              "INI: a listed key does not exist");
    (void)ini.ReadInteger(section, key, 7);
    (void)ini.ReadBool(section, key, true);
    (void)ini.ReadSectionValues(section);
  }

  // A write changes its own key and nothing else, and reads back as written.
  std::pair<std::string, std::string> target{"Korvalinjari fuzz", "Key"};
  if (!before.empty()) target = before.begin()->first;
  if (!ini.WriteString(target.first, target.second, "written value")) return;
  TIniFile reread(path);
  TIniValues after = AllValues(reread);
  FuzzCheck(reread.ReadString(target.first, target.second, "") == "written value",
            "INI: a written value does not read back");
  after.erase(target);
  TIniValues expected = before;
  expected.erase(target);
  // A new section or key may take the place of none; every other key keeps its value.
  for (const auto& [name, value] : expected)
    FuzzCheck(after.count(name) == 1 && after[name] == value,
              "INI: writing [" + target.first + "] " + target.second + " changed [" +
                  name.first + "] " + name.second);
  FuzzCheck(after.size() == expected.size(), "INI: writing one key added others");
}

// ---- Command line -------------------------------------------------------------------------
// The words of the command line, separated by zero bytes as the system passes them.

void FuzzCommandLine(const uint8_t* data, std::size_t size) {
  std::vector<std::string> words;
  const std::string all(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\0', start);
    if (end == std::string::npos) end = all.size();
    words.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  SetCommandLine(words);

  const auto dict = ParseCommandLine();
  FuzzCheck((dict == nullptr) == words.empty(), "command line: no words but a dictionary");
  if (dict) {
    for (const auto& [key, value] : *dict) {
      std::string got;
      FuzzCheck(GetParamValue(key, got) && got == value,
                "command line: the value of " + key + " is not what the line holds");
    }
    // A word that cannot be a switch is part of the file name, unless a switch of that name
    // replaced it.
    std::string fileName;
    const bool hasFileName = GetParamValue("FileName", fileName);
    bool fileNameSwitch = false;
    for (const std::string& word : words)
      fileNameSwitch = fileNameSwitch || word.rfind("-FileName", 0) == 0 ||
                       word.rfind("/FileName:", 0) == 0;
    for (const std::string& word : words)
      if (!fileNameSwitch && !word.empty() && word[0] != '-' && word[0] != '/')
        FuzzCheck(hasFileName && fileName.find(word) != std::string::npos,
                  "command line: the word " + word + " is lost");
  }

  // The log level the line asks for, into a log of the temporary folder.
  ResetLogForTests();
  SetLogFileName(FuzzTempFile("korvalinjari.log"));
  ApplyLogLevelParam();
  std::string level;
  LogLevel expected = LogLevel::Warning;
  if (GetParamValue("loglevel", level))
    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error,
                       LogLevel::Critical, LogLevel::Special})
      if (SameAsciiText(level, LogLevelName(l))) expected = l;
  FuzzCheck(LogThreshold() == expected, "command line: the log level is not the one asked for");
  ResetLogForTests();
  SetCommandLine(std::vector<std::string>{});
}

}  // namespace korvalinjari::fuzz
