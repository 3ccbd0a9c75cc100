#pragma once

#include "pages/installation/modes/InstallationaAuto.h"
#include "app/MainDialog.h"
#include "SectionFixture.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QStringList>
#include <QTest>

// What the auto mode tests share: the default documents, the English texts, and access to the
// section's own widgets (their names repeat in other sections).
namespace AutoModeFixture {

// The document and unit that New and a refrigerant choice ("R32", "R410") leave behind.
inline void loadDefault(const QString& refrigerant)
{
    TestSupport::startWithDefault(refrigerant);
}

// The embedded English texts as the current language.
inline void loadEnglish()
{
    g_mainDialog->setLanguageData(TestSupport::englishLanguage());
}

// The seasonal boxes by their id, 1 to 20.
inline const char* const seasonalComboNames[] = {
    "comboHeatingOutdoorMin",       "comboHeatingOutdoorMax",        "comboCoolingOutdoorMin",
    "comboCoolingOutdoorMax",       "comboHeatingWaterMax",          "comboHeatingWaterMin",
    "comboCoolingWaterMax",         "comboCoolingWaterMin",          "comboMainZoneHeatingWaterMax",
    "comboMainZoneHeatingWaterMin", "comboMainZoneWaterMax",         "comboMainZoneWaterMin",
    "comboHeatingIndoorMax",        "comboHeatingIndoorMin",         "comboCoolingIndoorMax",
    "comboCoolingIndoorMin",        "comboMainZoneHeatingIndoorMax", "comboMainZoneHeatingIndoorMin",
    "comboMainZoneIndoorMax",       "comboMainZoneIndoorMin",
};

inline InstallationaAuto* section()
{
    return g_mainDialog->findChild<InstallationaAuto*>(QStringLiteral("InstallationaAuto"));
}

template <typename T>
T* child(const QString& objectName)
{
    return TestSupport::childOf<T>(section(), objectName);
}

inline QComboBox* combo(const QString& objectName)
{
    return child<QComboBox>(objectName);
}

// Expands or collapses the section without reloading it.
inline void setExpanded(bool expanded)
{
    SectionFixture::setExpanded(section(), expanded);
}

// Shows the Installation tab, expands the section and reloads it, so that it may write.
inline void showExpanded()
{
    TestSupport::showSettingTab(3);
    setExpanded(true);
    section()->refresh();
}

inline bool fahrenheit()
{
    return g_mainDialog->isFahrenheit();
}

// The item text of a Celsius degree in the current unit.
inline QString shown(int celsius)
{
    if (fahrenheit())
        return QString::number(g_mainDialog->celsiusToFahrenheit(celsius)) + QStringLiteral("\u00B0F");
    return QString::number(celsius) + QStringLiteral("\u00B0C");
}

// A user's pick of the item showing that Celsius degree.
inline bool pick(const QString& comboName, int celsius)
{
    QComboBox* box = combo(comboName);
    const int index = box ? box->findText(shown(celsius)) : -1;
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

inline QString firstItem(const QString& comboName)
{
    return combo(comboName)->itemText(0);
}

inline QString lastItem(const QString& comboName)
{
    QComboBox* box = combo(comboName);
    return box->itemText(box->count() - 1);
}

} // namespace AutoModeFixture
