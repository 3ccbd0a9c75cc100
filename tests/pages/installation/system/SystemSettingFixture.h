#pragma once

#include "pages/installation/system/InstallationSystemSetting.h"
#include "app/MainDialog.h"
#include "SectionFixture.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>

// Drives the System setting section of the shared main window, which starts with the English texts
// (installEnglish() before it is built), so that the reverse text lookups find their keys.
namespace SystemSettingFixture {

inline const QString installation = QStringLiteral("SettingInfo.installation.");

using TestSupport::englishLanguage;
using TestSupport::installEnglish;

inline void applyLanguage(const QJsonDocument& language)
{
    g_mainDialog->setLanguageData(language);
    g_mainDialog->changeLanguage();
}

inline InstallationSystemSetting* section()
{
    return TestSupport::widget<InstallationSystemSetting>(QStringLiteral("InstallationSystemSetting"));
}

template <typename T>
T* find(const QString& objectName)
{
    return TestSupport::childOf<T>(section(), objectName);
}

inline QComboBox* combo(const QString& objectName)
{
    return find<QComboBox>(objectName);
}

// Brings the Installation tab on screen again, so that every section reloads from the document.
inline void showInstallation()
{
    SectionFixture::showInstallationAgain();
}

// Expands or collapses the section without reloading it.
inline void expand()
{
    SectionFixture::setExpanded(section(), true);
}

inline void collapse()
{
    SectionFixture::setExpanded(section(), false);
}

// Expands or collapses the section, then reloads it.
inline void showInstallation(bool expanded)
{
    SectionFixture::showInstallation(section(), expanded);
}

inline void choose(const QString& comboName, int index)
{
    combo(comboName)->setCurrentIndex(index);
}

inline void click(const QString& buttonName)
{
    find<QAbstractButton>(buttonName)->click();
}

inline QJsonValue stored(const QString& key)
{
    return TestSupport::value(installation + key);
}

inline void store(const QString& key, const QJsonValue& value)
{
    TestSupport::setValue(installation + key, value);
}

inline void setFlag(const QString& flag, const QString& value)
{
    TestSupport::setValue(QStringLiteral("IduFuncList.") + flag, value);
}

using TestSupport::setValues;

// A map of key paths to values for setValues.
inline QVariantMap settings(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    QVariantMap map;
    for (const auto& [key, value] : values)
        map.insert(QLatin1String(key), value);
    return map;
}

// What the section last reported: the other four sections are set valid, so the tab's icon
// shows the System setting section's own flag.
inline bool sectionValid()
{
    g_mainDialog->setInstallationCoolValidation(true);
    g_mainDialog->setInstallationHeatValidation(true);
    g_mainDialog->setInstallationAutoValidation(true);
    g_mainDialog->setInstallationDWHValidation(true);
    g_mainDialog->updateInstallationValidation();
    return TestSupport::widget<QLabel>(QStringLiteral("installationValidationIcon"))->isHidden();
}

// A Pelvaro document made from a default one, opened through Open.
inline bool openPelvaro(const QVariantMap& values)
{
    TestSupport::startWithDefault(QStringLiteral("R410"));
    TestSupport::setValue(QStringLiteral("product"), QStringLiteral("pelvaro"));
    setValues(values);
    const QString path = TestSupport::writeTemporaryFile(g_mainDialog->jsonDocument().toJson());
    return TestSupport::openFile(path);
}

inline bool openDocument(const QJsonDocument& document)
{
    return TestSupport::openFile(TestSupport::writeTemporaryFile(document.toJson()));
}

} // namespace SystemSettingFixture
