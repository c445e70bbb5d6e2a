/*
 * Holds a profile's centre line as a list of corner nodes and lets a model move, mirror, rotate,
 * repeat and tidy that list. TKeskiLinjaPisteet stores the nodes, numbered from 1, and
 * TRautalankaMalli works directly on such a list, either one it owns or one lent to it. Piece i
 * runs from node i to node i + 1, so n nodes make n - 1 pieces. The extents are stored values: the
 * whole-model transformations refresh them, while adding, inserting, changing or deleting a corner
 * leaves them as they were until EtsiAariarvot runs.
 */
#include "RautaLanka.h"

#include <algorithm>
#include <cmath>

#include "BinData.h"
#include "Checked.h"
#include "ErrorUni.h"
#include "KaytMuut.h"
#include "PonttiEditDlgTexts.h"
#include "VivuzText.h"

namespace korvalinjari {

namespace {

// The straight-run test of the corner check.
constexpr double kRunTolerance = 0.001;

// Widens a span that has no width: by a twentieth of the value's size, at least 1.
void Widen(double& lo, double& hi) {
  if (hi > lo) return;
  // At 5 the margin is 1, giving 5 to 6; at 200 it is 10, giving 200 to 210. The floor of 1
  // matters at zero, where a purely relative margin would still leave no width.
  const double margin = std::max(1.0, 0.05 * std::fabs(lo));
  hi = lo + margin;
}

}  // namespace

// Slots 1 and 2 start with the same code. Slot 1 is the one exchanged through TTallennusPiste;
// slot 2 is the one tested when searching for parts and removing points, and may differ later.
TKeskiLinjaPiste MakeKeskiLinjaPiste(int32_t NCode, const Double2Point& XY) {
  TKeskiLinjaPiste node;
  node.XYk = XY;
  node.NCode[1] = NCode;
  node.NCode[2] = NCode;
  node.NCode[3] = 0;
  return node;
}

// ---- TKeskiLinjaPisteet -----------------------------------------------------------------------

TKeskiLinjaPisteet::TKeskiLinjaPisteet(const std::string& ALevyTxt) {
  SetLevyTxt(ALevyTxt);
}

void TKeskiLinjaPisteet::SetLevyTxt(const std::string& text) {
  FLevyTxt = CutToField(text, LevyTunnusLength);
}

void TKeskiLinjaPisteet::EtsiAariarvot() {
  // An empty list gets a 10 by 10 box, so the extents still span an area.
  if (FKlPisteet.empty()) {
    FMinX = 0;
    FMksX = 10;
    FMinY = 0;
    FMksY = 10;
    return;
  }
  // The limits start inverted, so the first node replaces all four of them.
  FMksX = FMksY = -1e99;
  FMinX = FMinY = 1e99;
  for (const TKeskiLinjaPiste& p : FKlPisteet) {
    FMksX = MaxReal(FMksX, p.XYk.Xk);
    FMinX = MinReal(FMinX, p.XYk.Xk);
    FMksY = MaxReal(FMksY, p.XYk.Yk);
    FMinY = MinReal(FMinY, p.XYk.Yk);
  }
}

void TKeskiLinjaPisteet::Clear() {
  FLevyTxt.clear();
  FKlPisteet.clear();
}

// Turns a node number into a vector index and raises a range error outside 1 to NodeCount; the
// node getters and setters rely on it.
std::size_t TKeskiLinjaPisteet::Check(int32_t NodeNo) const {
  if (NodeNo < 1 || NodeNo > NodeCount()) RaiseRangeError();
  return static_cast<std::size_t>(NodeNo - 1);
}

const TKeskiLinjaPiste& TKeskiLinjaPisteet::GetRecNode(int32_t NodeNo) const {
  return FKlPisteet[Check(NodeNo)];
}

void TKeskiLinjaPisteet::SetNode(int32_t NodeNo, const TKeskiLinjaPiste& Node) {
  FKlPisteet[Check(NodeNo)] = Node;
}

void TKeskiLinjaPisteet::SetNodeXY(int32_t NodeNo, const Double2Point& XY) {
  FKlPisteet[Check(NodeNo)].XYk = XY;
}

// Mode is the slot in NCode and must be a valid index of that array; the range check covers NodeNo
// alone.
int32_t TKeskiLinjaPisteet::GetNodeCode(int32_t NodeNo, int32_t Mode) const {
  return GetRecNode(NodeNo).NCode[Mode];
}

void TKeskiLinjaPisteet::SetNodeCode(int32_t NodeNo, int32_t Mode, int32_t Code) {
  FKlPisteet[Check(NodeNo)].NCode[Mode] = Code;
}

TTallennusPiste TKeskiLinjaPisteet::GetTNode(int32_t NodeNo) const {
  const TKeskiLinjaPiste& node = GetRecNode(NodeNo);
  return TTallennusPiste{node.XYk, node.NCode[1]};
}

// Replaces the whole node, so slot 2 takes the new code as well and slot 3 returns to 0.
void TKeskiLinjaPisteet::SetTNode(int32_t NodeNo, const TTallennusPiste& Node) {
  FKlPisteet[Check(NodeNo)] = MakeKeskiLinjaPiste(Node.NCode, Node.XYk);
}

void TKeskiLinjaPisteet::AddCorner(const TKeskiLinjaPiste& Node) {
  FKlPisteet.push_back(Node);
}

void TKeskiLinjaPisteet::AddCorner(const TTallennusPiste& Node) {
  FKlPisteet.push_back(MakeKeskiLinjaPiste(Node.NCode, Node.XYk));
}

void TKeskiLinjaPisteet::AddCorner(int32_t NCode, const Double2Point& XY) {
  FKlPisteet.push_back(MakeKeskiLinjaPiste(NCode, XY));
}

void TKeskiLinjaPisteet::AddCorner(int32_t NCode, double Xk, double Yk) {
  AddCorner(NCode, Double2Point{Xk, Yk});
}

// The new node goes after node NodeId: with 2 it becomes node 3, and with NodeCount it is
// appended. Any number outside the list, such as 0, puts it first.
void TKeskiLinjaPisteet::InsertCorner(int32_t NodeId, const TKeskiLinjaPiste& Node) {
  const std::size_t at =
      NodeId >= 1 && NodeId <= NodeCount() ? static_cast<std::size_t>(NodeId) : 0;
  FKlPisteet.insert(FKlPisteet.begin() + static_cast<std::ptrdiff_t>(at), Node);
}

void TKeskiLinjaPisteet::InsertCorner(int32_t NodeId, int32_t NCode, const Double2Point& XY) {
  InsertCorner(NodeId, MakeKeskiLinjaPiste(NCode, XY));
}

void TKeskiLinjaPisteet::InsertCorner(int32_t NodeId, const TTallennusPiste& Node) {
  InsertCorner(NodeId, MakeKeskiLinjaPiste(Node.NCode, Node.XYk));
}

void TKeskiLinjaPisteet::InsertCorner(int32_t NodeId, int32_t NCode, double Xk, double Yk) {
  InsertCorner(NodeId, MakeKeskiLinjaPiste(NCode, Double2Point{Xk, Yk}));
}

// A number outside the list is ignored here, whereas SetNode raises an error for it.
void TKeskiLinjaPisteet::DeleteCorner(int32_t CornerIndex) {
  if (CornerIndex < 1 || CornerIndex > NodeCount()) return;
  FKlPisteet.erase(FKlPisteet.begin() + (CornerIndex - 1));
}

// Finds the stretch from LBgn to the next node whose slot 2 code is 0, 1 or 5. With codes 1, 2, 2,
// 1, searching forward from node 1 or backward from node 4 gives nodes 1 and 4. EndNode stays 0
// when no such node is found.
TPlateBgEdNodes TKeskiLinjaPisteet::HaeSeuraavaLevyOsa(int32_t LBgn, int32_t HakuSuunta) const {
  TPlateBgEdNodes r{LBgn, 0};
  const int32_t n = NodeCount();
  const int32_t step = HakuSuunta < 0 ? -1 : 1;
  // A search starting at the end it is heading for wraps round to the opposite end.
  if (step > 0 && LBgn >= n) r.BgnNode = 1;
  if (step < 0 && LBgn <= 1) r.BgnNode = n;
  for (int32_t i = r.BgnNode + step; i >= 1 && i <= n; i += step) {
    const int32_t code = FKlPisteet[static_cast<std::size_t>(i - 1)].NCode[2];
    if (code == 0 || code == 1 || code == 5) {
      r.EndNode = i;
      break;
    }
  }
  // A backward search finds the lower number last; the swap keeps BgnNode below EndNode for the
  // caller.
  if (r.EndNode != 0 && r.EndNode < r.BgnNode) std::swap(r.BgnNode, r.EndNode);
  return r;
}

// ---- TRautalankaMalli -------------------------------------------------------------------------

TRautalankaMalli::TRautalankaMalli(TKeskiLinjaPisteet* KLinjaPisteet)
    : FKeskiLinjaPisteet(KLinjaPisteet) {
  if (FKeskiLinjaPisteet == nullptr) {
    FOwnPisteet = std::make_unique<TKeskiLinjaPisteet>();
    FKeskiLinjaPisteet = FOwnPisteet.get();
  }
}

TRautalankaMalli::~TRautalankaMalli() = default;

// A lent list is not owned, so it must outlive its use by the model.
void TRautalankaMalli::SetKeskiLinjaPisteet(TKeskiLinjaPisteet& list) {
  FKeskiLinjaPisteet = &list;
  // The model's own list is released once replaced, but kept when it is itself the argument;
  // otherwise the pointer would dangle.
  if (FOwnPisteet.get() != &list) FOwnPisteet.reset();
}

// Copies the nodes only; the target list keeps its own plate text.
void TRautalankaMalli::SetKlPisteLista(const TKeskiLinjaPisteet& list) {
  if (&list == FKeskiLinjaPisteet) return;
  FKeskiLinjaPisteet->Nodes() = list.KlPisteet();
}

void TRautalankaMalli::ClearModel() {
  FKeskiLinjaPisteet->Nodes().clear();
}

void TRautalankaMalli::PlaceCorner(int32_t CornerIndex, int32_t NCode, const Double2Point& XY) {
  FKeskiLinjaPisteet->InsertCorner(CornerIndex, NCode, XY);
}

void TRautalankaMalli::PlaceCornerXY(int32_t CornerIndex, int32_t NCode, double Xk, double Yk) {
  PlaceCorner(CornerIndex, NCode, Double2Point{Xk, Yk});
}

void TRautalankaMalli::ChangeCorner(int32_t CornerIndex, int32_t NCode, const Double2Point& XY) {
  FKeskiLinjaPisteet->SetNode(CornerIndex, MakeKeskiLinjaPiste(NCode, XY));
}

void TRautalankaMalli::ChangeCornerXY(int32_t CornerIndex, int32_t NCode, double Xk, double Yk) {
  ChangeCorner(CornerIndex, NCode, Double2Point{Xk, Yk});
}

// Restores slot 2 from slot 1, discarding any separate changes made to slot 2.
void TRautalankaMalli::AlustaNurkkaKoodit() {
  for (TKeskiLinjaPiste& p : FKeskiLinjaPisteet->Nodes())
    p.NCode[2] = p.NCode[1];
}

TSuora TRautalankaMalli::GetKlSuora(int32_t LevyNo) const {
  TSuora line;
  LineThroughPoints(KlNodeXY(LevyNo), KlNodeXY(LevyNo + 1), line);
  return line;
}

Double2Point TRautalankaMalli::GetKeskiLinjaKeskiPiste(int32_t LevyNo) const {
  Double2Point mid;
  MidPoint(KlNodeXY(LevyNo), KlNodeXY(LevyNo + 1), mid);
  return mid;
}

void TRautalankaMalli::SiirraMalli(double dX, double dY) {
  for (TKeskiLinjaPiste& p : FKeskiLinjaPisteet->Nodes()) {
    p.XYk.Xk += dX;
    p.XYk.Yk += dY;
  }
  EtsiAariarvot();
}

void TRautalankaMalli::SiirraOrigoon() {
  // The minimums must be current before they are used as the offset: with minimums 3 and -2 the
  // model moves by -3 and +2.
  EtsiAariarvot();
  SiirraMalli(-MinX(), -MinY());
}

void TRautalankaMalli::PeilaaXaksViivaMalli() {
  for (TKeskiLinjaPiste& p : FKeskiLinjaPisteet->Nodes())
    p.XYk.Yk = -p.XYk.Yk;
  EtsiAariarvot();
}

void TRautalankaMalli::PeilaaYaksViivaMalli(bool SortNodeNumers) {
  std::vector<TKeskiLinjaPiste>& nodes = FKeskiLinjaPisteet->Nodes();
  for (TKeskiLinjaPiste& p : nodes)
    p.XYk.Xk = -p.XYk.Xk;
  // Mirroring makes a line drawn left to right run right to left. Reversing the nodes restores the
  // direction, but node i then becomes node n + 1 - i, taking its codes along.
  if (SortNodeNumers && nodes.size() > 1) std::reverse(nodes.begin(), nodes.end());
  EtsiAariarvot();
}

void TRautalankaMalli::KierraViivaMalli(double KKulma) {
  const double alpha = DegToRad(KKulma);
  const Double2Point origin{0, 0};
  for (TKeskiLinjaPiste& p : FKeskiLinjaPisteet->Nodes()) {
    Double2Point q;
    RotatePoint(p.XYk, origin, q, alpha);
    p.XYk = q;
  }
  // Shifting the minimums to zero afterwards means the choice of rotation centre does not affect
  // the result.
  SiirraOrigoon();
}

// Repeats the line end to end, each copy offset by the vector from first to last node. Nodes
// (0,0), (1,2), (4,0) with Count 2 gain (5,2), (8,0), (9,2), (12,0). The first node is left out of
// each copy because it falls on the previous end, whose codes remain.
void TRautalankaMalli::MonistaPisteet(int32_t Count) {
  std::vector<TKeskiLinjaPiste>& nodes = FKeskiLinjaPisteet->Nodes();
  if (nodes.size() <= 1 || Count <= 0) return;
  // The copy is needed because nodes grows, and may reallocate, while the pattern is being read.
  const std::vector<TKeskiLinjaPiste> original = nodes;
  const double dx = original.back().XYk.Xk - original.front().XYk.Xk;
  const double dy = original.back().XYk.Yk - original.front().XYk.Yk;
  for (int32_t k = 1; k <= Count; ++k)
    for (std::size_t i = 1; i < original.size(); ++i) {
      TKeskiLinjaPiste p = original[i];
      p.XYk.Xk += k * dx;
      p.XYk.Yk += k * dy;
      nodes.push_back(p);
    }
  EtsiAariarvot();
}

// For pieces 1 and 2 this asks whether node 2 lies on the segment from node 1 to node 3. The
// answer is false without a test when TarkastaMalli is set to remove such points.
bool TRautalankaMalli::KeskiLinjatSamanSuuntaisia(int32_t OsaNo1, int32_t OsaNo2) const {
  if (FPoistaValiPisteet) return false;
  return IsPointOnSegment(KlNodeXY(OsaNo2), KlNodeXY(OsaNo1), KlNodeXY(OsaNo2 + 1),
                          kRunTolerance);
}

// Removes intermediate nodes lying on the straight run between their neighbours, then shows one
// message however many went. The end nodes always stay. Returns 1 when something was removed, and
// 0 when nothing was or removal is switched off.
int32_t TRautalankaMalli::TarkastaMalli() {
  int32_t result = 0;
  if (FPoistaValiPisteet) {
    std::vector<TKeskiLinjaPiste>& nodes = FKeskiLinjaPisteet->Nodes();
    std::size_t i = 0;
    while (nodes.size() >= 3 && i + 2 < nodes.size()) {
      const TKeskiLinjaPiste& q = nodes[i + 1];
      const int32_t code = q.NCode[2];
      // A node with a slot 2 code outside 0 to 5 is kept even on a straight run.
      if (code >= 0 && code <= 5 &&
          IsPointOnSegment(q.XYk, nodes[i].XYk, nodes[i + 2].XYk, kRunTolerance)) {
        // The index stays put after an erase, so the next node is tested from the same start. In
        // (0,0), (1,0), (2,0), (2,5) only (1,0) goes. The reference q is invalid from here on.
        nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(i + 1));
        result = 1;
      } else {
        ++i;
      }
    }
    if (result == 1) {
      // The sheet-pile editor's text in the interface language, else the built-in one.
      std::string text = SheetPileEditorTextBase >= 0
                             ? UIText(SheetPileEditorTextBase + PointsOnRunRemovedText)
                             : std::string();
      if (text.empty()) text = PonttiEditDlgBuiltInText(PointsOnRunRemovedText);
      ShowAppMessage(text, mtInformation, Btn(mbOK), 0);
    }
  }
  FErrorCode = result;
  return result;
}

// Moves pieces BeginPlate to EndPlate so that they continue from StartNode. Bad ranges, or a
// StartNode belonging to the moved pieces, change nothing. With five nodes, moving piece 1 to node
// 4 leaves nodes 3, 4, shifted 2, 5.
void TRautalankaMalli::SirraLevyOsat(int32_t BeginPlate, int32_t EndPlate, int32_t StartNode) {
  std::vector<TKeskiLinjaPiste>& nodes = FKeskiLinjaPisteet->Nodes();
  const int32_t n = NodeCount();
  if (BeginPlate < 1 || EndPlate < BeginPlate || EndPlate + 1 > n) return;
  if (StartNode < 1 || StartNode > n || (StartNode >= BeginPlate && StartNode <= EndPlate + 1))
    return;
  const Double2Point from = KlNodeXY(BeginPlate);
  const Double2Point to = KlNodeXY(StartNode);
  std::vector<TKeskiLinjaPiste> copies;
  // Node BeginPlate is not copied, since StartNode takes its place; the list therefore ends one
  // node shorter.
  for (int32_t i = BeginPlate + 1; i <= EndPlate + 1; ++i) {
    TKeskiLinjaPiste p = nodes[static_cast<std::size_t>(i - 1)];
    p.XYk.Xk += to.Xk - from.Xk;
    p.XYk.Yk += to.Yk - from.Yk;
    copies.push_back(p);
  }
  std::vector<TKeskiLinjaPiste> result;
  for (int32_t i = 1; i <= n; ++i) {
    if (i < BeginPlate || i > EndPlate + 1) result.push_back(nodes[static_cast<std::size_t>(i - 1)]);
    if (i == StartNode) result.insert(result.end(), copies.begin(), copies.end());
  }
  nodes = std::move(result);
  EtsiAariarvot();
}

// The margin is added to the upper limits only and is always upward: 200 becomes 210 and -100
// becomes -95. When both limits are 0 that adds nothing, and Widen makes the span 0 to 1.
TProfileViewExtents ProfileViewExtents(double MinX, double MksX, double MinY, double MksY) {
  TProfileViewExtents e;
  e.MinX = MinX;
  e.MaxX = MksX + 0.05 * std::fabs(MksX);
  e.MinY = MinY;
  e.MaxY = MksY + 0.05 * std::fabs(MksY);
  Widen(e.MinX, e.MaxX);
  Widen(e.MinY, e.MaxY);
  return e;
}

}  // namespace korvalinjari
