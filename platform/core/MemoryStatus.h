// The machine's physical memory, as the information page of the program shows it.
#pragma once

#include <cstdint>
#include <string>

namespace korvalinjari {

struct TMemoryStatus {
  uint32_t dwLength = 0;    // the size the caller gives (kept for the record's users)
  uint64_t TotalPhys = 0;   // bytes of physical memory
  uint64_t AvailPhys = 0;   // bytes that programs can still take without swapping
};

// Fills the record from the kernel's memory figures (MemTotal and MemAvailable of
// /proc/meminfo, else sysinfo's total and free memory); false, with the figures 0, when
// neither can be read. `memInfoPath` lets tests give a file of their own.
bool GlobalMemoryStatus(TMemoryStatus& status, const std::string& memInfoPath = "/proc/meminfo");

}  // namespace korvalinjari
