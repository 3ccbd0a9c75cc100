#pragma once

#include <array>

// Widest value lists of the auto mode section's combo boxes, in whole °C.
namespace AutoModeBounds {

// Seasonal combo boxes are known by ids 1 to 20.
constexpr int seasonalComboCount = 20;
constexpr int tableSize = 2 * seasonalComboCount;

struct Range {
    int lower = 0;
    int upper = 0;
};

enum class Refrigerant { R32, R410Expansion, Plain };

// What the capability flags and the cooling and heating settings say about the installation.
struct Conditions {
    Refrigerant refrigerant = Refrigerant::Plain;
    bool heater = false;
    bool heatingEntranceControl = false;
    bool coolingEntranceControl = false;
    bool fanCoilsDisabled = false;
    bool coolMinimum5 = false;
    bool coolAir16 = false;
};

// Index of an id's lower bound in the table; the pairs are kept in the id order 1-4, 9-12, 17-20, 5-8, 13-16.
int idToIndex(int id);
Range seasonalRange(int id, const Conditions& conditions);
std::array<int, tableSize> seasonalTable(const Conditions& conditions);
Range tableRange(const std::array<int, tableSize>& table, int id);

// Lists of the outdoor-temperature-dependent view.
struct OutdoorViewRanges {
    Range outdoorMax;
    Range outdoorMin;
    Range indoorMax;
    Range indoorMin;
    Range waterMax;
    Range waterMin;
};

// This view decides the water maximum by the basis being "EXIT" alone, unlike the seasonal table.
OutdoorViewRanges outdoorViewRanges(bool r32, bool exitBasis, bool heater);

// Raised to the lower bound first, then lowered to the upper bound.
int clampLimit(int value, const Range& range);

} // namespace AutoModeBounds
