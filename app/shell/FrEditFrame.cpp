/*
 * Builds the folder choice as two radio buttons in a group box and reports which one is checked.
 * The buttons themselves hold the choice, with no separate field to keep in step. The
 * constructor's English captions stand until ChangeLanguage replaces them.
 */
#include "FrEditFrame.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "KaytPara.h"

namespace korvalinjari {

namespace {

// The captions of the folder choice: the user's copies, the program's standard copies, and the
// group around them.
constexpr int32_t kUserFolderText = 1038;
constexpr int32_t kProgramFilesText = 1039;
constexpr int32_t kFolderSelectionText = 1040;

}  // namespace

TEditFrame::TEditFrame(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  FolderSelectionGrpBox = new QGroupBox(this);
  FolderSelectionGrpBox->setObjectName("FolderSelectionGrpBox");
  auto* box = new QVBoxLayout(FolderSelectionGrpBox);
  UserFolderRdBtn = new QRadioButton(QStringLiteral("User / Public Documents"));
  UserFolderRdBtn->setObjectName("UserFolderRdBtn");
  UserFolderRdBtn->setChecked(true);
  ProgramFilesRdBtn = new QRadioButton(QStringLiteral("Program Files"));
  ProgramFilesRdBtn->setObjectName("ProgramFilesRdBtn");
  // Both buttons were created without a parent; the layout gives them to the group box, and as
  // siblings there they exclude each other.
  box->addWidget(UserFolderRdBtn);
  box->addWidget(ProgramFilesRdBtn);
  layout->addWidget(FolderSelectionGrpBox, 0, Qt::AlignLeft);
  // Takes up the spare height, so the group stays at the top.
  layout->addStretch(1);
}

bool TEditFrame::GetIsUserFolderActive() const {
  return UserFolderRdBtn->isChecked();
}

void TEditFrame::ChangeLanguage() {
  // Returning before the texts exist leaves FFormLanq unchanged, so a later call still sets the
  // captions.
  if (!UIStrings || FFormLanq == InterfaceLanq) return;
  FolderSelectionGrpBox->setTitle(QString::fromStdString(UIText(kFolderSelectionText)));
  UserFolderRdBtn->setText(QString::fromStdString(UIText(kUserFolderText)));
  ProgramFilesRdBtn->setText(QString::fromStdString(UIText(kProgramFilesText)));
  FFormLanq = InterfaceLanq;
}

}  // namespace korvalinjari
