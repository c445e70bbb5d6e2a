// The custom value notice: when an opened design file uses products or grades that are not in
// the standard databases, this form lists them (the kind of value, its name, whether this
// computer has it) before the design is shown. One form serves every notice; it is created at
// start-up, installs itself as the design file's notice and lives until the program ends.
#pragma once

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "VivuzFile.h"

class QLabel;

namespace Ui {
class TCustomValueNotificationDlg;
}

namespace korvalinjari {

// The interface text of the form's title, in the interface language.
inline constexpr int32_t CustomValueNoticeTitleText = 515;

class TCustomValueNotificationDlg : public QDialog {
  Q_OBJECT

 public:
  using TCustomValueInfo = korvalinjari::TCustomValueInfo;

  explicit TCustomValueNotificationDlg(QWidget* parent = nullptr);
  ~TCustomValueNotificationDlg() override;

  // Nothing for an empty list. Otherwise the title becomes its interface text, the explanations
  // and the column headings become the six interface texts from aNotificationTextIndex on, each
  // custom value becomes a row (its
  // kind, its name, and text aYesTextIndex in green when it can be found, text
  // aChangedTextIndex in orange when it was found under another name, else text aNoTextIndex
  // in red), and the form is shown modally. The replaced values follow, each a row of its
  // field, the file's text and the value used (in orange), under explanations and headings of
  // their own: those of the form for a list of replaced values alone, else rows of the grid
  // (a row of text across the columns, a row of headings, the values, a row of text).
  void ShowDialog(const std::vector<TCustomValueInfo>& aValueNotifications,
                  int32_t aNotificationTextIndex, int32_t aNoTextIndex, int32_t aYesTextIndex,
                  int32_t aChangedTextIndex);

  // The grid rows below the header row.
  int RowCount() const;
  // The label of a row (from 1) and column (1 to 3); none outside the rows, and none beyond
  // column 1 in a row of text across the columns.
  QLabel* CellLabel(int row, int column) const;

 public slots:
  void OkButtonClick();
  // However the form closes (OK, Escape, its close button), the rows go.
  void done(int result) override;

 private:
  void ClearRows();
  // A grid row of three labels, the last in the colour given; a heading is bold and centred.
  void AddRow(const std::array<QString, 3>& texts, std::optional<QColor> lastColour,
              bool heading = false);
  // A grid row of one label across the three columns.
  void AddTextRow(const QString& text);
  // The form grows downwards as far as its rows need and the screen allows; beyond that the
  // rows scroll.
  void FitRows();
  // The controls below the top of the grid moved down by `extra` pixels, the form as much taller.
  void PlaceControls(int extra);

  std::unique_ptr<Ui::TCustomValueNotificationDlg> FUi;
  std::vector<std::vector<std::unique_ptr<QLabel>>> FRows;  // each row's three cells
  QSize FBaseSize;
  QRect FBaseBevel, FBaseArea, FBaseInfoText3, FBaseOk;
};

// The one notice form; none until created.
extern std::unique_ptr<TCustomValueNotificationDlg> CustomValueNotificationDlg;
// Creates the form (once) and makes it the notice of the design file.
void CreateCustomValueNotificationDlg();
// Removes it from the design file and frees it; before the application object goes.
void FreeCustomValueNotificationDlg();

}  // namespace korvalinjari
