/*
 * Turns an installation's conditions into the widest lower and upper bound of each seasonal combo
 * box. seasonalRange picks the pair for an id, seasonalTable writes all pairs into one flat array,
 * and tableRange reads a pair back, the last two finding the place through idToIndex. Nothing here
 * keeps state between calls.
 */
#include "pages/installation/modes/AutoModeBounds.h"

#include <algorithm>

namespace AutoModeBounds {

namespace {

// The position here decides the table slot, so every id from 1 to 20 must appear exactly once.
constexpr std::array<int, seasonalComboCount> storageOrder{1, 2, 3, 4, 9, 10, 11, 12, 17, 18,
                                                           19, 20, 5, 6, 7, 8, 13, 14, 15, 16};

bool r32OrExpansion(const Conditions& c)
{
    return c.refrigerant != Refrigerant::Plain;
}

// The plain case has no outdoor pairs of its own; the R410 expansion pairs keep the outdoor
// interlock chain satisfiable (heating -15..24, cooling 10..43).
Range heatingOutdoor(const Conditions& c)
{
    return c.refrigerant == Refrigerant::R32 ? Range{-25, 35} : Range{-15, 24};
}

Range coolingOutdoor(const Conditions& c)
{
    return c.refrigerant == Refrigerant::R32 ? Range{10, 46} : Range{10, 43};
}

Range heatingWater(const Conditions& c)
{
    const int lower = c.heater ? 15 : 20;
    if (c.refrigerant == Refrigerant::R32)
        return {lower, c.heatingEntranceControl ? 55 : 65};
    return {lower, c.heatingEntranceControl ? 50 : 57};
}

Range coolingWater(const Conditions& c)
{
    const bool entrance = r32OrExpansion(c) && c.coolingEntranceControl;
    // Disabled fan coils decide first, so coolMinimum5 has no effect then.
    if (c.fanCoilsDisabled)
        return {entrance ? 20 : 16, 27};
    if (entrance)
        return {c.coolMinimum5 ? 10 : 11, 27};
    return {c.coolMinimum5 ? 5 : 6, 27};
}

Range coolingAir(const Conditions& c)
{
    return {c.coolAir16 ? 16 : 18, 30};
}

} // namespace

// Each id takes two slots: id 9 stands at position 4, so its lower bound is at 8 and its upper at
// 9; unknown ids give -1.
int idToIndex(int id)
{
    const auto found = std::find(storageOrder.begin(), storageOrder.end(), id);
    return found == storageOrder.end() ? -1 : 2 * int(found - storageOrder.begin());
}

Range seasonalRange(int id, const Conditions& conditions)
{
    switch (id) {
    case 1:
    case 2:
        return heatingOutdoor(conditions);
    case 3:
    case 4:
        return coolingOutdoor(conditions);
    case 5:
    case 6:
    case 9:
    case 10:
        return heatingWater(conditions);
    case 7:
    case 8:
    case 11:
    case 12:
        return coolingWater(conditions);
    case 13:
    case 14:
    case 17:
    case 18:
        return {16, 30};
    case 15:
    case 16:
    case 19:
    case 20:
        return coolingAir(conditions);
    default:
        return {};
    }
}

std::array<int, tableSize> seasonalTable(const Conditions& conditions)
{
    std::array<int, tableSize> table{};
    for (int id = 1; id <= seasonalComboCount; ++id) {
        const Range range = seasonalRange(id, conditions);
        // Needs no check for -1, since the loop only meets ids found in storageOrder.
        table[idToIndex(id)] = range.lower;
        table[idToIndex(id) + 1] = range.upper;
    }
    return table;
}

Range tableRange(const std::array<int, tableSize>& table, int id)
{
    const int index = idToIndex(id);
    if (index < 0)
        return {};
    return {table[index], table[index + 1]};
}

OutdoorViewRanges outdoorViewRanges(bool r32, bool exitBasis, bool heater)
{
    // The maximum and minimum lists never overlap (water: from 35 against up to 34), so any
    // maximum chosen lies above any minimum.
    OutdoorViewRanges ranges;
    ranges.outdoorMax = {10, r32 ? 35 : 20};
    ranges.outdoorMin = {r32 ? -25 : -20, 5};
    ranges.indoorMax = {20, 30};
    ranges.indoorMin = {16, 19};
    if (r32)
        ranges.waterMax = {35, exitBasis ? 65 : 55};
    else
        ranges.waterMax = {35, exitBasis ? 57 : 50};
    ranges.waterMin = {heater ? 15 : 20, 34};
    return ranges;
}

// With crossed bounds the upper one wins, where std::clamp would be undefined: 25 in 30..20 gives
// 20.
int clampLimit(int value, const Range& range)
{
    return std::min(std::max(value, range.lower), range.upper);
}

} // namespace AutoModeBounds
