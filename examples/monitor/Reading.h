#pragma once

#include <optional>
#include <string>

// One reading of a temperature file as the kernel's thermal zones write it: whole thousandths
// of a degree Celsius, on one line.
struct TReading {
  std::optional<double> celsius;  // empty when the file could not be read
  std::string problem;            // why, when it could not
};

// Reads the file at `path`: a missing or unreadable file, or one that holds no number, is a
// reading without a value that says why.
TReading ReadTemperature(const std::string& path);

// The file the program reads: MONITOR_TEMPERATURE_FILE when it is set, or else the first
// thermal zone's.
std::string TemperatureFile();
