/*
 * Fills the pages' combo boxes with ranges or ready texts and selects items by value, position or
 * language key. Each fill hands its texts to refill, which leaves the first item current, so a
 * selection has to follow the fill. Item texts carry the unit on show, and selecting a stored
 * value rebuilds the text that the range fill made for it. The fills and setCurrentValueInComboBox
 * block the box's signals, while the selections by position and by key let them through.
 */
#include "pagekit/ComboHelpers.h"

#include "model/LanguageTable.h"
#include "model/SettingsDocument.h"
#include "pagekit/ComboValue.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageKitLog.h"
#include "pagekit/PageServices.h"

#include <QComboBox>

#include <algorithm>

namespace {

const qint64 maximumComboItems = 1000;
// Both degree suffixes have two characters and "K" has one; these lengths must match unitSuffix,
// or the cut takes digits or leaves part of the unit.
const int degreeSuffixLength = 2;
const int kelvinSuffixLength = 1;
const int fahrenheitStep = 2;

QString unitSuffix(int unitType, bool fahrenheit)
{
    switch (unitType) {
    case UnitType::Temperature:
        return fahrenheit ? QStringLiteral("\u00b0F") : QStringLiteral("\u00b0C");
    case UnitType::Kelvin:
        return QStringLiteral("K");
    default:
        return QString();
    }
}

bool showsFahrenheit(int unitType)
{
    return unitType == UnitType::Temperature && document().isFahrenheit();
}

// Leaves a box as clearing it and adding the items would (the first item current), but keeps the items when
// they are already there: the pages refill their lists on every show, and rebuilding them cost more than
// the rest of a page's reload.
void refill(QComboBox* combo, const QStringList& items)
{
    bool same = combo->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = combo->itemText(i) == items[i];
    if (same) {
        combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
        return;
    }
    combo->clear();
    combo->addItems(items);
}

// Cuts by length, not by content: "21°C" with a unit length of 2 leaves "21". Text without a
// readable number, such as an empty one, gives 0.
int numberWithoutUnit(const QString& text, int unitLength)
{
    return text.left(text.length() - unitLength).toInt();
}

} // namespace

namespace ComboHelpers {

void setRangeValueInComboBox(QComboBox* combo, int lower, int upper, int unitType, int step)
{
    // An empty range returns before anything is touched, so the box keeps its old items and its
    // remembered Celsius range.
    if (lower > upper) {
        qCWarning(lcPageKit) << "range of" << combo->objectName() << "is empty:" << lower << ">" << upper;
        return;
    }
    combo->blockSignals(true);
    // The bounds must be remembered before the conversion below overwrites them, since
    // ComboValue::celsius compares Celsius degrees with them.
    if (unitType == UnitType::Temperature)
        ComboValue::setCelsiusRange(combo, lower, upper);
    const bool fahrenheit = showsFahrenheit(unitType);
    if (fahrenheit) {
        lower = document().celsiusToFahrenheit(lower);
        upper = document().celsiusToFahrenheit(upper);
        step = fahrenheitStep;
    }
    const QString suffix = unitSuffix(unitType, fahrenheit);
    // A step of zero or less becomes 1, which keeps the division below valid. For 0 to 9 in steps
    // of 2, 9 / 2 + 1 gives 5 items, 0 to 8, so an upper bound off the step is not listed.
    step = std::max(step, 1);
    // Bounds can come from a damaged document; a list stays short enough to build and never wraps around.
    const qint64 count = std::min<qint64>((qint64(upper) - lower) / step + 1, maximumComboItems);
    if (count == maximumComboItems)
        qCWarning(lcPageKit) << "range of" << combo->objectName() << "cut to" << maximumComboItems << "items";
    QStringList items;
    items.reserve(int(count));
    for (qint64 i = 0; i < count; ++i)
        items.append(QString::number(lower + i * step) + suffix);
    refill(combo, items);
    combo->blockSignals(false);
}

void setCurrentValueInComboBox(QComboBox* combo, int value, int unitType)
{
    combo->blockSignals(true);
    const bool fahrenheit = showsFahrenheit(unitType);
    const int shown = fahrenheit ? document().celsiusToFahrenheit(value) : value;
    const QString suffix = unitSuffix(unitType, fahrenheit);
    int index = combo->findData(QString::number(shown) + suffix, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // In a list of 1K to 5K, a stored 7 has no item, is above the first number and selects index
    // 4, while 0 selects index 0. Plain numbers without an item fall back to the first one.
    if (index < 0) {
        qCDebug(lcPageKit) << combo->objectName() << "has no item" << value << suffix;
        index = 0;
        if (unitType == UnitType::Temperature || unitType == UnitType::Kelvin) {
            const QString firstItem = combo->itemText(0);
            const int first = unitType == UnitType::Temperature ? temperatureTextToInt(firstItem) : kelvinTextToInt(firstItem);
            if (shown > first)
                index = combo->count() - 1;
        }
    }
    combo->setCurrentIndex(index);
    combo->blockSignals(false);
}

// The step must be above zero, as nothing here corrects it and the loop would not end properly;
// first above last gives an empty list.
QStringList numberedItems(int first, int last, const QString& unit, int step)
{
    QStringList items;
    for (int n = first; n <= last; n += step)
        items << QString::number(n) + unit;
    return items;
}

void setCurrentPositionInComboBox(QComboBox* combo, qint64 position)
{
    // The bounds are tested in 64 bits before the cast, because a position such as 4294967296
    // would narrow to 0 and select the first item.
    combo->setCurrentIndex(position >= 0 && position < combo->count() ? int(position) : -1);
}

void setCurrentKeyInComboBox(QComboBox* combo, const QString& key)
{
    if (key.isEmpty()) {
        combo->setCurrentIndex(0);
        return;
    }
    const int index = combo->findText(language().languageValueOrKey(key), Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

void setComboBoxItems(QComboBox* combo, const QStringList& items, int index)
{
    combo->blockSignals(true);
    refill(combo, items);
    combo->setCurrentIndex(index == -1 ? 0 : index);
    combo->blockSignals(false);
}

void retextComboBoxItems(QComboBox* combo, const QStringList& items)
{
    // The current index is read before the refill resets it to the first item.
    setComboBoxItems(combo, items, combo->currentIndex());
}

void replaceComboBoxItems(QComboBox* combo, const QStringList& items, int index)
{
    combo->blockSignals(true);
    refill(combo, items);
    if (index != -1)
        combo->setCurrentIndex(index);
    combo->blockSignals(false);
}

int temperatureTextToInt(const QString& text)
{
    return numberWithoutUnit(text, degreeSuffixLength);
}

int kelvinTextToInt(const QString& text)
{
    return numberWithoutUnit(text, kelvinSuffixLength);
}

} // namespace ComboHelpers
