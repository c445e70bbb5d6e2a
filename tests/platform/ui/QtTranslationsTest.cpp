#include "QtTranslations.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <utility>

namespace korvalinjari {
namespace {

// What a user reads in Qt's own dialogs made now: the file dialog's name label and the cancel
// button of a standard button row.
std::pair<QString, QString> QtsTexts() {
  QFileDialog files;
  files.setOption(QFileDialog::DontUseNativeDialog, true);
  const auto* name = files.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
  const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  return {name != nullptr ? name->text() : QString(),
          buttons.button(QDialogButtonBox::Cancel)->text()};
}

const std::pair<QString, QString> kEnglish{QStringLiteral("File &name:"), QStringLiteral("Cancel")};
const std::pair<QString, QString> kFinnish{QStringLiteral("Tiedosto&nimi:"), QStringLiteral("Peru")};

// Qt's Finnish is in force from Apply("fi") until another language or the end of the object;
// a language Qt has no translation of leaves Qt's English.
TEST(QtTranslations, QtsDialogsReadTheLanguageInForce) {
  ASSERT_EQ(QtsTexts(), kEnglish);
  {
    TQtTranslations translations;
    ASSERT_TRUE(translations.Apply("fi")) << QtTranslationFile("fi");
    EXPECT_EQ(translations.Language(), "fi");
    EXPECT_EQ(QtsTexts(), kFinnish);
    EXPECT_TRUE(translations.Apply("fi"));
    EXPECT_EQ(QtsTexts(), kFinnish);
    EXPECT_TRUE(translations.Apply(""));
    EXPECT_EQ(translations.Language(), "");
    EXPECT_EQ(QtsTexts(), kEnglish);
    EXPECT_TRUE(translations.Apply("fi"));
    EXPECT_FALSE(translations.Apply("xx"));
    EXPECT_EQ(translations.Language(), "");
    EXPECT_EQ(QtsTexts(), kEnglish);
    EXPECT_TRUE(translations.Apply("fi"));
  }
  EXPECT_EQ(QtsTexts(), kEnglish);
}

TEST(QtTranslations, TheFileLiesInQtsTranslationFolder) {
  const std::string file = QtTranslationFile("fi");
  EXPECT_NE(file.find("/qtbase_fi.qm"), std::string::npos) << file;
  EXPECT_EQ(file.rfind("/qtbase_fi.qm"), file.size() - std::string("/qtbase_fi.qm").size());
}

}  // namespace
}  // namespace korvalinjari
