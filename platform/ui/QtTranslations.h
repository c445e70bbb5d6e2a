// Qt's own texts in the language of the user interface: the buttons of its standard boxes, its
// file, font and page dialogs, the menu of a text field. They come from Qt's translation files in
// Qt's translation folder (on Debian the package qt6-translations-l10n); while none is in force
// Qt speaks its built-in English.
#pragma once

#include <memory>
#include <string>

class QTranslator;

namespace korvalinjari {

class TQtTranslations {
 public:
  TQtTranslations();
  // Takes the translation in force out of the application.
  ~TQtTranslations();
  TQtTranslations(const TQtTranslations&) = delete;
  TQtTranslations& operator=(const TQtTranslations&) = delete;

  // Puts Qt's translation of the language (an ISO 639 code: "fi") in force in place of the one
  // before; an empty code takes it out, for Qt's English. False when the folder holds no
  // translation of the language: Qt's texts are then English.
  bool Apply(const std::string& Language);
  // The language whose translation is in force; empty when none is.
  const std::string& Language() const { return FLanguage; }

 private:
  std::unique_ptr<QTranslator> FTranslator;
  std::string FLanguage;
};

// The file of Qt's translation of the language: "qtbase_<language>.qm" in Qt's translation
// folder.
std::string QtTranslationFile(const std::string& Language);

}  // namespace korvalinjari
