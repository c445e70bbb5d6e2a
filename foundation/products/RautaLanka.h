// The centre-line model of a thin-walled plate profile (the outline of a sheet pile): the
// ordered corners of the centre line of its plates, each a plane point with three corner codes,
// and the wire model that edits the corners, finds their extremes, moves, mirrors, rotates and
// repeats the outline and removes corners that lie on a straight run. A plate part n is the
// straight piece from corner n to corner n + 1; corners are numbered from 1. The model computes
// no section values; its drawing lies with the drawing surface (graphics/RautaLankaDraw.h).
//
// Corner codes: code 1 is the stored code (0 to 5; kept in files and edited), code 2 the working
// code that the part search reads, code 3 a spare code. A code index outside 1 to 3 raises
// ERangeError, and so does a corner number outside 1..NodeCount where a corner is read or
// changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GraphicsTypes.h"
#include "MathPack.h"
#include "SheetPileDat.h"

namespace korvalinjari {

inline constexpr std::size_t LevyTunnusLength = 30;

// The first and the last corner of a plate part.
struct TPlateBgEdNodes {
  int32_t BgnNode = 0;
  int32_t EndNode = 0;
  friend bool operator==(const TPlateBgEdNodes&, const TPlateBgEdNodes&) = default;
};

class TKeskiLinjaPisteet {
 public:
  // The name cut to 30 characters, no corners.
  explicit TKeskiLinjaPisteet(const std::string& ALevyTxt = std::string());
  virtual ~TKeskiLinjaPisteet() = default;
  TKeskiLinjaPisteet(const TKeskiLinjaPisteet&) = delete;
  TKeskiLinjaPisteet& operator=(const TKeskiLinjaPisteet&) = delete;

  const std::string& LevyTxt() const { return FLevyTxt; }
  void SetLevyTxt(const std::string& text);
  const std::vector<TKeskiLinjaPiste>& KlPisteet() const { return FKlPisteet; }
  int32_t NodeCount() const { return static_cast<int32_t>(FKlPisteet.size()); }
  double MksX() const { return FMksX; }
  double MinX() const { return FMinX; }
  double MksY() const { return FMksY; }
  double MinY() const { return FMinY; }

  // With no corners x and y both run from 0 to 10; otherwise the largest and smallest x and y of
  // the corners.
  virtual void EtsiAariarvot();
  // Empties the name and the corners; the extremes keep their values.
  virtual void Clear();

  // The corner (from 1) as a whole, its point, a code (Mode 1 to 3) and its stored form; writing
  // the stored form sets codes 1 and 2 and clears code 3.
  const TKeskiLinjaPiste& GetRecNode(int32_t NodeNo) const;
  TKeskiLinjaPiste GetNode(int32_t NodeNo) const { return GetRecNode(NodeNo); }
  void SetNode(int32_t NodeNo, const TKeskiLinjaPiste& Node);
  Double2Point GetNodeXY(int32_t NodeNo) const { return GetRecNode(NodeNo).XYk; }
  void SetNodeXY(int32_t NodeNo, const Double2Point& XY);
  int32_t GetNodeCode(int32_t NodeNo, int32_t Mode) const;
  void SetNodeCode(int32_t NodeNo, int32_t Mode, int32_t Code);
  TTallennusPiste GetTNode(int32_t NodeNo) const;
  void SetTNode(int32_t NodeNo, const TTallennusPiste& Node);

  // Appends one corner: a whole corner (all three codes copied), a stored corner, a code and a
  // point, or a code and the coordinates. Creating a corner from a code sets codes 1 and 2 to it
  // and code 3 to 0.
  void AddCorner(const TKeskiLinjaPiste& Node);
  void AddCorner(const TTallennusPiste& Node);
  void AddCorner(int32_t NCode, const Double2Point& XY);
  void AddCorner(int32_t NCode, double Xk, double Yk);
  // Inserts a corner after corner NodeId; with 0, or a number outside 1..NodeCount, at the
  // front.
  void InsertCorner(int32_t NodeId, int32_t NCode, const Double2Point& XY);
  void InsertCorner(int32_t NodeId, const TTallennusPiste& Node);
  void InsertCorner(int32_t NodeId, int32_t NCode, double Xk, double Yk);
  void InsertCorner(int32_t NodeId, const TKeskiLinjaPiste& Node);
  // Removes the corner; a number outside 1..NodeCount changes nothing.
  void DeleteCorner(int32_t CornerIndex);

  // The plate part that begins at LBgn, searching forwards (+1) or backwards (-1): searching
  // forwards from the last corner starts at corner 1, backwards from corner 1 at the last; the
  // first corner after the start whose code 2 is 0, 1 or 5 ends it, and the result always runs
  // upwards. When no such corner follows before the end (or the start) of the corners, EndNode
  // is 0.
  TPlateBgEdNodes HaeSeuraavaLevyOsa(int32_t LBgn, int32_t HakuSuunta) const;

 protected:
  std::size_t Check(int32_t NodeNo) const;
  std::vector<TKeskiLinjaPiste>& Nodes() { return FKlPisteet; }

 private:
  friend class TRautalankaMalli;

  std::string FLevyTxt;
  std::vector<TKeskiLinjaPiste> FKlPisteet;
  double FMksX = 10;
  double FMinX = 0;
  double FMksY = 10;
  double FMinY = 0;
};

// A corner from a code and a point: codes 1 and 2 the code, code 3 0.
TKeskiLinjaPiste MakeKeskiLinjaPiste(int32_t NCode, const Double2Point& XY);

class TRautalankaMalli {
 public:
  // Works on the given corner list without owning it; with none it creates and owns an empty
  // list with an empty name.
  explicit TRautalankaMalli(TKeskiLinjaPisteet* KLinjaPisteet = nullptr);
  virtual ~TRautalankaMalli();
  TRautalankaMalli(const TRautalankaMalli&) = delete;
  TRautalankaMalli& operator=(const TRautalankaMalli&) = delete;

  TKeskiLinjaPisteet& KeskiLinjaPisteet() const { return *FKeskiLinjaPisteet; }
  // From now on the model works on that list, without owning it.
  void SetKeskiLinjaPisteet(TKeskiLinjaPisteet& list);

  int32_t ErrorCode() const { return FErrorCode; }
  bool PoistaValiPisteet() const { return FPoistaValiPisteet; }
  void SetPoistaValiPisteet(bool value) { FPoistaValiPisteet = value; }
  TColor NodeColor() const { return FNodeColor; }
  void SetNodeColor(TColor c) { FNodeColor = c; }
  TColor ProfCenterLineColor() const { return FProfCenterLineColor; }
  void SetProfCenterLineColor(TColor c) { FProfCenterLineColor = c; }
  double ModelLocationX() const { return FModelLocationX; }
  double ModelLocationY() const { return FModelLocationY; }
  void SetModelLocationX(double x) { FModelLocationX = x; }
  void SetModelLocationY(double y) { FModelLocationY = y; }
  const std::vector<int32_t>& DrawNodeArray() const { return FDrawNodeArray; }

  const std::string& LevyTxt() const { return FKeskiLinjaPisteet->LevyTxt(); }
  void SetLevyTxt(const std::string& text) { FKeskiLinjaPisteet->SetLevyTxt(text); }
  // The corners; writing replaces them by copies of the given list's corners.
  const TKeskiLinjaPisteet& KlPisteLista() const { return *FKeskiLinjaPisteet; }
  void SetKlPisteLista(const TKeskiLinjaPisteet& list);
  int32_t NodeCount() const { return FKeskiLinjaPisteet->NodeCount(); }
  double MksX() const { return FKeskiLinjaPisteet->MksX(); }
  double MinX() const { return FKeskiLinjaPisteet->MinX(); }
  double MksY() const { return FKeskiLinjaPisteet->MksY(); }
  double MinY() const { return FKeskiLinjaPisteet->MinY(); }
  void EtsiAariarvot() { FKeskiLinjaPisteet->EtsiAariarvot(); }
  TKeskiLinjaPiste KlNode(int32_t NodeNo) const { return FKeskiLinjaPisteet->GetNode(NodeNo); }
  void SetKlNode(int32_t NodeNo, const TKeskiLinjaPiste& Node) {
    FKeskiLinjaPisteet->SetNode(NodeNo, Node);
  }
  Double2Point KlNodeXY(int32_t NodeNo) const { return FKeskiLinjaPisteet->GetNodeXY(NodeNo); }
  void SetKlNodeXY(int32_t NodeNo, const Double2Point& XY) {
    FKeskiLinjaPisteet->SetNodeXY(NodeNo, XY);
  }
  int32_t KlNodeCode(int32_t NodeNo, int32_t Mode) const {
    return FKeskiLinjaPisteet->GetNodeCode(NodeNo, Mode);
  }
  void SetKlNodeCode(int32_t NodeNo, int32_t Mode, int32_t Code) {
    FKeskiLinjaPisteet->SetNodeCode(NodeNo, Mode, Code);
  }
  TTallennusPiste TlNode(int32_t NodeNo) const { return FKeskiLinjaPisteet->GetTNode(NodeNo); }
  void SetTlNode(int32_t NodeNo, const TTallennusPiste& Node) {
    FKeskiLinjaPisteet->SetTNode(NodeNo, Node);
  }
  TSuora KlSuora(int32_t LevyNo) const { return GetKlSuora(LevyNo); }
  Double2Point KlPiste(int32_t LevyNo) const { return GetKeskiLinjaKeskiPiste(LevyNo); }

  // Removes every corner.
  virtual void ClearModel();
  void AddCorner(const TKeskiLinjaPiste& Node) { FKeskiLinjaPisteet->AddCorner(Node); }
  void AddCorner(const TTallennusPiste& Node) { FKeskiLinjaPisteet->AddCorner(Node); }
  void AddCorner(int32_t NCode, const Double2Point& XY) { FKeskiLinjaPisteet->AddCorner(NCode, XY); }
  void AddCorner(int32_t NCode, double Xk, double Yk) {
    FKeskiLinjaPisteet->AddCorner(NCode, Xk, Yk);
  }
  // Insert after corner CornerIndex; at the front for 0 or a number outside 1..NodeCount.
  void PlaceCorner(int32_t CornerIndex, int32_t NCode, const Double2Point& XY);
  void PlaceCornerXY(int32_t CornerIndex, int32_t NCode, double Xk, double Yk);
  // Overwrite corner CornerIndex: the point, codes 1 and 2 NCode, code 3 0.
  void ChangeCorner(int32_t CornerIndex, int32_t NCode, const Double2Point& XY);
  void ChangeCornerXY(int32_t CornerIndex, int32_t NCode, double Xk, double Yk);
  void DeleteCorner(int32_t CornerIndex) { FKeskiLinjaPisteet->DeleteCorner(CornerIndex); }
  // Every corner's code 2 := its code 1.
  void AlustaNurkkaKoodit();

  // The line through corners LevyNo and LevyNo + 1, and their midpoint.
  TSuora GetKlSuora(int32_t LevyNo) const;
  Double2Point GetKeskiLinjaKeskiPiste(int32_t LevyNo) const;

  // Each of these ends by finding the extremes again.
  void SiirraMalli(double dX, double dY);
  // Moves the outline so that its smallest x and y become 0.
  void SiirraOrigoon();
  // y := -y.
  void PeilaaXaksViivaMalli();
  // x := -x; with SortNodeNumers and more than one corner the order of the corners is reversed.
  void PeilaaYaksViivaMalli(bool SortNodeNumers);
  // Turns the outline about the origin by KKulma degrees, then moves it to the origin.
  void KierraViivaMalli(double KKulma);
  // Appends Count copies of corners 2 to n, the k-th shifted by k times the vector from the first
  // to the last corner; nothing with at most one corner or Count 0.
  void MonistaPisteet(int32_t Count);
  // False whenever PoistaValiPisteet is set; otherwise whether corner OsaNo2 lies on the straight
  // run from corner OsaNo1 to corner OsaNo2 + 1.
  bool KeskiLinjatSamanSuuntaisia(int32_t OsaNo1, int32_t OsaNo2) const;
  // With PoistaValiPisteet: removes every corner (of code 2 from 0 to 5) that lies on the
  // straight run between its neighbours and, when any was removed, says so once; 1 when
  // anything was removed, else 0, also kept in ErrorCode.
  virtual int32_t TarkastaMalli();
  // Moves the run of plates BeginPlate..EndPlate so that it starts at corner StartNode: copies
  // of corners BeginPlate + 1 to EndPlate + 1, shifted by the vector from corner BeginPlate to
  // corner StartNode, follow corner StartNode in their order, and corners BeginPlate to
  // EndPlate + 1 are removed. Nothing happens unless 1 <= BeginPlate <= EndPlate,
  // EndPlate + 1 <= NodeCount and StartNode is a corner outside BeginPlate..EndPlate + 1.
  void SirraLevyOsat(int32_t BeginPlate, int32_t EndPlate, int32_t StartNode);

 private:
  TKeskiLinjaPisteet* FKeskiLinjaPisteet;
  std::unique_ptr<TKeskiLinjaPisteet> FOwnPisteet;  // set when the model created the list
  std::vector<int32_t> FDrawNodeArray = std::vector<int32_t>(1, 0);
  int32_t FErrorCode = 0;
  bool FPoistaValiPisteet = true;
  TColor FNodeColor = 0;
  TColor FProfCenterLineColor = 0;
  double FModelLocationX = 0;
  double FModelLocationY = 0;
};

// The extents of the outline picture for corners whose extremes are given: x from MinX to
// 1.05 × MksX and y from MinY to 1.05 × MksY, with the margin taken from the size of the
// extreme so that corners with negative coordinates stay inside, and widened where the corners
// span no width or no height, so that the picture always has both.
struct TProfileViewExtents {
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};
TProfileViewExtents ProfileViewExtents(double MinX, double MksX, double MinY, double MksY);

}  // namespace korvalinjari
