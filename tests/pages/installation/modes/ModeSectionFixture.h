#pragma once

#include "TestFiles.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QFrame>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QVariantMap>

// Drives one Installation section of a shown main window. The cooling and heating sections share
// most object names, so every lookup is made inside the section.
namespace ModeSectionFixture {

inline const QString celsius = QStringLiteral("CENTIGRADE");
inline const QString fahrenheit = QStringLiteral("FAHRENHEIT");

using TestSupport::defaultDocument;
using TestSupport::installEnglish;

// QFETCH as an expression.
template <typename T>
T fetch(const char* column)
{
    return *static_cast<T*>(QTest::qData(column, qMetaTypeId<T>()));
}

template <typename T>
T* child(QWidget* section, const QString& name)
{
    return TestSupport::childOf<T>(section, name);
}

inline void setExpanded(QWidget* section, bool expanded)
{
    if (child<QFrame>(section, QStringLiteral("frame"))->isHidden() == expanded)
        child<QPushButton>(section, QStringLiteral("hideButton"))->click();
}

// Replaces the document and shows the Installation tab afresh, so that its sections load.
inline void load(QWidget* section, const QJsonDocument& document, bool expanded, const QString& unit = celsius)
{
    g_mainDialog->setTempConversion(unit);
    g_mainDialog->setJsonDocument(document);
    TestSupport::showStep(0);
    setExpanded(section, expanded);
    TestSupport::showSettingTab(3);
}

// Shows the Installation tab again with the current document.
inline void reload()
{
    TestSupport::showStep(0);
    TestSupport::showSettingTab(3);
}

// The user picks an item.
inline void choose(QWidget* section, const QString& comboName, const QString& text)
{
    auto* combo = child<QComboBox>(section, comboName);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(comboName + QStringLiteral(" has no item ") + text));
    combo->setCurrentIndex(index);
}

inline void click(QWidget* section, const QString& buttonName)
{
    child<QAbstractButton>(section, buttonName)->click();
}

// A radio when no item is named, else a pick in that combo box.
inline void clickOrChoose(QWidget* section, const QString& widgetName, const QString& item)
{
    if (item.isEmpty())
        click(section, widgetName);
    else
        choose(section, widgetName, item);
}

// First item, last item and count of a list, as one text: "16°C..20°C (5)".
inline QString listOf(QWidget* section, const QString& comboName)
{
    const auto* combo = child<QComboBox>(section, comboName);
    if (combo->count() == 0)
        return QStringLiteral("empty");
    return QStringLiteral("%1..%2 (%3)").arg(combo->itemText(0), combo->itemText(combo->count() - 1)).arg(combo->count());
}

inline QString shown(QWidget* section, const QString& comboName)
{
    return child<QComboBox>(section, comboName)->currentText();
}

inline int number(const QString& keyPath)
{
    return TestSupport::value(keyPath).toInt(-1);
}

inline QString word(const QString& keyPath)
{
    return TestSupport::value(keyPath).toString();
}

// The section's validity: the other sections are reported valid, so the Installation tab's
// warning icon shows exactly this section's verdict.
inline bool installationValidWithOthersValid()
{
    g_mainDialog->setInstallationSystemSettingValidation(true);
    g_mainDialog->setInstallationAutoValidation(true);
    g_mainDialog->setInstallationDWHValidation(true);
    g_mainDialog->updateInstallationValidation();
    return TestSupport::widget<QLabel>(QStringLiteral("installationValidationIcon"))->isHidden();
}

inline QVariantMap seasonalRanges()
{
    QVariantMap ranges;
    for (const char* range : {"coolWaterTemp", "coolWaterTempMainZone", "heatWaterTemp", "heatWaterTempMainZone"}) {
        for (const char* end : {"min", "max"}) {
            const QString key = QStringLiteral("SettingInfo.installation.seasonalAutoOption.%1.%2").arg(range, end);
            ranges.insert(key, TestSupport::value(key).toVariant());
        }
    }
    return ranges;
}

} // namespace ModeSectionFixture
