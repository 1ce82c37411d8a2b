#pragma once
// The process's memory as the benchmarks report it: resident now and at its
// peak since the last reset, from /proc/self.
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

// A "kB" line of /proc/self/status, in kB.
inline long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
    return 0;
}
inline long residentBytes() { return statusKb("VmRSS:") * 1024; }
inline long peakBytes() { return statusKb("VmHWM:") * 1024; }
inline double residentMb() { return static_cast<double>(statusKb("VmRSS:")) / 1024.0; }
inline double peakMb() { return static_cast<double>(statusKb("VmHWM:")) / 1024.0; }
// Starts the peak afresh from what is resident now.
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A figure of memory beside the raw text of the cells it holds, with their ratio.
inline void reportMemory(const char* what, long bytes, const char* text, std::size_t textBytes) {
    const double mb = static_cast<double>(bytes) / 1e6, textMb = static_cast<double>(textBytes) / 1e6;
    std::printf("  %-34s %9.1f MB   %-30s %9.1f MB   %5.2fx\n", what, mb, text, textMb, mb / textMb);
}

}  // namespace bench
