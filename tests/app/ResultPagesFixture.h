// The program started offscreen with a reference design computed and its results given to the
// main window, as the input frame does after a calculation: the result pages show them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../calculation/VivuzCalcReference.h"
#include "CoordBox.h"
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

  // A graph of a page as it draws itself (its axes, then its paint handler), on a recording of
  // the graph's size: the recording, and every text with the pixels it takes, in the order
  // drawn.
  struct TDrawnGraph {
    std::unique_ptr<TRecordingCanvas> Recording;
    std::vector<TTextBox> Texts;
  };
  static TDrawnGraph DrawGraph(TCoordBox& box, const std::function<void()>& paint) {
    TDrawnGraph graph;
    graph.Recording = std::make_unique<TRecordingCanvas>(96, TSize{box.width(), box.height()});
    graph.Recording->Font = box.Canvas()->Font;
    TCoordImage& image = *box.Axis;
    image.SetCanvas(graph.Recording.get());
    image.DrawAxis();
    paint();
    image.SetCanvas(box.Canvas());
    TRecordingCanvas replay(96, graph.Recording->PageSizePixels());
    replay.SetTextLog(&graph.Texts);
    graph.Recording->Replay(replay);
    return graph;
  }

  TRes1Frame& Res1() const { return *Form->Res1Frame; }
  TRes2Frame& Res2() const { return *Form->Res2Frame; }
  Ui::TRes1Frame& R1() const { return *Form->Res1Frame->ui; }
  Ui::TRes2Frame& R2() const { return *Form->Res2Frame->ui; }
};

}  // namespace korvalinjari::test
