#include "DlgCustomValueNotification.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <string>

#include "KaytMuut.h"
#include "ui_DlgCustomValueNotification.h"

namespace korvalinjari {

std::unique_ptr<TCustomValueNotificationDlg> CustomValueNotificationDlg;

namespace {

// Widths of the three columns, in hundredths of a per cent.
constexpr int kColumnStretch[3] = {3439, 3361, 3200};
// The third column's colours: found, found under another name, not found.
const QColor kFoundColor(0, 128, 0);
const QColor kChangedColor(204, 102, 0);
const QColor kNotFoundColor(255, 0, 0);

QString Text(int32_t number) {
  return QString::fromStdString(UIText(number));
}

void SetPixelFont(QLabel* label, int pixels) {
  QFont font = label->font();
  font.setPixelSize(pixels);
  label->setFont(font);
}

}  // namespace

TCustomValueNotificationDlg::TCustomValueNotificationDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FUi(std::make_unique<Ui::TCustomValueNotificationDlg>()) {
  FUi->setupUi(this);
  for (QLabel* info : {FUi->InfoText1, FUi->InfoText2})
    SetPixelFont(info, 12);
  for (QLabel* header : {FUi->MaterialHeaderLbl, FUi->NameHeaderLbl, FUi->CanBeFoundHeaderLbl})
    SetPixelFont(header, 13);
  for (int column = 0; column < 3; ++column)
    FUi->CustomValueGridLayout->setColumnStretch(column, kColumnStretch[column]);
  FUi->CustomValueGridLayout->setRowStretch(1, 1);
  connect(FUi->OKBtn, &QPushButton::clicked, this, &TCustomValueNotificationDlg::OkButtonClick);
}

TCustomValueNotificationDlg::~TCustomValueNotificationDlg() = default;

void TCustomValueNotificationDlg::ShowDialog(
    const std::vector<TCustomValueInfo>& aValueNotifications, int32_t aNotificationTextIndex,
    int32_t aNoTextIndex, int32_t aYesTextIndex, int32_t aChangedTextIndex) {
  if (aValueNotifications.empty()) return;
  setWindowTitle(Text(CustomValueNoticeTitleText));
  FUi->InfoText1->setText(Text(aNotificationTextIndex));
  FUi->InfoText2->setText(Text(aNotificationTextIndex + 1));
  FUi->InfoText3->setText(Text(aNotificationTextIndex + 2));
  FUi->MaterialHeaderLbl->setText(Text(aNotificationTextIndex + 3));
  FUi->NameHeaderLbl->setText(Text(aNotificationTextIndex + 4));
  FUi->CanBeFoundHeaderLbl->setText(Text(aNotificationTextIndex + 5));

  ClearRows();
  QGridLayout* grid = FUi->CustomValueGridLayout;
  grid->setRowStretch(1, 0);
  for (const TCustomValueInfo& info : aValueNotifications) {
    const int row = static_cast<int>(FRows.size()) + 1;
    const int32_t found = info.changed      ? aChangedTextIndex
                          : info.canBeFound ? aYesTextIndex
                                            : aNoTextIndex;
    const QString texts[3] = {QString::fromStdString(info.valueType),
                              QString::fromStdString(info.name), Text(found)};
    std::vector<std::unique_ptr<QLabel>> cells;
    for (int column = 0; column < 3; ++column) {
      auto label = std::make_unique<QLabel>(texts[column], FUi->CustomValueGrid);
      QFont font = label->font();
      font.setPointSize(9);
      label->setFont(font);
      label->setWordWrap(true);
      if (column == 2) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, info.changed      ? kChangedColor
                                               : info.canBeFound ? kFoundColor
                                                                 : kNotFoundColor);
        label->setPalette(palette);
      }
      grid->addWidget(label.get(), row, column);
      cells.push_back(std::move(label));
    }
    FRows.push_back(std::move(cells));
  }
  // The rows stand at the top; the space below them stays empty.
  grid->setRowStretch(static_cast<int>(FRows.size()) + 1, 1);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  exec();
}

int TCustomValueNotificationDlg::RowCount() const {
  return static_cast<int>(FRows.size());
}

QLabel* TCustomValueNotificationDlg::CellLabel(int row, int column) const {
  if (row < 1 || row > RowCount() || column < 1 || column > 3) return nullptr;
  return FRows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)].get();
}

void TCustomValueNotificationDlg::OkButtonClick() {
  accept();
}

void TCustomValueNotificationDlg::done(int result) {
  ClearRows();
  QDialog::done(result);
}

void TCustomValueNotificationDlg::ClearRows() {
  QGridLayout* grid = FUi->CustomValueGridLayout;
  grid->setRowStretch(static_cast<int>(FRows.size()) + 1, 0);
  // From the last row to the first, each with its three cells.
  while (!FRows.empty()) {
    for (const std::unique_ptr<QLabel>& label : FRows.back())
      grid->removeWidget(label.get());
    FRows.pop_back();
  }
  grid->setRowStretch(1, 1);
}

void CreateCustomValueNotificationDlg() {
  if (CustomValueNotificationDlg == nullptr)
    CustomValueNotificationDlg = std::make_unique<TCustomValueNotificationDlg>();
  SetCustomValueNoticeHandler([](const TCustomValueInfoList& list, int32_t notificationText,
                                 int32_t noText, int32_t yesText, int32_t changedText) {
    if (CustomValueNotificationDlg != nullptr)
      CustomValueNotificationDlg->ShowDialog(list, notificationText, noText, yesText, changedText);
  });
}

void FreeCustomValueNotificationDlg() {
  SetCustomValueNoticeHandler(nullptr);
  CustomValueNotificationDlg.reset();
}

}  // namespace korvalinjari
