/*
 * Draws a table of pile products, diameters down and wall thicknesses across, and shows it in a
 * dialog as a Finnish or an English picture. DrawChart merges the two product lists by size and
 * lays the grid out from the sizes it found. The constructor draws both pictures once, so the
 * lists must be filled before the dialog is created, and later changes to them do not reach it.
 * ShowFinnishImage and ShowEnglishImage only switch visibility; until one of them is called,
 * neither picture is hidden.
 */
#include "FrStandardPilePopup.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <map>
#include <set>

#include "PileDat.h"
#include "ProductLists.h"

namespace korvalinjari {

TStandardPilePopup* StandardPilePopup = nullptr;

namespace {

// The products of one list: (diameter, wall) -> in standard production.
void CollectPiles(const std::unique_ptr<TPileList>& list, const char* series,
                  std::map<std::pair<double, double>, std::pair<std::string, bool>>& cells) {
  // A list that does not exist adds nothing, so the chart can be drawn with one list or none.
  if (!list) return;
  for (int i = 0; i < list->Lista().Count(); ++i) {
    const auto* pile = dynamic_cast<const TPileClass*>(list->Lista().Objects(i));
    // Objects of another type and products without a positive diameter and wall get no cell.
    if (pile == nullptr || pile->PileRec().Diameter <= 0 || pile->PileRec().Wall <= 0) continue;
    const int flags = pile->PileRec().Flags;
    if ((flags & PileFlagInRange) == 0) continue;  // withdrawn
    // The key is the exact pair of values, so products of the same size from both lists share one
    // cell. A VX product makes it "VX", and a VY product of that size then makes it "VX / VY".
    auto& cell = cells[{pile->PileRec().Diameter, pile->PileRec().Wall}];
    cell.first += (cell.first.empty() ? "" : " / ") + std::string(series);
    // One product in standard production is enough to mark the whole cell as standard.
    cell.second = cell.second || (flags & PileFlagStandard) != 0;
  }
}

// One decimal is for display only. Walls of 12.51 and 12.54 both read 12.5 but keep separate
// columns, since the grid uses the unrounded values.
QString Number(double v) {
  return QString::number(v, 'f', 1);
}

}  // namespace

QImage TStandardPilePopup::DrawChart(bool finnish) {
  const QSize size(1361, finnish ? 652 : 592);
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  std::map<std::pair<double, double>, std::pair<std::string, bool>> cells;
  CollectPiles(VxPileLists[1], "VX", cells);
  CollectPiles(VyPileLists[1], "VY", cells);
  // The sets drop repeated sizes and keep them ascending, which gives the order of the rows and
  // columns.
  std::set<double> diameters, walls;
  for (const auto& [key, value] : cells) {
    diameters.insert(key.first);
    walls.insert(key.second);
  }

  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  QFont title("DejaVu Sans");
  title.setPixelSize(24);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRect(0, 10, size.width(), 36), Qt::AlignCenter,
             finnish ? QStringLiteral("Standardipaalukoot") : QStringLiteral("Standard pile sizes"));
  QFont text("DejaVu Sans");
  text.setPixelSize(14);
  p.setFont(text);
  p.drawText(QRect(20, size.height() - 40, size.width() - 40, 30), Qt::AlignLeft | Qt::AlignVCenter,
             finnish ? QStringLiteral("VX = lyötävä suurpaalu, VY = porattava suurpaalu; "
                                      "lihavoitu = vakiotuotanto, harmaa = valikoimassa")
                     : QStringLiteral("VX = driven large pile, VY = drilled large pile; "
                                      "bold = standard production, grey = in the range"));
  // Without products the picture has only its title and legend. This return also keeps the
  // divisions by cols and rows below from dividing by zero.
  if (diameters.empty() || walls.empty()) return image;

  const int left = 20, top = 60, headW = 170, headH = 46;
  const int cols = static_cast<int>(walls.size()), rows = static_cast<int>(diameters.size());
  // The width left for the walls is 1361 - 40 - 170 = 1151, so 10 walls get 115 pixels each; from
  // 29 walls on the minimum of 40 applies.
  const int cellW = std::max(40, (size.width() - 2 * left - headW) / cols);
  // The 60 at the end keeps room for the legend under the table. The Finnish picture has 652 - 60
  // - 46 - 60 = 486 pixels for rows, so 12 diameters get 40 each.
  const int cellH = std::max(18, (size.height() - top - headH - 60) / rows);
  p.setPen(QColor(0x60, 0x60, 0x60));
  p.drawText(QRect(left, top, headW, headH), Qt::AlignCenter,
             finnish ? QStringLiteral("D [mm] \\ t [mm]") : QStringLiteral("D [mm] \\ t [mm]"));
  int c = 0;
  for (double wall : walls) {
    const QRect r(left + headW + c * cellW, top, cellW, headH);
    p.fillRect(r, QColor(0xE4, 0xEC, 0xF7));
    p.drawRect(r);
    p.drawText(r, Qt::AlignCenter, Number(wall));
    ++c;
  }
  int row = 0;
  for (double d : diameters) {
    const QRect head(left, top + headH + row * cellH, headW, cellH);
    p.fillRect(head, QColor(0xE4, 0xEC, 0xF7));
    // The cells of the row before leave the pen in another colour, so it is set again for each row
    // head.
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(head);
    p.drawText(head, Qt::AlignCenter, Number(d));
    c = 0;
    for (double wall : walls) {
      const QRect r(left + headW + c * cellW, top + headH + row * cellH, cellW, cellH);
      p.setPen(QColor(0xB0, 0xB0, 0xB0));
      p.drawRect(r);
      const auto it = cells.find({d, wall});
      if (it != cells.end()) {
        // Bold is set on a copy, and the plain font is put back after the text, so one standard
        // cell does not affect the next.
        QFont f = text;
        f.setBold(it->second.second);
        p.setFont(f);
        p.setPen(it->second.second ? QColor(Qt::black) : QColor(0x90, 0x90, 0x90));
        p.drawText(r, Qt::AlignCenter, QString::fromStdString(it->second.first));
        p.setFont(text);
      }
      ++c;
    }
    ++row;
  }
  return image;
}

TStandardPilePopup::TStandardPilePopup(QWidget* parent) : QDialog(parent) {
  setObjectName("StandardPilePopup");
  resize(1361, 694);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 4);
  auto* area = new QScrollArea(this);
  // Created without a parent because setWidget below hands it over to the scroll area.
  auto* pictures = new QWidget;
  auto* pictureLayout = new QVBoxLayout(pictures);
  pictureLayout->setContentsMargins(0, 0, 0, 0);
  StandardPileGraph_FI = new QLabel(pictures);
  StandardPileGraph_FI->setObjectName("StandardPileGraph_FI");
  StandardPileGraph_FI->setPixmap(QPixmap::fromImage(DrawChart(true)));
  StandardPileGraph_EN = new QLabel(pictures);
  StandardPileGraph_EN->setObjectName("StandardPileGraph_EN");
  StandardPileGraph_EN->setPixmap(QPixmap::fromImage(DrawChart(false)));
  pictureLayout->addWidget(StandardPileGraph_FI, 0, Qt::AlignTop);
  pictureLayout->addWidget(StandardPileGraph_EN, 0, Qt::AlignTop);
  // The stretch takes the spare height, so the picture that is shown stays at the top when the
  // other is hidden.
  pictureLayout->addStretch(1);
  area->setWidget(pictures);
  area->setWidgetResizable(true);
  layout->addWidget(area, 1);
  OkButton = new QPushButton(QStringLiteral("OK"), this);
  OkButton->setObjectName("OkButton");
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(OkButton, 0, Qt::AlignHCenter);
}

void TStandardPilePopup::ShowFinnishImage() {
  StandardPileGraph_FI->setVisible(true);
  StandardPileGraph_EN->setVisible(false);
}

void TStandardPilePopup::ShowEnglishImage() {
  StandardPileGraph_FI->setVisible(false);
  StandardPileGraph_EN->setVisible(true);
}

// Both comparisons are strict: a 1920 pixel screen gives 1367 x 723, while a screen and main
// window of exactly 1367 give the main window's size.
QSize TStandardPilePopup::PopupSize(int screenWidth, QSize mainWindow) {
  if (screenWidth > 1367 || mainWindow.width() > 1367) return QSize(1367, 723);
  return mainWindow;
}

}  // namespace korvalinjari
