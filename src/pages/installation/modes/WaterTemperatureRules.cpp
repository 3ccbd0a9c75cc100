/*
 * Works on plain numbers and flag words, without touching widgets or the document. The cooling and
 * heating functions choose the limit lists, clampInto pulls a value into such a list, and
 * mainZoneLists and interlock apply the chosen limits to the two constant water temperatures.
 * Nothing is kept between calls, so a caller has to store the results itself.
 */
#include "pages/installation/modes/WaterTemperatureRules.h"

#include "pagekit/StoredWords.h"

#include <algorithm>

namespace WaterTemperatureRules {

using StoredWords::isSet;

int clampInto(int value, Range range)
{
    if (value < range.lower)
        return range.lower;
    if (value > range.upper)
        return range.upper;
    return value;
}

bool coolExtendedRange(const QString& controlBasisCapability, const QString& isR32, const QString& r410CoolExpand)
{
    return isSet(controlBasisCapability) && (isSet(isR32) || isSet(r410CoolExpand));
}

Range coolWaterMaximum(bool extended)
{
    return extended ? Range{22, 27} : Range{20, 25};
}

// With "CLR", the 5 °C flag and the extended range, "EXIT" gives 5 to 20 and "ENTRANCE" 10 to 20.
// With "SET", 16 + 5 = 21 is cut to 20, which leaves one value instead of a reversed range.
Range coolWaterMinimum(const QString& fanCoilDisabled, const QString& coolTempMin5, bool extended,
                       const QString& controlBasis)
{
    const QString fanCoil = fanCoilDisabled.toUpper();
    const QString basis = controlBasis.toUpper();
    int first = 16;
    if (fanCoil == QLatin1String("CLR"))
        // Only an explicit "SET" allows 5 °C; a missing flag gets the narrower range.
        first = isSet(coolTempMin5) ? 5 : 6;
    else if (fanCoil != QLatin1String("SET"))
        return {16, 18};
    if (!extended)
        return {first, 18};
    // Inlet water runs warmer than outlet water, so its range starts 5 degrees higher.
    if (basis == QLatin1String("ENTRANCE"))
        return {std::min(first + 5, 20), 20};
    if (basis == QLatin1String("EXIT"))
        return {first, 20};
    return {first, 18};
}

int coolSeasonalMinimum(const QString& controlBasis)
{
    return controlBasis == QLatin1String("EXIT") ? 16 : 20;
}

Range heatWaterMinimum(const QString& installedHeater)
{
    return {isSet(installedHeater) ? 15 : 20, 34};
}

Range heatWaterMaximum(const QString& isR32, const QString& controlBasis)
{
    const bool exit = controlBasis.toUpper() == QLatin1String("EXIT");
    if (isSet(isR32))
        return {35, exit ? 65 : 55};
    return {35, exit ? 57 : 50};
}

// Each list is bounded by the other box's present value. Cooling limits 10 to 22 with 15 and 18
// give 10 to 18 for the second circuit and 15 to 22 for the main zone.
ConstantWaterLists mainZoneLists(Range limits, int constantWater, int mainZone, WarmerCircuit warmer)
{
    if (warmer == WarmerCircuit::MainZone)
        return {{limits.lower, mainZone}, {constantWater, limits.upper}};
    return {{mainZone, limits.upper}, {limits.lower, constantWater}};
}

ConstantWater interlock(Range limits, int constantWater, int mainZone, bool mainZoneOn, WarmerCircuit warmer)
{
    ConstantWater result{constantWater, mainZone, false};
    const auto setBoth = [&result](int value) {
        result.constantWater = result.mainZone = value;
        result.corrected = true;
    };
    if (!mainZoneOn) {
        if (constantWater < limits.lower)
            setBoth(limits.lower);
        else if (constantWater > limits.upper)
            setBoth(limits.upper);
        return result;
    }
    // The second test reads what the first has set. In cooling with limits 10 to 20, the pair 8
    // and 22 becomes 10 and 10, and the upper test no longer applies.
    if (warmer == WarmerCircuit::MainZone) {
        if (result.constantWater < limits.lower)
            setBoth(limits.lower);
        if (result.mainZone > limits.upper)
            setBoth(limits.upper);
    } else {
        if (result.constantWater > limits.upper)
            setBoth(limits.upper);
        if (result.mainZone < limits.lower)
            setBoth(limits.lower);
    }
    return result;
}

} // namespace WaterTemperatureRules
