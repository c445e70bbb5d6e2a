// What the tests of the database editors share: steel grades and lists written to a temporary
// file and read back, beeps counted, an editor shown on the offscreen platform, and its picture
// left under the artifacts folder.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QWidget>
#include <QtTest/QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FrTeras.h"
#include "LayoutCheck.h"
#include "MessageBeep.h"
#include "PictureField.h"
#include "ScriptedMessages.h"
#include "TestSupport.h"

namespace korvalinjari::test {

inline TTerasRec Grade(const std::string& name, double yield, double tensile, double fileId) {
  TTerasRec r;
  ClearTerasRec(r);
  r.TerLujTxt = name;
  r.FileId = fileId;
  r.Materiaali = MaterialSteel;
  r.TerIndex = SteelHotRolled;
  r.AMRaja = yield;
  r.MLujuus = tensile;
  r.KimmoKer = 210000;
  r.Agt[1] = 6.5;
  r.Agt[2] = 5;
  r.RmRe = 1.1;
  r.PaksutAMRajaArvot[1] = r.PaksutAMRajaArvot[2] = yield - 10;
  r.PaksutAMRajaPaksuudet[1] = 16;
  r.PaksutAMRajaPaksuudet[2] = 40;
  return r;
}

// A steel list written to `path` with the grades and read back from it.
inline std::unique_ptr<TTerasLista> SteelFile(const std::string& path, bool user,
                                              const std::vector<TTerasRec>& grades) {
  {
    TTerasLista list(path, "Pile steels", user);
    for (const TTerasRec& g : grades)
      list.Lista().Add(g.TerLujTxt, TTerasMaterClass::CreateParam(g));
    list.BlockWriteFile();
  }
  auto read = std::make_unique<TTerasLista>(path, "Pile steels", user);
  EXPECT_EQ(read->BlockReadFile(), 0);
  return read;
}

// The grades of a list as names and records.
inline std::vector<TTerasRec> Grades(const TTerasLista& list) {
  std::vector<TTerasRec> r;
  for (int i = 0; i < list.Lista().Count(); ++i) {
    TTerasRec g = list.TerasObj(i)->Lujuus();
    g.TerLujTxt = list.Lista().Strings(i) + " | " + g.TerLujTxt;
    r.push_back(g);
  }
  return r;
}

// Counts the beeps while it lives.
class TBeepCounter {
 public:
  TBeepCounter() {
    FOld = SetMessageBeepHook([this](uint32_t) { ++Count; });
  }
  ~TBeepCounter() { SetMessageBeepHook(std::move(FOld)); }
  int Count = 0;

 private:
  TMessageBeepHook FOld;
};

// Chooses the row of a list with the mouse, as the user does.
inline void ClickRow(QListWidget* box, int row) {
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                    box->visualItemRect(box->item(row)).center());
}

// The rows of a list box highlighted (selected), once the events waiting now are handled.
inline std::vector<int> HighlightedRows(QListWidget* box) {
  QApplication::processEvents();
  std::vector<int> rows;
  for (const QListWidgetItem* item : box->selectedItems())
    rows.push_back(box->row(item));
  return rows;
}

// The question of an editor that leaves an item with values typed and not accepted: asked once
// since `asked` messages, naming the item, with Yes, No and Cancel.
inline void ExpectAskedToLeave(const TScriptedMessages& messages, std::size_t asked,
                               const std::string& item) {
  ASSERT_EQ(messages.Count(), asked + 1);
  EXPECT_NE(messages.Last().Text.find(item), std::string::npos) << messages.Last().Text;
  EXPECT_EQ(messages.Last().Buttons, Btn(mbYes) | Btn(mbNo) | Btn(mbCancel));
}

// The entry fields that report refused contents while it lives, by name, in their order.
class TRefusedFields {
 public:
  TRefusedFields()
      : FSaved(SetEntryFieldErrorHandler([this](TPictureField* field, int, const std::string&) {
          Names.push_back(field->objectName().toStdString());
        })) {}
  ~TRefusedFields() { SetEntryFieldErrorHandler(std::move(FSaved)); }
  TRefusedFields(const TRefusedFields&) = delete;
  TRefusedFields& operator=(const TRefusedFields&) = delete;
  std::vector<std::string> Names;

 private:
  TEntryFieldErrorHandler FSaved;
};

// The form's picture under the artifacts folder; it must fit a screen of 1024 x 768 and show
// whole.
inline void SaveScreenshot(QWidget& form, const std::string& name) {
  QApplication::processEvents();
  EXPECT_LE(form.width(), 1024) << name;
  EXPECT_LE(form.height(), 740) << name;
  const QImage shot = form.grab().toImage();
  EXPECT_TRUE(shot.save(QString::fromStdString((ArtifactsDir() / name).string()))) << name;
  ExpectShowsWhole(form, name);
}

}  // namespace korvalinjari::test
