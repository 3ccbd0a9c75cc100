#pragma once

#include "TestSupport.h"

#include <QAbstractButton>
#include <QFrame>
#include <QWidget>

// The collapsible sections of the Installation tab, opened and closed as a user does. A section loads
// from the document each time the tab comes on screen, not when it is expanded.
namespace SectionFixture {

inline bool isExpanded(QWidget* section)
{
    return !TestSupport::childOf<QFrame>(section, QStringLiteral("frame"))->isHidden();
}

// Clicks the section's arrow where the section is not as asked.
inline void setExpanded(QWidget* section, bool expanded)
{
    if (isExpanded(section) != expanded)
        TestSupport::childOf<QAbstractButton>(section, QStringLiteral("hideButton"))->click();
}

// Brings the Installation tab on screen again from the start page, so that every section reloads.
inline void showInstallationAgain()
{
    TestSupport::showStep(0);
    TestSupport::showSettingTab(3);
}

// Expands or collapses the section off screen, then shows the Installation tab: the section loads once,
// as asked.
inline void showInstallation(QWidget* section, bool expanded)
{
    TestSupport::showStep(0);
    setExpanded(section, expanded);
    TestSupport::showSettingTab(3);
}

} // namespace SectionFixture
