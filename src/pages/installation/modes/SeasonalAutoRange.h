#pragma once

#include <QJsonValue>
#include <QString>

#include <functional>

// Puts the seasonal auto mode water ranges back to their defaults, through the caller's guarded write.
namespace SeasonalAutoRange {

void reset(const std::function<void(const QString&, const QJsonValue&)>& save);

} // namespace SeasonalAutoRange
