/*
 * Writes fixed default minimum and maximum water temperatures, 16 to 20 for cooling and 28 to 35
 * for heating, for both circuits, making one call of the caller's function for each key.
 */
#include "pages/installation/modes/SeasonalAutoRange.h"

namespace SeasonalAutoRange {

void reset(const std::function<void(const QString&, const QJsonValue&)>& save)
{
    const QString prefix = QStringLiteral("SettingInfo.installation.seasonalAutoOption.");
    const std::pair<const char*, int> defaults[] = {
        {"coolWaterTemp.min", 16},         {"coolWaterTemp.max", 20},         {"coolWaterTempMainZone.min", 16},
        {"coolWaterTempMainZone.max", 20}, {"heatWaterTemp.min", 28},         {"heatWaterTemp.max", 35},
        {"heatWaterTempMainZone.min", 28}, {"heatWaterTempMainZone.max", 35},
    };
    for (const auto& [key, value] : defaults)
        save(prefix + QLatin1String(key), value);
}

} // namespace SeasonalAutoRange
