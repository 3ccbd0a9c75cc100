/*
 * Drives the Function tab through the real window: a case prepares a JSON document, hands it to
 * the window and shows the tab, which loads it into the widgets. Most cases start from
 * functionDocument() and override single key paths, then compare the widgets, the values left in
 * the document and the validation icon. Loading and editing are two separate paths here: a load
 * may leave odd stored values alone, while a click or a chosen item stores a new one. Widgets can
 * keep what an earlier load showed, so cases that need untouched boxes or radios begin with
 * WindowFixture::freshWindow().
 */
#include "pagekit/PageCodes.h"
#include "app/MainDialog.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "model/Util.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QRadioButton>

using TestSupport::click;
using TestSupport::setValue;
using TestSupport::value;
using TestSupport::widget;

using WindowFixture::window;

namespace {

// The Function tab's part of a default document.
QJsonDocument functionDocument()
{
    // The flags decide which groups appear: isSilentDisable CLR offers silent mode, while
    // isDefrostMode and is_hotwater CLR keep their groups hidden. The times load as 22:00 and
    // 06:00. Cases override these values one at a time, so a change here shifts the starting point
    // of nearly the whole class.
    return QJsonDocument::fromJson(R"({
        "IduFuncList": {"isSilentDisable": "CLR", "isSilentPriority": "CLR", "isDefrostMode": "CLR", "is_hotwater": "CLR"},
        "SettingInfo": {
            "installation": {"OduFunctionMS": "SLAVE", "silentModePriority": "oduSwitch"},
            "func": {
                "silentTimer": {"set": "CLR", "start": {"ampm": "PM", "hour": 10, "min": 0},
                                "end": {"ampm": "AM", "hour": 6, "min": 0}},
                "lock": {"buttonLock": "CLR", "onoffLock": "CLR", "modelock": "CLR", "hotwaterOnOfflock": "CLR"},
                "installDefrostMode": "STEP0"}}})");
}

// Shows the Function tab again, so that it reloads the current document.
void showFunctionTab()
{
    // Cases call this while the tab may already be up, after changing the document with
    // setValue(). The step is shown first and the tab second, so that the widgets are loaded anew
    // before they are checked.
    TestSupport::showStep(0);
    TestSupport::showSettingTab(0);
}

void showFunctionTab(const QJsonDocument& document)
{
    // The document has to be in place before the tab is shown, because showing is what loads it.
    g_mainDialog->setJsonDocument(document);
    showFunctionTab();
}

QString shown(const char* comboName)
{
    return widget<QComboBox>(QLatin1String(comboName))->currentText();
}

bool checked(const char* radioName)
{
    return widget<QRadioButton>(QLatin1String(radioName))->isChecked();
}

bool tabValid()
{
    // The icon marks a tab that still lacks a choice, so a hidden icon means valid. isHidden()
    // reports the label's own hidden state and does not depend on its parents being on screen.
    return widget<QLabel>(QStringLiteral("functionValidationIcon"))->isHidden();
}

bool groupShown(const char* groupName)
{
    // isVisible() also needs visible parents, so the answer only means something while the
    // Function tab is the one on screen.
    return widget<QGroupBox>(QLatin1String(groupName))->isVisible();
}

} // namespace

// Qt Test runs each private slot as a case, with init() before every case and every data row. A
// slot whose name ends in _data supplies the rows for the slot without that ending, so the two
// names must be changed together.
class SettingFunctionTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::init();
    }

    void defaultDocumentOnFirstShow()
    {
        WindowFixture::freshWindow();
        showFunctionTab(functionDocument());
        QCOMPARE(shown("comboSilentStartHour"), QStringLiteral("22"));
        QCOMPARE(shown("comboSilentEndHour"), QStringLiteral("06"));
        QCOMPARE(shown("comboSilentStartMin"), QStringLiteral("00"));
        QVERIFY(checked("radioSlientModeNotuse"));
        // With silent mode not in use the time boxes are filled but disabled; choosing the other
        // radio enables them.
        QVERIFY(!widget<QComboBox>(QStringLiteral("comboSilentStartHour"))->isEnabled());
        QVERIFY(checked("radioAllButtonNone") && checked("radioOnOffButtonNone") && checked("radioOperationModeButtonNone"));
        QVERIFY(groupShown("groupBoxSilentMode"));
        QVERIFY(!groupShown("groupBoxOdeFunction"));
        QVERIFY(!groupShown("groupBoxDHWOnOff"));
        QVERIFY(tabValid());
        // Loading moves the hour boxes and so writes them back, but in the form they came in: 22
        // becomes PM 10 again and 06 becomes AM 6. The document therefore compares equal.
        QCOMPARE(window()->jsonDocument(), functionDocument());
    }

    void choosingAnHourStoresTwelveHourTime_data()
    {
        // Hours 0 to 12 are stored unchanged with AM, and from 13 on 12 is subtracted and PM
        // stored. So 13 gives PM 1 and 23 gives PM 11, while noon is kept as AM 12, not PM 12.
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("ampm");
        QTest::newRow("midnight") << "00" << 0 << "AM";
        QTest::newRow("morning") << "01" << 1 << "AM";
        QTest::newRow("noon") << "12" << 12 << "AM";
        QTest::newRow("after noon") << "13" << 1 << "PM";
        QTest::newRow("last hour") << "23" << 11 << "PM";
    }

    void choosingAnHourStoresTwelveHourTime()
    {
        QFETCH(QString, item);
        QFETCH(int, hour);
        QFETCH(QString, ampm);
        showFunctionTab(functionDocument());
        // The time boxes are disabled until silent mode is in use. No row uses 22 or 06, the hours
        // just loaded, so each choice below really moves its box.
        click(QStringLiteral("radioSlientModeUse"));
        for (const QString& timeKey : {QStringLiteral("start"), QStringLiteral("end")}) {
            const QString box = timeKey == QLatin1String("start") ? "comboSilentStartHour" : "comboSilentEndHour";
            TestSupport::chooseText(box, item);
            QCOMPARE(value("SettingInfo.func.silentTimer." + timeKey + ".hour"), QJsonValue(hour));
            QCOMPARE(value("SettingInfo.func.silentTimer." + timeKey + ".ampm"), QJsonValue(ampm));
        }
        // Minutes have no second key beside them: the item's number is stored as it is.
        TestSupport::chooseText("comboSilentEndMin", "45");
        QCOMPARE(value("SettingInfo.func.silentTimer.end.min"), QJsonValue(45));
    }

    void storedTimeIsShownAndNormalised_data()
    {
        // The rows fit one sum: PM adds 12 to the stored hour, AM adds nothing, and a result
        // outside 0 to 23 falls back to 00. So PM 12 makes 24 and shows 00, PM 0 makes 12, and AM
        // 15 stays 15 and is written back as PM 3. The case of the am/pm word does not matter.
        QTest::addColumn<QJsonValue>("ampm");
        QTest::addColumn<QJsonValue>("hour");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("storedHour");
        QTest::addColumn<QString>("storedAmpm");
        QTest::newRow("PM 10") << QJsonValue("PM") << QJsonValue(10) << "22" << 10 << "PM";
        QTest::newRow("AM 12 is noon") << QJsonValue("AM") << QJsonValue(12) << "12" << 12 << "AM";
        QTest::newRow("PM 12 is midnight") << QJsonValue("PM") << QJsonValue(12) << "00" << 0 << "AM";
        QTest::newRow("PM 0 is noon") << QJsonValue("PM") << QJsonValue(0) << "12" << 12 << "AM";
        QTest::newRow("AM 0") << QJsonValue("AM") << QJsonValue(0) << "00" << 0 << "AM";
        QTest::newRow("AM 15") << QJsonValue("AM") << QJsonValue(15) << "15" << 3 << "PM";
        QTest::newRow("PM 13 is out of range") << QJsonValue("PM") << QJsonValue(13) << "00" << 0 << "AM";
        QTest::newRow("lower-case pm") << QJsonValue("pm") << QJsonValue(1) << "13" << 1 << "PM";
        QTest::newRow("unset hour") << QJsonValue("AM") << QJsonValue(-9999) << "00" << 0 << "AM";
        // A default QJsonValue is JSON null, neither text nor number, and it ends on 00 like an
        // unset hour.
        QTest::newRow("missing") << QJsonValue() << QJsonValue() << "00" << 0 << "AM";
    }

    // Loading writes back only when the box moves; here it always moves away from "05".
    void storedTimeIsShownAndNormalised()
    {
        QFETCH(QJsonValue, ampm);
        QFETCH(QJsonValue, hour);
        QFETCH(QString, item);
        QFETCH(int, storedHour);
        QFETCH(QString, storedAmpm);
        QJsonDocument document = functionDocument();
        showFunctionTab(document);
        // No row expects 05, so the second load must move the box. This edit goes into the
        // window's document; the local copy still holds the default times and is the one changed
        // next.
        TestSupport::chooseText("comboSilentStartHour", "05");
        Util::modifyJsonValue(document, "SettingInfo.func.silentTimer.start.ampm", ampm);
        Util::modifyJsonValue(document, "SettingInfo.func.silentTimer.start.hour", hour);
        showFunctionTab(document);
        QCOMPARE(shown("comboSilentStartHour"), item);
        QCOMPARE(value("SettingInfo.func.silentTimer.start.hour"), QJsonValue(storedHour));
        QCOMPARE(value("SettingInfo.func.silentTimer.start.ampm"), QJsonValue(storedAmpm));
    }

    // The boxes of a new window stand on their first items, where these stored values put them.
    void unmovedBoxKeepsStoredForm()
    {
        WindowFixture::freshWindow();
        QJsonDocument document = functionDocument();
        // The default is PM, so 12 makes 24 and falls back to 00. A new box already stands there,
        // nothing moves, and PM 12 stays in the document instead of becoming AM 0.
        Util::modifyJsonValue(document, "SettingInfo.func.silentTimer.start.hour", 12);
        // No minute item matches 75, so the box stays on its first item and the number is kept.
        Util::modifyJsonValue(document, "SettingInfo.func.silentTimer.end.min", 75);
        showFunctionTab(document);
        QCOMPARE(shown("comboSilentStartHour"), QStringLiteral("00"));
        QCOMPARE(shown("comboSilentEndMin"), QStringLiteral("00"));
        QCOMPARE(value("SettingInfo.func.silentTimer.start.hour"), QJsonValue(12));
        QCOMPARE(value("SettingInfo.func.silentTimer.start.ampm"), QJsonValue("PM"));
        QCOMPARE(value("SettingInfo.func.silentTimer.end.min"), QJsonValue(75));

        // Now the box is moved away first. The local document still holds 75, so the next load
        // brings the box from 30 back to 00, and that move stores 0.
        TestSupport::chooseText("comboSilentEndMin", "30");
        showFunctionTab(document);
        QCOMPARE(value("SettingInfo.func.silentTimer.end.min"), QJsonValue(0));
    }

    void silentModeOffer_data()
    {
        QTest::addColumn<QString>("silentDisable");
        QTest::addColumn<QString>("silentPriority");
        QTest::addColumn<QString>("oduFunction");
        QTest::addColumn<QString>("priorityOwner");
        QTest::addColumn<bool>("offered");
        // Either of two conditions offers silent mode. isSilentDisable CLR is enough alone, as
        // here with a slave unit; otherwise isSilentPriority SET, OduFunctionMS MASTER and
        // silentModePriority rmcSetting must all hold. Each later row with SET breaks at least one
        // of the three. The words are compared without regard to case.
        QTest::newRow("not disabled") << "clr" << "CLR" << "SLAVE" << "oduSwitch" << true;
        QTest::newRow("controller priority on master") << "SET" << "SET" << "master" << "rmcSetting" << true;
        QTest::newRow("outdoor switch priority") << "SET" << "SET" << "MASTER" << "oduSwitch" << false;
        QTest::newRow("no priority flag") << "SET" << "CLR" << "MASTER" << "rmcSetting" << false;
        QTest::newRow("slave") << "SET" << "SET" << "SLAVE" << "RMCSETTING" << false;
        QTest::newRow("flags missing") << "" << "" << "" << "" << false;
    }

    void silentModeOffer()
    {
        QFETCH(QString, silentDisable);
        QFETCH(QString, silentPriority);
        QFETCH(QString, oduFunction);
        QFETCH(QString, priorityOwner);
        QFETCH(bool, offered);
        QJsonDocument document = functionDocument();
        Util::modifyJsonValue(document, "IduFuncList.isSilentDisable", silentDisable);
        Util::modifyJsonValue(document, "IduFuncList.isSilentPriority", silentPriority);
        Util::modifyJsonValue(document, "SettingInfo.installation.OduFunctionMS", oduFunction);
        Util::modifyJsonValue(document, "SettingInfo.installation.silentModePriority", priorityOwner);
        showFunctionTab(document);
        QCOMPARE(groupShown("groupBoxSilentMode"), offered);
        // The group is disabled as well as hidden when not offered, so both states have to follow
        // the same rule.
        QCOMPARE(widget<QGroupBox>("groupBoxSilentMode")->isEnabled(), offered);
    }

    void unknownSilentWordClearsBothRadios()
    {
        showFunctionTab(functionDocument());
        QVERIFY(checked("radioSlientModeNotuse"));
        // A word other than SET or CLR leaves no answer to show, so the load clears even the radio
        // that was checked a moment ago, and the tab asks for a choice.
        setValue("SettingInfo.func.silentTimer.set", "ON");
        showFunctionTab();
        QVERIFY(!checked("radioSlientModeNotuse") && !checked("radioSlientModeUse"));
        QVERIFY(!tabValid());

        // With the disable flag SET and the default priority flag CLR, silent mode is no longer
        // offered. A group that is not offered does not count towards validity, although its
        // stored word is still ON.
        setValue("IduFuncList.isSilentDisable", "SET");
        showFunctionTab();
        QVERIFY(tabValid());

        setValue("IduFuncList.isSilentDisable", "CLR");
        showFunctionTab();
        // The unknown word was never replaced by the loads above; this click is what stores a
        // proper one and completes the tab.
        click("radioSlientModeUse");
        QCOMPARE(value("SettingInfo.func.silentTimer.set"), QJsonValue("SET"));
        QVERIFY(widget<QComboBox>("comboSilentStartHour")->isEnabled());
        QVERIFY(tabValid());
    }

    void defrostOffer_data()
    {
        QTest::addColumn<QString>("defrostFlag");
        QTest::addColumn<QString>("oduFunction");
        QTest::addColumn<bool>("offered");
        // Unlike the silent mode rule, MASTER must match exactly here, while the flag is accepted
        // in lower case.
        QTest::newRow("master") << "SET" << "MASTER" << true;
        QTest::newRow("flag in lower case") << "set" << "MASTER" << true;
        QTest::newRow("master in lower case") << "SET" << "master" << false;
        QTest::newRow("no defrost flag") << "CLR" << "MASTER" << false;
    }

    // A hidden defrost box keeps what it showed: each row in a new window.
    void defrostOffer()
    {
        WindowFixture::freshWindow();
        QFETCH(QString, defrostFlag);
        QFETCH(QString, oduFunction);
        QFETCH(bool, offered);
        QJsonDocument document = functionDocument();
        Util::modifyJsonValue(document, "IduFuncList.isDefrostMode", defrostFlag);
        Util::modifyJsonValue(document, "SettingInfo.installation.OduFunctionMS", oduFunction);
        // STEP2 is stored in every row and differs from the first item, STEP0. A box that shows
        // STEP0 was therefore not loaded, and the last comparison shows that hiding it does not
        // overwrite the stored step.
        Util::modifyJsonValue(document, "SettingInfo.func.installDefrostMode", "STEP2");
        showFunctionTab(document);
        QCOMPARE(groupShown("groupBoxOdeFunction"), offered);
        QCOMPARE(shown("comboDefrostMode"), offered ? QStringLiteral("STEP2") : QStringLiteral("STEP0"));
        QCOMPARE(value("SettingInfo.func.installDefrostMode"), QJsonValue("STEP2"));
    }

    void defrostChoiceSurvivesLanguageChange()
    {
        QJsonDocument document = functionDocument();
        Util::modifyJsonValue(document, "IduFuncList.isDefrostMode", "SET");
        Util::modifyJsonValue(document, "SettingInfo.installation.OduFunctionMS", "MASTER");
        showFunctionTab(document);
        TestSupport::chooseText("comboDefrostMode", "STEP3");
        QCOMPARE(value("SettingInfo.func.installDefrostMode"), QJsonValue("STEP3"));
        // Taken before the language change to catch any write made while the texts are renewed:
        // losing the selection even briefly could store another step.
        const QJsonDocument before = window()->jsonDocument();
        window()->changeLanguage();
        QCOMPARE(widget<QComboBox>("comboDefrostMode")->currentIndex(), 3);
        QCOMPARE(window()->jsonDocument(), before);

        // The box stands on STEP3, so index 0 after this load proves that an unknown step actively
        // selects the first item and does not leave the box alone.
        setValue("SettingInfo.func.installDefrostMode", "STEP9");
        showFunctionTab();
        QCOMPARE(widget<QComboBox>("comboDefrostMode")->currentIndex(), 0);
    }

    void hotWaterLockFollowsTank()
    {
        QJsonDocument document = functionDocument();
        // The flag is accepted in lower case. The lock is stored as SET so that the click on the
        // other radio below is a real change.
        Util::modifyJsonValue(document, "IduFuncList.is_hotwater", "set");
        Util::modifyJsonValue(document, "SettingInfo.func.lock.hotwaterOnOfflock", "SET");
        showFunctionTab(document);
        QVERIFY(groupShown("groupBoxDHWOnOff"));
        QVERIFY(checked("radioDhwOnOffUse"));
        click("radioDhwOnOffNone");
        QCOMPARE(value("SettingInfo.func.lock.hotwaterOnOfflock"), QJsonValue("CLR"));
    }

    // A load leaves unchosen radios as they were: a new window has none checked.
    void missingAllButtonLockLoadsAsLocked()
    {
        WindowFixture::freshWindow();
        QJsonDocument document = functionDocument();
        // toObject() returns a copy, so the removals take effect only once the object is put back
        // with modifyJsonValue().
        QJsonObject lock = Util::jsonValue(document, "SettingInfo.func.lock").toObject();
        lock.remove("buttonLock");
        lock.remove("onoffLock");
        Util::modifyJsonValue(document, "SettingInfo.func.lock", lock);
        showFunctionTab(document);
        QVERIFY(checked("radioAllButtonUse"));
        // A missing buttonLock counts as locked. The lock on all buttons covers the single ones,
        // so their groups are disabled and their texts faded.
        QVERIFY(!widget<QGroupBox>("groupBoxOnOffLock")->isEnabled());
        QVERIFY(!widget<QGroupBox>("groupBoxModeLock")->isEnabled());
        QVERIFY(widget<QRadioButton>("radioOnOffButtonNone")->styleSheet().contains("rgba(33,33,33,30%)"));
        // The single locks are not loaded while all buttons are locked, so their radios stay
        // unchecked. They are not required then either, which is why the tab is valid.
        QVERIFY(!checked("radioOnOffButtonNone") && !checked("radioOnOffButtonUse"));
        QVERIFY(tabValid());
        // The radio shows a lock that the document does not contain; loading must not add the
        // missing keys.
        QCOMPARE(window()->jsonDocument(), document);

        // Released, the single locks have never been loaded: each must be chosen.
        click("radioAllButtonNone");
        QCOMPARE(value("SettingInfo.func.lock.buttonLock"), QJsonValue("CLR"));
        QVERIFY(widget<QGroupBox>("groupBoxOnOffLock")->isEnabled());
        QVERIFY(!tabValid());
        click("radioOnOffButtonUse");
        // One answered lock is not enough: the tab becomes valid only when both single locks have
        // a choice.
        QVERIFY(!tabValid());
        click("radioOperationModeButtonNone");
        QVERIFY(tabValid());
        QCOMPARE(value("SettingInfo.func.lock.onoffLock"), QJsonValue("SET"));
        QCOMPARE(value("SettingInfo.func.lock.modelock"), QJsonValue("CLR"));
    }

    void singleLockOtherThanClearLoadsAsLocked()
    {
        QJsonDocument document = functionDocument();
        // Anything but CLR loads as locked, whether an unknown word or, as with modelock below, no
        // key at all. buttonLock stays CLR here, since the single locks would not be loaded
        // otherwise.
        Util::modifyJsonValue(document, "SettingInfo.func.lock.onoffLock", "maybe");
        QJsonObject lock = Util::jsonValue(document, "SettingInfo.func.lock").toObject();
        lock.remove("modelock");
        Util::modifyJsonValue(document, "SettingInfo.func.lock", lock);
        showFunctionTab(document);
        QVERIFY(checked("radioOnOffButtonUse"));
        QVERIFY(checked("radioOperationModeButtonUse"));
        // The odd word and the missing key both survive the load; only the radios show them as
        // locked.
        QCOMPARE(window()->jsonDocument(), document);
    }

    void allButtonLockKeepsSingleLocks()
    {
        QJsonDocument document = functionDocument();
        // The two single locks get different values, so that mixing them up or resetting them
        // would show.
        Util::modifyJsonValue(document, "SettingInfo.func.lock.modelock", "SET");
        showFunctionTab(document);
        click("radioAllButtonUse");
        QCOMPARE(value("SettingInfo.func.lock.buttonLock"), QJsonValue("SET"));
        QCOMPARE(value("SettingInfo.func.lock.onoffLock"), QJsonValue("CLR"));
        QCOMPARE(value("SettingInfo.func.lock.modelock"), QJsonValue("SET"));
        QVERIFY(widget<QLabel>("labelOnOff")->styleSheet().contains("30%"));
        // Releasing the overall lock brings back the earlier choices and the full text colour,
        // because locking only disabled the single radios and left their checks and stored words
        // alone.
        click("radioAllButtonNone");
        QVERIFY(checked("radioOnOffButtonNone") && checked("radioOperationModeButtonUse"));
        QCOMPARE(widget<QLabel>("labelOnOff")->styleSheet(), QStringLiteral("color : #555555;"));
    }

    void emptyDocumentIsNeverWritten()
    {
        // Loading the defaults first checks the None radios of all three locks. The empty document
        // must then turn the overall lock to Use, while the single radios keep their state.
        showFunctionTab(functionDocument());
        showFunctionTab(QJsonDocument());
        QVERIFY(!groupShown("groupBoxSilentMode"));
        QVERIFY(checked("radioAllButtonUse"));
        // Validity is forced to false by hand, so the hidden icon after the click proves that the
        // click ran the check again. The single locks still hold their choices from the first
        // load, so the result is valid.
        window()->setSettingTabValidation(false, SettingTab::Function);
        click("radioAllButtonNone");
        QVERIFY(tabValid());
        click("radioOnOffButtonUse");
        TestSupport::chooseText("comboSilentStartHour", "17");
        TestSupport::chooseText("comboSilentEndMin", "10");
        // None of the edits above may create a document where there was none.
        QVERIFY(window()->jsonDocument().isNull());
    }
};

// The class has Q_OBJECT inside a .cpp, so the moc output is included at the end of the file,
// after the class it refers to.
KESTREL_TEST_MAIN(SettingFunctionTest)
#include "tst_settingfunction.moc"
