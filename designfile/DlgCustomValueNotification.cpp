#include "DlgCustomValueNotification.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <optional>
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
// The height that a window's frame and title take of the screen, at most.
constexpr int kWindowFrameRoom = 60;

// The texts of the values of a file that the design takes others in place of: what they are,
// that the design takes the values listed, and what the user should do; the column headings.
constexpr int32_t kReplacedText = 98;
constexpr int32_t kReplacedUsedText = 99;
constexpr int32_t kReplacedCheckText = 114;
constexpr int32_t kFieldHeaderText = 103;
constexpr int32_t kFileTextHeaderText = 104;
constexpr int32_t kUsedHeaderText = 113;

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
  // The places of the form's resource, which a notice of many rows moves down.
  FBaseSize = size();
  FBaseBevel = FUi->Bevel1->geometry();
  FBaseArea = FUi->CustomValueGridArea->geometry();
  FBaseInfoText3 = FUi->InfoText3->geometry();
  FBaseOk = FUi->OKBtn->geometry();
  connect(FUi->OKBtn, &QPushButton::clicked, this, &TCustomValueNotificationDlg::OkButtonClick);
}

TCustomValueNotificationDlg::~TCustomValueNotificationDlg() = default;

void TCustomValueNotificationDlg::ShowDialog(
    const std::vector<TCustomValueInfo>& aValueNotifications, int32_t aNotificationTextIndex,
    int32_t aNoTextIndex, int32_t aYesTextIndex, int32_t aChangedTextIndex) {
  if (aValueNotifications.empty()) return;
  setWindowTitle(Text(CustomValueNoticeTitleText));
  std::vector<const TCustomValueInfo*> custom, replaced;
  for (const TCustomValueInfo& info : aValueNotifications)
    (info.replaced ? replaced : custom).push_back(&info);
  // The custom values have the explanations and headings of the form; a notice of replaced
  // values alone has those of the replaced values.
  const bool replacedOnly = custom.empty();
  FUi->InfoText1->setText(Text(replacedOnly ? kReplacedText : aNotificationTextIndex));
  FUi->InfoText2->setText(Text(replacedOnly ? kReplacedUsedText : aNotificationTextIndex + 1));
  FUi->InfoText3->setText(Text(replacedOnly ? kReplacedCheckText : aNotificationTextIndex + 2));
  FUi->MaterialHeaderLbl->setText(
      Text(replacedOnly ? kFieldHeaderText : aNotificationTextIndex + 3));
  FUi->NameHeaderLbl->setText(
      Text(replacedOnly ? kFileTextHeaderText : aNotificationTextIndex + 4));
  FUi->CanBeFoundHeaderLbl->setText(
      Text(replacedOnly ? kUsedHeaderText : aNotificationTextIndex + 5));

  ClearRows();
  QGridLayout* grid = FUi->CustomValueGridLayout;
  grid->setRowStretch(1, 0);
  for (const TCustomValueInfo* info : custom) {
    const int32_t found = info->changed      ? aChangedTextIndex
                          : info->canBeFound ? aYesTextIndex
                                             : aNoTextIndex;
    AddRow(
        {QString::fromStdString(info->valueType), QString::fromStdString(info->name), Text(found)},
        info->changed      ? kChangedColor
        : info->canBeFound ? kFoundColor
                           : kNotFoundColor);
  }
  // After custom values, the replaced values under explanations and headings of their own.
  if (!replacedOnly && !replaced.empty()) {
    AddTextRow(Text(kReplacedText) + " " + Text(kReplacedUsedText));
    AddRow({Text(kFieldHeaderText), Text(kFileTextHeaderText), Text(kUsedHeaderText)}, std::nullopt,
           true);
  }
  for (const TCustomValueInfo* info : replaced)
    AddRow({QString::fromStdString(info->valueType), QString::fromStdString(info->name),
            QString::fromStdString(info->used)},
           kChangedColor);
  if (!replacedOnly && !replaced.empty()) AddTextRow(Text(kReplacedCheckText));
  // The rows stand at the top; the space below them stays empty.
  grid->setRowStretch(static_cast<int>(FRows.size()) + 1, 1);
  FitRows();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  exec();
}

void TCustomValueNotificationDlg::AddRow(const std::array<QString, 3>& texts,
                                         std::optional<QColor> lastColour, bool heading) {
  QGridLayout* grid = FUi->CustomValueGridLayout;
  const int row = static_cast<int>(FRows.size()) + 1;
  std::vector<std::unique_ptr<QLabel>> cells;
  for (int column = 0; column < 3; ++column) {
    auto label =
        std::make_unique<QLabel>(texts[static_cast<std::size_t>(column)], FUi->CustomValueGrid);
    QFont font = label->font();
    font.setPointSize(9);
    font.setBold(heading);
    label->setFont(font);
    label->setWordWrap(true);
    if (heading) label->setAlignment(Qt::AlignCenter);
    if (column == 2 && lastColour) {
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, *lastColour);
      label->setPalette(palette);
    }
    grid->addWidget(label.get(), row, column);
    cells.push_back(std::move(label));
  }
  FRows.push_back(std::move(cells));
}

void TCustomValueNotificationDlg::AddTextRow(const QString& text) {
  QGridLayout* grid = FUi->CustomValueGridLayout;
  const int row = static_cast<int>(FRows.size()) + 1;
  auto label = std::make_unique<QLabel>(text, FUi->CustomValueGrid);
  QFont font = label->font();
  font.setPointSize(9);
  label->setFont(font);
  label->setWordWrap(true);
  // Apart from the rows above and below it.
  label->setContentsMargins(0, 4, 0, 4);
  grid->addWidget(label.get(), row, 0, 1, 3);
  std::vector<std::unique_ptr<QLabel>> cells;
  cells.push_back(std::move(label));
  FRows.push_back(std::move(cells));
}

void TCustomValueNotificationDlg::FitRows() {
  // The grid's rows as their texts wrap in its width, against the room the form gives them.
  QScrollArea* area = FUi->CustomValueGridArea;
  const int needed = FUi->CustomValueGridLayout->totalHeightForWidth(area->width());
  int extra = std::max(needed - FBaseArea.height(), 0);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Room for the window's frame and title above and below.
    const int room = screen->availableGeometry().height() - kWindowFrameRoom;
    extra = std::min(extra, std::max(room - FBaseSize.height(), 0));
  }
  PlaceControls(extra);
}

void TCustomValueNotificationDlg::PlaceControls(int extra) {
  FUi->Bevel1->setGeometry(FBaseBevel.adjusted(0, 0, 0, extra));
  FUi->CustomValueGridArea->setGeometry(FBaseArea.adjusted(0, 0, 0, extra));
  FUi->InfoText3->setGeometry(FBaseInfoText3.translated(0, extra));
  FUi->OKBtn->setGeometry(FBaseOk.translated(0, extra));
  setFixedSize(FBaseSize.width(), FBaseSize.height() + extra);
}

int TCustomValueNotificationDlg::RowCount() const {
  return static_cast<int>(FRows.size());
}

QLabel* TCustomValueNotificationDlg::CellLabel(int row, int column) const {
  if (row < 1 || row > RowCount() || column < 1) return nullptr;
  const auto& cells = FRows[static_cast<std::size_t>(row - 1)];
  if (column > static_cast<int>(cells.size())) return nullptr;
  return cells[static_cast<std::size_t>(column - 1)].get();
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
  PlaceControls(0);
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
