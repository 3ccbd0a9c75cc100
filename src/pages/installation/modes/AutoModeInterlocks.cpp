#include "pages/installation/modes/AutoModeInterlocks.h"

#include <algorithm>
#include <array>

namespace AutoModeInterlocks {

namespace {

// A bound term: the neighbour's current value plus an offset. Cross-circuit terms tie circuit 2
// to circuit 1 and only count with two circuits.
struct Term {
    int neighbour;
    int offset;
    bool crossCircuit;
};

struct Rule {
    std::vector<Term> lower;
    std::vector<Term> upper;
};

const std::array<Rule, 4> outdoorRules{{
    {{}, {{2, -1, false}}},
    {{{1, 1, false}}, {{3, -5, false}}},
    {{{2, 5, false}}, {{4, -1, false}}},
    {{{3, 1, false}}, {}},
}};

// One circuit block, by position from its first id (5 for water, 13 for room air): positions 0-3
// are circuit 2 (heating max, heating min, cooling max, cooling min), 4-7 the same for circuit 1.
// Heating circuit 2 stays at or above circuit 1, cooling circuit 2 at or below it.
const std::array<Rule, 8> circuitRules{{
    {{{1, 0, false}, {4, 0, true}}, {}},
    {{{5, 0, true}}, {{0, 0, false}}},
    {{{3, 0, false}}, {{6, 0, true}}},
    {{}, {{2, 0, false}, {7, 0, true}}},
    {{{5, 0, false}}, {{0, 0, false}}},
    {{}, {{4, 0, false}, {1, 0, false}}},
    {{{7, 0, false}, {2, 0, false}}, {}},
    {{{3, 0, false}}, {{6, 0, false}}},
}};

int blockStart(int id)
{
    return id < 13 ? 5 : 13;
}

const char* const keys[AutoModeBounds::seasonalComboCount] = {
    "heatOutTemp.min",           "heatOutTemp.max",           "coolOutTemp.min",           "coolOutTemp.max",
    "heatWaterTemp.max",         "heatWaterTemp.min",         "coolWaterTemp.max",         "coolWaterTemp.min",
    "heatWaterTempMainZone.max", "heatWaterTempMainZone.min", "coolWaterTempMainZone.max", "coolWaterTempMainZone.min",
    "heatAirTemp.max",           "heatAirTemp.min",           "coolAirTemp.max",           "coolAirTemp.min",
    "heatAirTempMainZone.max",   "heatAirTempMainZone.min",   "coolAirTempMainZone.max",   "coolAirTempMainZone.min",
};

} // namespace

int group(int id)
{
    if (id >= 1 && id <= 4)
        return 1;
    if (id >= 5 && id <= 12)
        return 2;
    if (id >= 13 && id <= 20)
        return 3;
    return 0;
}

std::vector<int> groupIds(int group)
{
    std::vector<int> ids;
    for (int id = 1; id <= AutoModeBounds::seasonalComboCount; ++id) {
        if (AutoModeInterlocks::group(id) == group)
            ids.push_back(id);
    }
    return ids;
}

int twin(int id)
{
    if (group(id) < 2)
        return 0;
    return id - blockStart(id) < 4 ? id + 4 : 0;
}

QString keyPath(int id)
{
    if (group(id) == 0)
        return {};
    return QStringLiteral("SettingInfo.installation.seasonalAutoOption.") + QLatin1String(keys[id - 1]);
}

AutoModeBounds::Range range(int id, const AutoModeBounds::Range& table, const std::function<int(int)>& currentCelsius,
                            bool oneCircuit)
{
    if (group(id) == 0)
        return table;
    const bool outdoor = group(id) == 1;
    const Rule& rule = outdoor ? outdoorRules[id - 1] : circuitRules[id - blockStart(id)];
    const int base = outdoor ? 0 : blockStart(id);
    AutoModeBounds::Range result = table;
    for (const Term& term : rule.lower) {
        if (!(term.crossCircuit && oneCircuit))
            result.lower = std::max(result.lower, currentCelsius(base + term.neighbour) + term.offset);
    }
    for (const Term& term : rule.upper) {
        if (!(term.crossCircuit && oneCircuit))
            result.upper = std::min(result.upper, currentCelsius(base + term.neighbour) + term.offset);
    }
    return result;
}

} // namespace AutoModeInterlocks
