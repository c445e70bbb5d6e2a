// What the tests of the database editors share: steel grades and lists written to a temporary
// file and read back, beeps counted, an editor shown on the offscreen platform, and its picture
// left under the artifacts folder.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FrTeras.h"
#include "LayoutCheck.h"
#include "MessageBeep.h"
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
