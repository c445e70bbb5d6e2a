// The program started offscreen with a reference design computed and its results given to the
// main window, as the input frame does after a calculation: the result pages show them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../calculation/VivuzCalcReference.h"
#include "FrMainForm.h"
#include "FrResFrame1.h"
#include "FrResFrame2.h"
#include "MainFormFixture.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"
#include "ui_FrMainForm.h"
#include "ui_FrResFrame1.h"
#include "ui_FrResFrame2.h"

namespace korvalinjari::test {

class ResultPagesFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Start();
    Form->resize(1400, 900);
  }

  static const TReferenceDesign& Reference(const std::string& name) {
    for (const TReferenceDesign& d : ReferenceDesigns)
      if (name == d.Name) return d;
    throw std::runtime_error("no reference design " + name);
  }
  // Loads the reference design, lets `change` alter it, computes it and hands the results to
  // the window, as current ones.
  template <typename F>
  void Compute(const std::string& name, F change) {
    LoadReferenceDesign(Reference(name));
    change(DesignModel);
    ASSERT_EQ(CalcWholeWallCapacity(ReferenceInsideCorrosion), 0);
    UpdateConcreteDesignCurve();
    UpdateBarDesignCurve();
    DesignModel.ResultsCurrent = true;
    Form->CalcDoneNotify();
  }
  void Compute(const std::string& name) {
    Compute(name, [](TDesignModel&) {});
  }
  // Opens a ribbon page as the user does.
  void OpenPage(int page) {
    Ui().ToolBarPager->setCurrentIndex(page);
    Form->ToolBarPagerTabClick(Ui().ToolBarPager, page);
    QApplication::processEvents();
  }

  TRes1Frame& Res1() const { return *Form->Res1Frame; }
  TRes2Frame& Res2() const { return *Form->Res2Frame; }
  Ui::TRes1Frame& R1() const { return *Form->Res1Frame->ui; }
  Ui::TRes2Frame& R2() const { return *Form->Res2Frame->ui; }
};

}  // namespace korvalinjari::test
