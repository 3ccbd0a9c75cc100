#pragma once

#include <QJsonValue>
#include <QString>

class QFrame;
class QPushButton;
class QRadioButton;
class QWidget;

// Bodies that many pages share under the same member names (parseJsonData, saveJsonData,
// on_hideButton_clicked, setOpacity, setRadioTextOpacity). Each page member calls one of these.
namespace PageBehaviour {

// parseJsonData: reads a key path from a copy of the document.
QJsonValue read(const QString& keyPath);

// saveJsonData of the pages that write only while shown or expanded: pageShown, then a non-empty document.
void writeWhileShown(bool pageShown, const QString& keyPath, const QJsonValue& value);
// saveJsonData of the pages without pageShown: writes whenever the document is not empty.
void writeToDocument(const QString& keyPath, const QJsonValue& value);
// Writes without any guard (an empty document gets a one-member document).
void writeUnguarded(const QString& keyPath, const QJsonValue& value);

// A collapsible section starts collapsed; on_hideButton_clicked switches it.
void startCollapsed(bool& pageShown, QPushButton* hideButton, QFrame* frame);
void toggleSection(bool& pageShown, QPushButton* hideButton, QFrame* frame);

// Unchecks a radio even when it is the checked one of its auto-exclusive group.
void uncheck(QRadioButton* radio);
// Leaves neither radio of an exclusive pair checked.
void uncheckPair(QRadioButton* first, QRadioButton* second);

// Sets a style sheet unless the widget has it already: setting one, even the same, polishes the widget
// and all its children again, which validity checks that run on every show would repeat needlessly.
void applyStyleSheet(QWidget* widget, const QString& styleSheet);

// Caption look of an enabled or greyed-out row.
QString opacityStyle(bool enabled);
// Radio-button sheet with the enabled or greyed-out text colour.
QString radioTextOpacityStyle(bool enabled);

} // namespace PageBehaviour
