/*
 * Turns the first line of a temperature file into degrees Celsius, or into a reason why there is
 * none.
 */
#include "Reading.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

TReading ReadTemperature(const std::string& path) {
  std::ifstream file(path);
  if (!file) return {std::nullopt, std::strerror(errno)};
  std::string line;
  std::getline(file, line);
  char* end = nullptr;
  errno = 0;
  const long long thousandths = std::strtoll(line.c_str(), &end, 10);
  // Without digits, end stays at the start; an out-of-range number sets errno, hence its reset
  // above.
  if (end == line.c_str() || errno != 0) return {std::nullopt, "no temperature in it"};
  return {double(thousandths) / 1000.0, {}};
}

std::string TemperatureFile() {
  const char* chosen = std::getenv("MONITOR_TEMPERATURE_FILE");
  // A variable set to an empty string counts as unset.
  return chosen && *chosen ? chosen : "/sys/class/thermal/thermal_zone0/temp";
}
