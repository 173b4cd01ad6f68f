// Small texts shared by the readers: numbers for the report, lengths in a named unit as millimetres.
#pragma once
#include <optional>
#include <string>

namespace dorvane::formats {

std::string NumberText(double value);
// Millimetres in one `unit` ("m", "cm", "mm", "ft", "in", any letter case); nullopt for other units.
std::optional<double> MillimetresPer(const std::string& unit);

}  // namespace dorvane::formats
