#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Which values the domestic hot water lists offer, by capability flags, product and tank heater use.
namespace HotWaterLists {

// Whole degrees or kelvin, both ends included.
struct Range {
    int lower;
    int upper;
};

// Numbers from first to last in steps of step.
struct Steps {
    int first;
    int last;
    int step;
};

struct TargetFlags {
    QString product;
    QString tankHeaterFlag;
    QString tankHeaterUse;
    QString isR32;
    QString isHsModel;
    QString isCoolTempMin5;
};

struct DisinfectionFlags {
    QString isHotwater;
    QString isDisableDisinfect;
    QString tankHeaterFlag;
    QString tankHeaterUse;
    QString hsSetting;
};

// Stored value = list position + offset.
constexpr int activeTimeOffset = 1;
constexpr int holdingTimeOffset = 5;
constexpr int cutOffTimeOffset = 1;

constexpr Steps activeTimes{5, 95, 5};
constexpr Steps stopTimes{0, 600, 30};
constexpr Steps expandedStopTimes{0, 1440, 60};
constexpr Steps holdingTimes{5, 60, 5};
constexpr Steps cutOffHours{1, 12, 1};
constexpr Range tankHeatingHysteresis{2, 4};

// Flag words are compared without regard to case.

Range targetMinimum(const QString& isCoolTempMin5);
Range targetMaximum(const TargetFlags& flags);
// Compressor limitation list, by indoor model.
Range compressorLimit(const QString& indoorModel, const QString& isR32);
Range disinfectionMaximum(const QString& tankHeaterUse);
// Thermo-on difference; the tank heater flag counts here only when it is exactly "SET".
Range thermoOnDifference(const QString& tankHeaterFlag);
// The stop-time list that the timer-expansion flag asks for; none keeps the list as it is.
std::optional<Steps> stopTimesFor(const QString& timerExpand);

bool timerShown(const QString& isHotwater, const QString& boosterOnly, const QString& timerHotwater);
bool disinfectionShown(const DisinfectionFlags& flags);

// Each number followed by the unit, without a space.
QStringList numbers(const Steps& steps, const QString& unit = QString());
// "00:00" to "23:00".
QStringList startHours();
// Language keys of the weekdays, Sunday first.
QStringList weekdays();

} // namespace HotWaterLists
