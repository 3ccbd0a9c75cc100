/*
 * Maps stored flag words and model names to the value ranges and item texts of the hot water
 * lists, and decides whether the timer and disinfection parts are shown. The functions keep no
 * state. A flag can be neither set nor clear, and each function settles for itself what such a
 * word means.
 */
#include "pages/installation/modes/HotWaterLists.h"

#include "pagekit/ComboHelpers.h"
#include "pagekit/StoredWords.h"

namespace HotWaterLists {

using StoredWords::isClear;
using StoredWords::isSet;

Range targetMinimum(const QString& isCoolTempMin5)
{
    // Only a clear flag opens the list up to 45; an unknown word gets 40, like a set one.
    return isClear(isCoolTempMin5) ? Range{30, 45} : Range{30, 40};
}

Range targetMaximum(const TargetFlags& flags)
{
    const QString product = flags.product.toUpper();
    const QString use = flags.tankHeaterUse.toUpper();
    if (product == QLatin1String("AWHP")) {
        const bool heaterNotForHotWater = use == QLatin1String("NOTUSE") || use == QLatin1String("ONLY_DISINFECT");
        // A heater that does not serve hot water caps the list: at 55 with R32, otherwise at the
        // single value 50.
        if (isSet(flags.tankHeaterFlag) && heaterNotForHotWater)
            return isSet(flags.isR32) ? Range{50, 55} : Range{50, 50};
        return {50, 80};
    }
    if (product == QLatin1String("PELVARO") && isClear(flags.tankHeaterFlag) && isSet(flags.isCoolTempMin5)) {
        if (isSet(flags.isHsModel))
            return {55, 55};
        // With isHsModel neither set nor clear, control falls through to the widest range.
        if (isClear(flags.isHsModel))
            return {50, 50};
    }
    // Every other product and heater combination gets the widest range.
    return {50, 80};
}

Range compressorLimit(const QString& indoorModel, const QString& isR32)
{
    const QString model = indoorModel.toUpper();
    if (model == QLatin1String("INTEGRAL") || model == QLatin1String("SERIES0")
        || model == QLatin1String("NORTHERN_EUROPE") || model == QLatin1String("GERMANY"))
        return {40, isSet(isR32) ? 55 : 50};
    if (model == QLatin1String("CASCADE"))
        return {40, 80};
    return {40, 50};
}

Range disinfectionMaximum(const QString& tankHeaterUse)
{
    // Any word but "NOTUSE", an empty one too, starts the list at 60.
    return tankHeaterUse.toUpper() == QLatin1String("NOTUSE") ? Range{40, 80} : Range{60, 80};
}

Range thermoOnDifference(const QString& tankHeaterFlag)
{
    return tankHeaterFlag == StoredWords::set ? Range{1, 30} : Range{1, 20};
}

std::optional<Steps> stopTimesFor(const QString& timerExpand)
{
    if (isSet(timerExpand))
        return expandedStopTimes;
    if (isClear(timerExpand))
        return stopTimes;
    return std::nullopt;
}

bool timerShown(const QString& isHotwater, const QString& boosterOnly, const QString& timerHotwater)
{
    return isSet(isHotwater) && isClear(boosterOnly) && isSet(timerHotwater);
}

bool disinfectionShown(const DisinfectionFlags& flags)
{
    // Once isDisableDisinfect is clear, hsSetting no longer counts: with the heater flag set and
    // use "NOTUSE" the part stays hidden even if hsSetting is set.
    if (isSet(flags.isHotwater) && isClear(flags.isDisableDisinfect)) {
        if (!isSet(flags.tankHeaterFlag))
            return true;
        const QString use = flags.tankHeaterUse.toUpper();
        return use == QLatin1String("BH_USE") || use == QLatin1String("ONLY_DISINFECT");
    }
    return isSet(flags.isHotwater) && isSet(flags.hsSetting);
}

QStringList numbers(const Steps& steps, const QString& unit)
{
    return ComboHelpers::numberedItems(steps.first, steps.last, unit, steps.step);
}

QStringList startHours()
{
    QStringList items;
    // Padded to two digits: 7 becomes "07:00".
    for (int hour = 0; hour < 24; ++hour)
        items << QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
    return items;
}

QStringList weekdays()
{
    return {QStringLiteral("SUN"), QStringLiteral("MON"), QStringLiteral("TUE"), QStringLiteral("WED"),
            QStringLiteral("THU"), QStringLiteral("FRI"), QStringLiteral("SAT")};
}

} // namespace HotWaterLists
