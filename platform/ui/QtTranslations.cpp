/*
 * Keeps at most one Qt translator installed in the application, removing the old one before
 * loading the next, so a failed load leaves Qt's built-in texts.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace korvalinjari {

TQtTranslations::TQtTranslations() = default;

TQtTranslations::~TQtTranslations() {
  Apply(std::string());
}

bool TQtTranslations::Apply(const std::string& Language) {
  if (Language == FLanguage) return true;
  if (FTranslator) {
    QCoreApplication::removeTranslator(FTranslator.get());
    FTranslator.reset();
  }
  // Cleared before the load: after a failure the same code does not match FLanguage at the top, so
  // a repeated call tries the file again.
  FLanguage.clear();
  if (Language.empty()) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QString::fromStdString(QtTranslationFile(Language)))) return false;
  if (!QCoreApplication::installTranslator(translator.get())) return false;
  FTranslator = std::move(translator);
  FLanguage = Language;
  return true;
}

std::string QtTranslationFile(const std::string& Language) {
  return (QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
          QString::fromStdString(Language) + QStringLiteral(".qm"))
      .toStdString();
}

}  // namespace korvalinjari
