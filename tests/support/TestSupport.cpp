/*
 * Acts on the main window through g_mainDialog, so a MainDialog has to exist before these helpers
 * are called. User actions find a widget by object name and trigger its signals, while value and
 * setValue bypass the pages and work on the JSON document. A failed QVERIFY leaves just the helper
 * it stands in; the calling test runs on.
 */
#include "TestSupport.h"

#include "pagekit/FileDialog.h"
#include "pagekit/MessageBox.h"
#include "model/Util.h"
#include "SectionFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace TestSupport {

// Walks up from the object itself through its parents. The class is matched by name, and a null
// object gives false.
bool insideLanguagePanel(const QObject* object)
{
    for (; object; object = object->parent()) {
        if (object->inherits("LanguageMenu"))
            return true;
    }
    return false;
}

std::unique_ptr<MainDialog> showMainDialog()
{
    auto dialog = std::make_unique<MainDialog>();
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("main window was not exposed");
    return dialog;
}

void resetSeams()
{
    FileDialog::clearAnswers();
    MessageBox::clearAnswers();
    // A warning never blocks a test; the case reads what was shown.
    MessageBox::setDefaultAnswer(QMessageBox::Ok);
    MessageBox::clearShownTexts();
}

void startWithDefault(const QString& refrigerant)
{
    g_mainDialog->startNewFile();
    QVERIFY(g_mainDialog->openNewJsonFile(refrigerant));
}

bool openFile(const QString& path)
{
    // Queued before the click, because click() runs the button's handlers before it returns and
    // the dialog is asked for in there.
    FileDialog::setNextFileName(path);
    click(QStringLiteral("openButton"));
    return g_mainDialog->currentFilePath() == path;
}

void showStep(int index)
{
    auto* stack = widget<QStackedWidget>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    stack->setCurrentIndex(index);
}

void showSettingTab(int tab)
{
    // The setting tabs sit inside page 3 of the main stack, so that page comes up first; a tab
    // chosen behind another page would stay off screen.
    showStep(3);
    auto* stack = widget<QStackedWidget>(QStringLiteral("settingStackedWidget"));
    QVERIFY(stack);
    stack->setCurrentIndex(tab);
}

void settleLayouts()
{
    // Each round delivers what the round before posted; a page's layouts nest a few levels deep.
    constexpr int layoutRounds = 20;
    for (int round = 0; round < layoutRounds; ++round)
        QCoreApplication::processEvents();
}

QJsonValue value(const QString& keyPath)
{
    return Util::jsonValue(g_mainDialog->jsonDocument(), keyPath);
}

void setValue(const QString& keyPath, const QJsonValue& value)
{
    // This is a copy: the change reaches the window only when the whole document is handed back
    // below.
    QJsonDocument document = g_mainDialog->jsonDocument();
    Util::modifyJsonValue(document, keyPath, value);
    g_mainDialog->setJsonDocument(document);
}

void setValues(const QVariantMap& values)
{
    // Each key makes its own round trip through the document, so a later key builds on the ones
    // before it.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setValue(it.key(), QJsonValue::fromVariant(it.value()));
}

void click(const QString& objectName)
{
    auto* button = widget<QAbstractButton>(objectName);
    QVERIFY2(button, qPrintable(objectName));
    button->click();
}

void chooseText(const QString& comboName, const QString& text)
{
    auto* combo = widget<QComboBox>(comboName);
    QVERIFY2(combo, qPrintable(comboName));
    // Gives -1 when no item has this exact text, case included.
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(comboName + QStringLiteral(" has no item ") + text));
    combo->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand, even if the item was already current.
    emit combo->activated(index);
}

void chooseIndex(const QString& comboName, int index)
{
    auto* combo = widget<QComboBox>(comboName);
    QVERIFY2(combo, qPrintable(comboName));
    QVERIFY2(index < combo->count(), qPrintable(comboName));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void expandSection(QWidget* section)
{
    QVERIFY(section);
    SectionFixture::setExpanded(section, true);
}

QString writeTemporaryFile(const QByteArray& content, const QString& suffix)
{
    // Static, so the folder and its files last until the process exits. The counter keeps names
    // apart: the first two calls give document1.json and document2.json.
    static QTemporaryDir folder;
    static int counter = 0;
    const QString path = folder.path() + QStringLiteral("/document%1%2").arg(++counter).arg(suffix);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

} // namespace TestSupport
