#include "VivuzHzAzWall.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "VivuzMuut.h"

namespace korvalinjari {

std::unique_ptr<THzAzWallTable> HzAzWallTable;

namespace {

constexpr int HzCount = 12;

constexpr std::array<const char*, HzCount> HzSections = {
    "HZ 680M",    "HZ 880M A",  "HZ 880M B",  "HZ 880M C",  "HZ 1080M A", "HZ 1080M B",
    "HZ 1080M C", "HZ 1080M D", "HZ 1180M A", "HZ 1180M B", "HZ 1180M C", "HZ 1180M D"};
// Indexes into HzSections of the sections that some entries treat apart.
constexpr int Hz680M = 0;
constexpr int Hz880MC = 3;
constexpr int Hz1080MB = 5;

// An AZ section: its width class w in mm (the system width grows by 2 (w - 770) mm), the mass
// of the sheet piles of one system and the coating area of one face of them.
struct TAzSection {
  const char* Name;
  int WidthClassMm;
  double MassOfAz;
  double ALSheet;
};
constexpr TAzSection AzSections[] = {
    {"AZ 13-770", 770, 152.1, 1.85},       {"AZ 14-770-10/10", 770, 165.8, 1.85},
    {"AZ 13-700", 700, 148.0, 1.71},       {"AZ 13-700-10/10", 700, 154.3, 1.71},
    {"AZ 18-700", 700, 153.0, 1.86},       {"AZ 20-700", 700, 167.0, 1.86},
    {"AZ 26-700", 700, 205.7, 1.93},       {"AZ 26-700N", 700, 193.9, 1.92},
    {"AZ 18-10/10", 630, 155.5, 1.71},     {"AZ 26", 630, 195.6, 1.78},
    {"AZ 28-750", 750, 201.6, 2.11},       {"AZ 30-750", 750, 217.5, 2.11},
    {"AZ 32-750", 750, 233.5, 2.11},       {"AZ 20-800", 800, 177.1, 2.08},
    {"AZ 20-800-10/10", 800, 184.9, 2.08}, {"AZ 25-800", 800, 205.1, 2.11},
};

// The king pile or piles of one combined system: mass, width and the coating areas of the two
// faces.
struct TKingPiles {
  double MassOfHz;
  double WidthOfPile;
  double ALWPile;
  double ALSPile;
};
// A combined system: its name and its width with a 770 mm AZ section, in mm, for HZ 680M and
// for the other sections.
struct TCombinedSystem {
  const char* Name;
  int BaseWidth680Mm;
  int BaseWidthMm;
  std::array<TKingPiles, HzCount> Piles;  // by HzSections
};
constexpr int System12 = 0;
constexpr int System14 = 1;
constexpr int System24 = 2;
constexpr TCombinedSystem CombinedSystems[] = {
    {"12",
     2030,
     2067,
     {{
         {274.5, 0.474, 0.582, 2.527},  // HZ 680M
         {265.1, 0.512, 0.621, 3.001},  // HZ 880M A
         {290.5, 0.514, 0.624, 3.002},  // HZ 880M B
         {301.8, 0.514, 0.624, 3.002},  // HZ 880M C
         {321.7, 0.508, 0.617, 3.455},  // HZ 1080M A
         {339.8, 0.508, 0.618, 3.455},  // HZ 1080M B
         {372.8, 0.51, 0.619, 3.456},   // HZ 1080M C
         {399.4, 0.511, 0.62, 3.457},   // HZ 1080M D
         {420.8, 0.512, 0.621, 3.458},  // HZ 1180M A
         {434.3, 0.512, 0.622, 3.462},  // HZ 1180M B
         {460.7, 0.513, 0.635, 3.471},  // HZ 1180M C
         {481.7, 0.514, 0.641, 3.476},  // HZ 1180M D
     }}},
    {"14",
     2030,
     2067,
     {{
         {303.4, 0.474, 0.582, 2.808},  // HZ 680M
         {294.2, 0.512, 0.621, 3.236},  // HZ 880M A
         {319.4, 0.514, 0.624, 3.239},  // HZ 880M B
         {330.7, 0.514, 0.624, 3.239},  // HZ 880M C
         {350.9, 0.508, 0.617, 3.69},   // HZ 1080M A
         {368.6, 0.508, 0.618, 3.691},  // HZ 1080M B
         {401.6, 0.51, 0.619, 3.693},   // HZ 1080M C
         {428.3, 0.511, 0.62, 3.693},   // HZ 1080M D
         {449.6, 0.512, 0.621, 3.694},  // HZ 1180M A
         {462.2, 0.512, 0.622, 3.696},  // HZ 1180M B
         {496.7, 0.513, 0.635, 3.73},   // HZ 1180M C
         {515.8, 0.514, 0.641, 3.736},  // HZ 1180M D
     }}},
    {"24",
     2464,
     2538,
     {{
         {542.9, 0.908, 1.067, 3.031},  // HZ 680M
         {524.5, 0.984, 1.144, 3.542},  // HZ 880M A
         {574.8, 0.988, 1.15, 3.548},   // HZ 880M B
         {597.6, 0.988, 1.15, 3.548},   // HZ 880M C
         {637.8, 0.976, 1.136, 3.992},  // HZ 1080M A
         {673.4, 0.98, 1.138, 3.995},   // HZ 1080M B
         {739.4, 0.98, 1.141, 3.998},   // HZ 1080M C
         {792.8, 0.982, 1.142, 3.999},  // HZ 1080M D
         {835.4, 0.984, 1.144, 4.001},  // HZ 1180M A
         {860.6, 0.984, 1.147, 4.009},  // HZ 1180M B
         {917.9, 0.988, 1.164, 4.022},  // HZ 1180M C
         {956.2, 0.99, 1.176, 4.032},   // HZ 1180M D
     }}},
    {"26",
     2464,
     2538,
     {{
         {574.5, 0.908, 1.067, 3.292},  // HZ 680M
         {556.1, 0.984, 1.144, 3.759},  // HZ 880M A
         {606.4, 0.988, 1.15, 3.766},   // HZ 880M B
         {629.2, 0.988, 1.15, 3.765},   // HZ 880M C
         {669.4, 0.976, 1.136, 4.209},  // HZ 1080M A
         {705, 0.976, 1.138, 4.212},    // HZ 1080M B
         {771, 0.98, 1.141, 4.215},     // HZ 1080M C
         {824.4, 0.982, 1.142, 4.216},  // HZ 1080M D
         {867, 0.984, 1.144, 4.217},    // HZ 1180M A
         {892.2, 0.984, 1.147, 4.221},  // HZ 1180M B
         {957.5, 0.988, 1.164, 4.259},  // HZ 1180M C
         {995.9, 0.99, 1.176, 4.271},   // HZ 1180M D
     }}},
};

// A system of king piles alone: the modulus, mass, width (that of the system and of the piles)
// and the coating areas of the two faces.
struct TKingPileWall {
  double SectionModulus;
  double MassOfHz;
  double Width;
  double ALWPile;
  double ALSPile;
};
struct TKingPileSystem {
  const char* Name;
  std::array<TKingPileWall, HzCount> Walls;  // by HzSections
};
constexpr TKingPileSystem KingPileSystems[] = {
    {"C1",
     {{
         {16780, 258, 0.434, 0.513, 2.5},      // HZ 680M
         {19460, 250.2, 0.475, 0.551, 2.984},  // HZ 880M A
         {21175, 274.6, 0.475, 0.554, 2.986},  // HZ 880M B
         {22310, 286, 0.475, 0.554, 2.986},    // HZ 880M C
         {29095, 306.5, 0.475, 0.547, 3.439},  // HZ 1080M A
         {31540, 324.7, 0.475, 0.548, 3.438},  // HZ 1080M B
         {34395, 356.3, 0.475, 0.549, 3.44},   // HZ 1080M C
         {37100, 382.2, 0.475, 0.55, 3.44},    // HZ 1080M D
         {39025, 406.9, 0.475, 0.551, 3.441},  // HZ 1180M A
         {40910, 420.5, 0.475, 0.553, 3.447},  // HZ 1180M B
         {43130, 444.7, 0.475, 0.558, 3.465},  // HZ 1180M C
         {45310, 464.8, 0.475, 0.564, 3.472},  // HZ 1180M D
     }}},
    {"C23",
     {{
         {17580, 526.4, 0.868, 0.998, 2.992},  // HZ 680M
         {20500, 511.3, 0.95, 1.074, 3.526},   // HZ 880M A
         {22150, 559.6, 0.95, 1.081, 3.532},   // HZ 880M B
         {23285, 582.4, 0.95, 1.08, 3.531},    // HZ 880M C
         {30420, 624, 0.95, 1.066, 3.976},     // HZ 1080M A
         {32800, 659.8, 0.95, 1.068, 3.978},   // HZ 1080M B
         {35635, 723, 0.95, 1.072, 3.981},     // HZ 1080M C
         {38330, 774.7, 0.95, 1.073, 3.982},   // HZ 1080M D
         {40235, 824.1, 0.95, 1.074, 3.984},   // HZ 1180M A
         {41905, 849.5, 0.95, 1.078, 3.995},   // HZ 1180M B
         {44575, 901.9, 0.95, 1.087, 4.017},   // HZ 1180M C
         {46280, 938.3, 0.95, 1.099, 4.025},   // HZ 1180M D
     }}},
};

// The king-pile mass of system 24 with AZ 25-800, by HzSections.
constexpr std::array<double, HzCount> MassOfHz24With25800 = {
    463.7, 518.0, 568.3, 591.0, 641.6, 677.2, 743.1, 796.5, 839.2, 864.3, 921.6, 960.0};

// The section moduli of combined systems that the catalogue holds (cm³/m). HZ 680M - 14 -
// AZ 20-800 takes 4550 from system 12 by the rule for AZ 20-800 below.
constexpr std::pair<std::string_view, double> KnownSectionModuli[] = {
    {"HZ 680M - 12 - AZ 13-770", 4135},     {"HZ 680M - 12 - AZ 13-700", 3665},
    {"HZ 1180M D - 12 - AZ 13-770", 10825}, {"HZ 680M - 12 - AZ 20-800", 4550},
    {"HZ 680M - 14 - AZ 13-770", 5165},     {"HZ 680M - 24 - AZ 13-770", 6665},
    {"HZ 1180M A - 24 - AZ 13-770", 15303}, {"HZ 680M - 26 - AZ 13-770", 7570},
    {"HZ 1180M D - 26 - AZ 26", 22000}};

// The system names with the factor of the connector length of a system per pile.
constexpr std::pair<std::string_view, int32_t> LockWeightFactors[] = {
    {"12", 2}, {"14", 4}, {"24", 4}, {"26", 6}, {"C1", 1}, {"C23", 3}};

constexpr std::pair<std::string_view, double> SteelGradeYieldStrengths[] = {
    {"S240GP", 240}, {"S270GP", 270}, {"S320GP", 320}, {"S355GP", 355},
    {"S390GP", 390}, {"S430GP", 430}, {"S460AP", 460}};

std::unique_ptr<TTextList> HzProfileNames;
std::unique_ptr<TTextList> HzAzSystemNames;
std::unique_ptr<TTextList> AzProfileNames;
std::unique_ptr<TTextList> HzAzSteelGradeNames;

template <class Table, class Name>
const TTextList& NameList(std::unique_ptr<TTextList>& list, const Table& table, Name name) {
  if (!list) {
    list = std::make_unique<TTextList>();
    for (const auto& item : table)
      list->emplace_back(name(item));
  }
  return *list;
}

std::string Key(const char* hz, const char* system) {
  return std::string(hz) + " - " + system;
}
std::string Key(const char* hz, const char* system, const char* az) {
  return Key(hz, system) + " - " + az;
}

std::optional<double> KnownSectionModulus(std::string_view key) {
  for (const auto& [k, modulus] : KnownSectionModuli)
    if (k == key) return modulus;
  return std::nullopt;
}

// The entries that differ from the values of their system and section.
void ApplyExceptions(const THzAzWallTable& table, int system, std::string_view az, int hz,
                     TKingPiles& piles, std::optional<double>& modulus) {
  const auto& of = [hz](int s) -> const TKingPiles& { return CombinedSystems[s].Piles[hz]; };
  if (az == "AZ 20-800" && system == System12) piles.ALWPile = of(System24).ALWPile;
  if (az == "AZ 20-800" && system == System14) {
    const THzAzWall& in12 =
        table.at(Key(HzSections[hz], CombinedSystems[System12].Name, "AZ 20-800"));
    modulus = in12.SectionModulus();
    piles.MassOfHz = in12.MassOfHz();
    piles.ALSPile = in12.ALSPile();
    piles.ALWPile = of(System24).ALWPile;
  }
  if (az == "AZ 32-750" && system == System24) piles.WidthOfPile = of(System12).WidthOfPile;
  if (az == "AZ 25-800" && system == System24) {
    piles.MassOfHz = MassOfHz24With25800[hz];
    if (hz == Hz680M) piles.WidthOfPile = 0.987;
    if (hz == Hz1080MB) piles.WidthOfPile = 0.976;
  }
  if (az == "AZ 26-700N" && system == System14 && hz == Hz880MC) piles.WidthOfPile = 0.504;
}

const THzAzWall* SelectedWall() {
  if (!HzAzWallTable) return nullptr;
  const auto it = HzAzWallTable->find(DesignModel.HzAzWallKey);
  return it == HzAzWallTable->end() ? nullptr : &it->second;
}

}  // namespace

THzAzWall::THzAzWall(std::optional<double> aSectionModulus, double aMassOfHz, double aMassOfAz,
                     double aWidthOfSingleSystem, double aWidthOfPile, double aALWPile,
                     double aALSPile, double aALSheet, std::string aSystem)
    : FSectionModulus(aSectionModulus),
      FMassOfHz(aMassOfHz),
      FMassOfAz(aMassOfAz),
      FWidthOfSingleSystem(aWidthOfSingleSystem),
      FWidthOfPile(aWidthOfPile),
      FALWPile(aALWPile),
      FALSPile(aALSPile),
      FALSheet(aALSheet),
      FSystem(std::move(aSystem)) {}

double THzAzWall::Selected(double THzAzWall::*field) {
  const THzAzWall* wall = SelectedWall();
  return wall ? wall->*field : 0;
}

std::optional<double> THzAzWall::GetSectionModulusValue() {
  const THzAzWall* wall = SelectedWall();
  return wall ? wall->FSectionModulus : 0.0;
}

double THzAzWall::GetMassOfWall() {
  const THzAzWall* wall = SelectedWall();
  return wall ? (wall->FMassOfHz + wall->FMassOfAz) / wall->FWidthOfSingleSystem : 0;
}

double THzAzWall::GetMassOfHz() {
  return Selected(&THzAzWall::FMassOfHz);
}
double THzAzWall::GetMassOfAz() {
  return Selected(&THzAzWall::FMassOfAz);
}
double THzAzWall::GetWidthOfSingleSystem() {
  return Selected(&THzAzWall::FWidthOfSingleSystem);
}
double THzAzWall::GetWidthOfPile() {
  return Selected(&THzAzWall::FWidthOfPile);
}
double THzAzWall::GetALWPile() {
  return Selected(&THzAzWall::FALWPile);
}
double THzAzWall::GetALSPile() {
  return Selected(&THzAzWall::FALSPile);
}
double THzAzWall::GetALSheet() {
  return Selected(&THzAzWall::FALSheet);
}

bool THzAzWall::IsUsingCSystem() {
  const THzAzWall* wall = SelectedWall();
  return wall && IsCSystemName(wall->FSystem);
}

bool THzAzWall::ShouldIncreasePileCount() {
  return !IsUsingCSystem();
}
bool THzAzWall::CanHaveSheetPiles() {
  return !IsUsingCSystem();
}

int32_t THzAzWall::GetLockWeightFactor() {
  const THzAzWall* wall = SelectedWall();
  if (wall)
    for (const auto& [system, factor] : LockWeightFactors)
      if (system == wall->FSystem) return factor;
  return 2;
}

std::optional<double> THzAzWall::GetMaximumBendingMoment(const std::string& aSelectedSteelGrade) {
  const THzAzWall* wall = SelectedWall();
  double fy = 0;
  for (const auto& [grade, strength] : SteelGradeYieldStrengths)
    if (grade == aSelectedSteelGrade) fy = strength;
  if (!wall || fy == 0) return 0.0;
  if (!wall->FSectionModulus) return std::nullopt;
  return *wall->FSectionModulus * 1000 * fy / 1e9;
}

void BuildHzAzWallTable() {
  auto table = std::make_unique<THzAzWallTable>();
  // System 12 comes before 14, whose entries with AZ 20-800 read those of 12.
  for (int s = 0; s < static_cast<int>(std::size(CombinedSystems)); ++s) {
    const TCombinedSystem& system = CombinedSystems[s];
    for (const TAzSection& az : AzSections) {
      for (int h = 0; h < HzCount; ++h) {
        std::string key = Key(HzSections[h], system.Name, az.Name);
        std::optional<double> modulus = KnownSectionModulus(key);
        TKingPiles piles = system.Piles[h];
        ApplyExceptions(*table, s, az.Name, h, piles, modulus);
        // Whole millimetres divided once: the nearest double to the three-decimal width.
        const int base = h == Hz680M ? system.BaseWidth680Mm : system.BaseWidthMm;
        const double width = (base + 2 * (az.WidthClassMm - 770)) / 1000.0;
        table->try_emplace(std::move(key), modulus, piles.MassOfHz, az.MassOfAz, width,
                           piles.WidthOfPile, piles.ALWPile, piles.ALSPile, az.ALSheet,
                           system.Name);
      }
    }
  }
  for (const TKingPileSystem& system : KingPileSystems) {
    for (int h = 0; h < HzCount; ++h) {
      const TKingPileWall& w = system.Walls[h];
      table->try_emplace(Key(HzSections[h], system.Name), w.SectionModulus, w.MassOfHz, 0.0,
                         w.Width, w.Width, w.ALWPile, w.ALSPile, 0.0, system.Name);
    }
  }
  HzAzWallTable = std::move(table);
}

void FreeHzAzWallTable() {
  HzAzWallTable.reset();
  HzProfileNames.reset();
  HzAzSystemNames.reset();
  AzProfileNames.reset();
  HzAzSteelGradeNames.reset();
}

bool IsCSystemName(const std::string& aSystemName) {
  return aSystemName == "C1" || aSystemName == "C23";
}

std::string HzAzWallKeyOf(const std::string& Hz, const std::string& System,
                          const std::string& Az) {
  return IsCSystemName(System) ? Key(Hz.c_str(), System.c_str())
                               : Key(Hz.c_str(), System.c_str(), Az.c_str());
}

bool SplitHzAzWallKey(const std::string& Key, std::string& Hz, std::string& System,
                      std::string& Az) {
  constexpr std::string_view separator = " - ";
  const std::size_t first = Key.find(separator);
  if (first == std::string::npos) return false;
  const std::size_t second = Key.find(separator, first + separator.size());
  const std::string hz = Key.substr(0, first);
  const std::string system =
      Key.substr(first + separator.size(),
                 second == std::string::npos ? std::string::npos
                                             : second - first - separator.size());
  const std::string az =
      second == std::string::npos ? std::string() : Key.substr(second + separator.size());
  const auto in = [](const TTextList& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  if (!in(GetHzProfileNames(), hz) || !in(GetHzAzSystemNames(), system)) return false;
  if (IsCSystemName(system) ? second != std::string::npos : !in(GetAzProfileNames(), az))
    return false;
  Hz = hz;
  System = system;
  Az = az;
  return true;
}

const TTextList& GetHzProfileNames() {
  return NameList(HzProfileNames, HzSections, [](const char* name) { return name; });
}

const TTextList& GetHzAzSystemNames() {
  return NameList(HzAzSystemNames, LockWeightFactors,
                  [](const auto& system) { return std::string(system.first); });
}

const TTextList& GetAzProfileNames() {
  return NameList(AzProfileNames, AzSections, [](const TAzSection& az) { return az.Name; });
}

const TTextList& GetHzAzSteelGradeNames() {
  return NameList(HzAzSteelGradeNames, SteelGradeYieldStrengths,
                  [](const auto& grade) { return std::string(grade.first); });
}

}  // namespace korvalinjari
