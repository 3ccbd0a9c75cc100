#pragma once

#include <QString>

// The water temperature lists of the cooling and heating sections and the rules that keep the
// stored limits and the constant water temperatures inside them. Everything here is in °C.
namespace WaterTemperatureRules {

struct Range {
    int lower;
    int upper;
};

inline bool operator==(Range a, Range b)
{
    return a.lower == b.lower && a.upper == b.upper;
}

// A stored value pulled into a list: below it gives the first item, above it the last.
int clampInto(int value, Range range);

// Cooling: the wider limit lists need the control-basis capability and an expanded refrigerant.
bool coolExtendedRange(const QString& controlBasisCapability, const QString& isR32, const QString& r410CoolExpand);
Range coolWaterMaximum(bool extended);
Range coolWaterMinimum(const QString& fanCoilDisabled, const QString& coolTempMin5, bool extended,
                       const QString& controlBasis);
// The cooling section's own seasonal reset starts the cooling range at 16 only for an outlet basis
// written exactly so; the other resets always use 16.
int coolSeasonalMinimum(const QString& controlBasis);

// Heating: the limit lists meet at 34 and 35.
Range heatWaterMinimum(const QString& installedHeater);
Range heatWaterMaximum(const QString& isR32, const QString& controlBasis);

// With the main zone on, one circuit may not be warmer than the other: in cooling the second
// circuit stays at or below the main zone, in heating the main zone stays at or below the second.
enum class WarmerCircuit { MainZone, SecondCircuit };

struct ConstantWaterLists {
    Range constantWater;
    Range mainZone;
};
// The lists of the two constant water boxes with the main zone on.
ConstantWaterLists mainZoneLists(Range limits, int constantWater, int mainZone, WarmerCircuit warmer);

struct ConstantWater {
    int constantWater;
    int mainZone;
    bool corrected;
};
// Pulls the constant water temperatures into the limits after a limit or a temperature changed.
// A pair that already fits is left alone, even when the two contradict each other.
ConstantWater interlock(Range limits, int constantWater, int mainZone, bool mainZoneOn, WarmerCircuit warmer);

} // namespace WaterTemperatureRules
