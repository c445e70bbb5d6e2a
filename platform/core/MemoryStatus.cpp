/*
 * Fills a memory record by scanning a meminfo-style text until both figures are found, then asks
 * sysinfo for whichever figure the text did not give, so one record can mix the two sources.
 */
#include "MemoryStatus.h"

#include <sys/sysinfo.h>

#include <fstream>
#include <sstream>

namespace korvalinjari {

namespace {

// The value of a "Name:   12345 kB" line in bytes; false when the line is not that one.
bool ReadKbLine(const std::string& line, const std::string& name, uint64_t& bytes) {
  if (line.compare(0, name.size() + 1, name + ":") != 0) return false;
  std::istringstream in(line.substr(name.size() + 1));
  uint64_t kb = 0;
  std::string unit;
  if (!(in >> kb)) return false;
  in >> unit;
  if (unit != "kB") return false;
  bytes = kb * 1024;
  return true;
}

}  // namespace

bool GlobalMemoryStatus(TMemoryStatus& status, const std::string& memInfoPath) {
  status.TotalPhys = status.AvailPhys = 0;
  bool total = false, available = false;
  std::ifstream in(memInfoPath);
  for (std::string line; std::getline(in, line) && !(total && available);) {
    // The short circuit skips a figure already found, so a later line cannot overwrite it.
    total = total || ReadKbLine(line, "MemTotal", status.TotalPhys);
    available = available || ReadKbLine(line, "MemAvailable", status.AvailPhys);
  }
  if (total && available) return true;
  struct sysinfo info {};
  if (::sysinfo(&info) != 0) {
    // Also drops a figure the text did give.
    status.TotalPhys = status.AvailPhys = 0;
    return false;
  }
  // sysinfo counts in blocks of mem_unit bytes; a unit of 0 is taken as 1, or the products would
  // be 0.
  const uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
  if (!total) status.TotalPhys = static_cast<uint64_t>(info.totalram) * unit;
  if (!available) status.AvailPhys = static_cast<uint64_t>(info.freeram) * unit;
  return true;
}

}  // namespace korvalinjari
