/*
 * Exercises the User tab: temperature unit, backlight, date, summer time and theme. Cases load
 * userDocument(), often changed through withValue(), work the widgets and compare the stored
 * values and the validation icon. The default document has no date, so the tab starts invalid, and
 * cases that watch the icon for another reason complete the date with chooseDate() first. A date
 * part that is not chosen is stored as -9999 and shown as the first item of its box. Widgets keep
 * their state between loads, so cases about untouched ones ask for a fresh window.
 */
#include "app/MainDialog.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "model/Util.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using TestSupport::chooseIndex;
using TestSupport::chooseText;
using TestSupport::click;
using TestSupport::setValue;
using TestSupport::value;
using TestSupport::widget;

using WindowFixture::window;

namespace {

// The User tab's part of a default document.
QJsonDocument userDocument()
{
    // The date is wholly unset, while summer time is off but has complete dates, 25 March and 28
    // October. That lets a case switch summer time on without making the tab invalid by that
    // alone.
    return QJsonDocument::fromJson(R"({"SettingInfo": {"user": {
        "tempUnit": {"tempConversion": "CENTIGRADE"},
        "backlightControl": {"dimmTimeSet": "BACKLIGHT30S", "brightness": "BRIGHTNESS10"},
        "DateInfo": {"year": -9999, "month": -9999, "mday": -9999, "day": "mon"},
        "summerTime": {"enable": "CLR", "summerTimeStart": "CLR", "start": {"mon": 3, "day": 25},
                       "end": {"mon": 10, "day": 28}},
        "themeSet": "white"}}})");
}

// The document is taken by value, so the caller's one stays unchanged and calls can be nested to
// change several keys.
QJsonDocument withValue(QJsonDocument document, const QString& keyPath, const QJsonValue& value)
{
    Util::modifyJsonValue(document, keyPath, value);
    return document;
}

// Shows the User tab again, so that it reloads the current document.
void showUserTab()
{
    TestSupport::showStep(0);
    TestSupport::showSettingTab(1);
}

void showUserTab(const QJsonDocument& document)
{
    g_mainDialog->setJsonDocument(document);
    showUserTab();
}

QComboBox* combo(const char* name)
{
    return widget<QComboBox>(QLatin1String(name));
}

bool checked(const char* radioName)
{
    return widget<QRadioButton>(QLatin1String(radioName))->isChecked();
}

bool tabValid()
{
    // The icon is shown while a needed choice is missing, so hidden means valid.
    return widget<QLabel>(QStringLiteral("userValidationIcon"))->isHidden();
}

void chooseDate(const QString& year, const QString& month, const QString& day)
{
    // The order matters: choosing a month can refill the day list and drop the selected day, and
    // the day box is disabled until a month is chosen. The day therefore comes last.
    chooseText("comboDateYear", year);
    chooseText("comboDateMonth", month);
    chooseText("comboDateDay", day);
}

} // namespace

class SettingUserTest : public QObject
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
        showUserTab(userDocument());
        QVERIFY(checked("radioCelicious"));
        QCOMPARE(combo("comboBrightness")->currentText(), QStringLiteral("10%"));
        QCOMPARE(combo("comboScreenSaverTimer")->currentText(), QStringLiteral("30s"));
        QCOMPARE(combo("comboDateYear")->currentIndex(), 0);
        // One entry for no choice plus 23 years.
        QCOMPARE(combo("comboDateYear")->count(), 24);
        QCOMPARE(combo("comboDateMonth")->currentIndex(), 0);
        QCOMPARE(combo("comboDateDay")->currentIndex(), 0);
        // The day list depends on the month, so without a month the day cannot be chosen.
        QVERIFY(!combo("comboDateDay")->isEnabled());
        QVERIFY(checked("radioSummerTimeNotuse"));
        QCOMPARE(combo("comboStartMonth")->currentText(), QStringLiteral("3"));
        QCOMPARE(combo("comboStartDay")->currentText(), QStringLiteral("25"));
        QCOMPARE(combo("comboEndMonth")->currentText(), QStringLiteral("10"));
        QCOMPARE(combo("comboEndDay")->currentText(), QStringLiteral("28"));
        // Summer time is off, so its boxes show the stored dates but cannot be changed, and their
        // labels are faded.
        QVERIFY(!combo("comboStartMonth")->isEnabled() && !combo("comboEndDay")->isEnabled());
        QCOMPARE(widget<QLabel>("labelStartDay")->styleSheet(), QStringLiteral("color : rgba(55,55,55,30%)"));
        QVERIFY(checked("radioWhite"));
        // Only the date is missing. The three choices below are enough to make the tab valid.
        QVERIFY(!tabValid());
        QCOMPARE(window()->jsonDocument(), userDocument());

        chooseDate("2024", "2", "28");
        QCOMPARE(value("SettingInfo.user.DateInfo.year"), QJsonValue(2024));
        QCOMPARE(value("SettingInfo.user.DateInfo.month"), QJsonValue(2));
        QCOMPARE(value("SettingInfo.user.DateInfo.mday"), QJsonValue(28));
        QVERIFY(tabValid());
    }

    void dayListFollowsMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::newRow("January") << 1 << 31;
        // February has 28 days whatever the year, so the 29th cannot be chosen.
        QTest::newRow("February, every year") << 2 << 28;
        QTest::newRow("April") << 4 << 30;
        QTest::newRow("June") << 6 << 30;
        QTest::newRow("September") << 9 << 30;
        QTest::newRow("November") << 11 << 30;
        QTest::newRow("December") << 12 << 31;
        // Index 0 means no month chosen; the day list then holds 31 days.
        QTest::newRow("placeholder") << 0 << 31;
    }

    void dayListFollowsMonth()
    {
        QFETCH(int, month);
        QFETCH(int, days);
        showUserTab(userDocument());
        // The summer time boxes are disabled until this is chosen.
        click("radioSummerTimeUse");
        // 2016 is a leap year, so the February row shows that the year plays no part in the length
        // of the list.
        chooseText("comboDateYear", "2016");
        // Each string names a month box and its day box, separated by a space, so one loop covers
        // the date and both ends of summer time.
        for (const char* boxes : {"comboDateMonth comboDateDay", "comboStartMonth comboStartDay",
                                  "comboEndMonth comboEndDay"}) {
            const QStringList names = QString::fromLatin1(boxes).split(' ');
            // The date month already stands on index 0, so for that row another month is chosen
            // first to make the next choice a real change.
            chooseIndex(names[0], month == 0 ? 5 : month);
            chooseIndex(names[0], month);
            auto* day = widget<QComboBox>(names[1]);
            // The first item is the empty choice, so February gives 29 entries and the item at
            // index 28 reads 28. Choosing a month also puts the day back on that first item.
            QCOMPARE(day->count(), days + 1);
            QCOMPARE(day->itemText(days), QString::number(days));
            QCOMPARE(day->currentIndex(), 0);
        }
    }

    void choosingADateMonth()
    {
        // Month and day are loaded while the year is still unset, which leaves the year as the
        // only missing part.
        showUserTab(withValue(withValue(userDocument(), "SettingInfo.user.DateInfo.month", 5),
                              "SettingInfo.user.DateInfo.mday", 31));
        chooseText("comboDateYear", "2030");
        QCOMPARE(combo("comboDateDay")->currentText(), QStringLiteral("31"));
        QVERIFY(tabValid());

        // June has no 31st, so the day box falls back to its first item. The stored day is not
        // touched by that: it stays 31 until a new day is chosen, and the tab is invalid
        // meanwhile.
        chooseText("comboDateMonth", "6");
        QCOMPARE(combo("comboDateDay")->currentIndex(), 0);
        QCOMPARE(value("SettingInfo.user.DateInfo.month"), QJsonValue(6));
        QCOMPARE(value("SettingInfo.user.DateInfo.mday"), QJsonValue(31));
        QVERIFY(!tabValid());

        // Taking the month back goes further than changing it: both the month and the day are
        // stored as -9999, and the day box is disabled again.
        chooseIndex("comboDateMonth", 0);
        QCOMPARE(value("SettingInfo.user.DateInfo.month"), QJsonValue(-9999));
        QCOMPARE(value("SettingInfo.user.DateInfo.mday"), QJsonValue(-9999));
        QVERIFY(!combo("comboDateDay")->isEnabled());
        QVERIFY(!tabValid());
    }

    void summerMonthPlaceholderClearsItsDay()
    {
        showUserTab(userDocument());
        click("radioSummerTimeUse");
        QCOMPARE(value("SettingInfo.user.summerTime.enable"), QJsonValue("SET"));
        // With the date complete, the tab is valid, so the later change of the icon can only come
        // from summer time.
        chooseDate("2020", "1", "1");
        QVERIFY(tabValid());
        // Clearing the end month also clears the end day in the document; the start date must stay
        // as it was.
        chooseIndex("comboEndMonth", 0);
        QCOMPARE(value("SettingInfo.user.summerTime.end.mon"), QJsonValue(-9999));
        QCOMPARE(value("SettingInfo.user.summerTime.end.day"), QJsonValue(-9999));
        QCOMPARE(value("SettingInfo.user.summerTime.start.day"), QJsonValue(25));
        QVERIFY(!tabValid());

        // An incomplete summer time counts only while it is in use. Switching it off makes the tab
        // valid without filling the gap.
        click("radioSummerTimeNotuse");
        QVERIFY(tabValid());
        QVERIFY(!combo("comboEndMonth")->isEnabled());
        QCOMPARE(widget<QLabel>("labelEndDay")->styleSheet(), QStringLiteral("color : rgba(55,55,55,30%)"));
        // Switching it on again restores the label colour, and the end month is still missing, so
        // the tab is invalid once more.
        click("radioSummerTimeUse");
        QCOMPARE(widget<QLabel>("labelEndDay")->styleSheet(), QStringLiteral("color : #555555;"));
        QVERIFY(!tabValid());
    }

    void summerDayOutsideItsMonthIsNotWrittenBack()
    {
        // April has 30 days, so a stored 31 has no item and the day box shows its first one. The
        // 31 stays in the document, since a load must not turn a missing item into a new value.
        QJsonDocument document = withValue(userDocument(), "SettingInfo.user.summerTime.start.mon", 4);
        document = withValue(document, "SettingInfo.user.summerTime.start.day", 31);
        document = withValue(document, "SettingInfo.user.summerTime.enable", "SET");
        showUserTab(document);
        QCOMPARE(combo("comboStartMonth")->currentText(), QStringLiteral("4"));
        QCOMPARE(combo("comboStartDay")->currentIndex(), 0);
        QCOMPARE(value("SettingInfo.user.summerTime.start.day"), QJsonValue(31));
        // The date is completed so that the unchosen summer day is the one thing left that makes
        // the tab invalid.
        chooseDate("2020", "1", "1");
        QVERIFY(!tabValid());
    }

    void storedDatePartOutsideTheListIsNotWritten_data()
    {
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QJsonValue>("stored");
        // Each row spoils one part of an otherwise complete date: a year before the list, no year
        // at all, a thirteenth month and a 32nd day.
        QTest::newRow("year") << "SettingInfo.user.DateInfo.year" << QJsonValue(1999);
        QTest::newRow("missing year") << "SettingInfo.user.DateInfo.year" << QJsonValue();
        QTest::newRow("month") << "SettingInfo.user.DateInfo.month" << QJsonValue(13);
        QTest::newRow("day") << "SettingInfo.user.DateInfo.mday" << QJsonValue(32);
    }

    // Such a part shows as not chosen, so the tab asks for it; nothing made from an empty box is stored.
    void storedDatePartOutsideTheListIsNotWritten()
    {
        QFETCH(QString, keyPath);
        QFETCH(QJsonValue, stored);
        showUserTab(userDocument());
        chooseDate("2020", "3", "15");
        QVERIFY(tabValid());
        // Built from the window's document and not from userDocument(), because the two other
        // parts must remain the ones just chosen. Otherwise the tab would be invalid whatever the
        // load did.
        const QJsonDocument document = withValue(window()->jsonDocument(), keyPath, stored);
        showUserTab(document);
        QCOMPARE(window()->jsonDocument(), document);
        QVERIFY(!tabValid());
    }

    void backlightWords()
    {
        // The stored words carry the number of the item: 60s belongs to BACKLIGHT60S and 30% to
        // BRIGHTNESS30. Both directions are checked, loading here and choosing below.
        showUserTab(withValue(userDocument(), "SettingInfo.user.backlightControl.dimmTimeSet", "BACKLIGHT60S"));
        QCOMPARE(combo("comboScreenSaverTimer")->currentText(), QStringLiteral("60s"));
        chooseText("comboBrightness", "30%");
        QCOMPARE(value("SettingInfo.user.backlightControl.brightness"), QJsonValue("BRIGHTNESS30"));
        chooseText("comboBrightness", "0%");
        QCOMPARE(value("SettingInfo.user.backlightControl.brightness"), QJsonValue("BRIGHTNESS0"));
        chooseText("comboScreenSaverTimer", "15s");
        QCOMPARE(value("SettingInfo.user.backlightControl.dimmTimeSet"), QJsonValue("BACKLIGHT15S"));

        // A language change gives the timer items the language's suffix (none here); the stored word stays.
        window()->changeLanguage();
        QCOMPARE(combo("comboScreenSaverTimer")->currentText(), QStringLiteral("15"));
        // The item now reads 60 without the s, yet the stored word must keep its full form. The
        // load after it checks the reverse, finding the item 30 for BACKLIGHT30S.
        chooseText("comboScreenSaverTimer", "60");
        QCOMPARE(value("SettingInfo.user.backlightControl.dimmTimeSet"), QJsonValue("BACKLIGHT60S"));
        showUserTab(withValue(window()->jsonDocument(), "SettingInfo.user.backlightControl.dimmTimeSet", "BACKLIGHT30S"));
        QCOMPARE(combo("comboScreenSaverTimer")->currentText(), QStringLiteral("30"));
    }

    // The boxes keep what a new window shows.
    void unknownBacklightWordsLeaveTheBoxes()
    {
        WindowFixture::freshWindow();
        // The first load uses known words; the second then has 10% and 30s to keep, and leaves the
        // document as it is.
        showUserTab(userDocument());
        QJsonDocument document = withValue(userDocument(), "SettingInfo.user.backlightControl.brightness", "BRIGHTNESS55");
        document = withValue(document, "SettingInfo.user.backlightControl.dimmTimeSet", "");
        showUserTab(document);
        QCOMPARE(combo("comboBrightness")->currentText(), QStringLiteral("10%"));
        QCOMPARE(combo("comboScreenSaverTimer")->currentText(), QStringLiteral("30s"));
        QCOMPARE(window()->jsonDocument(), document);
    }

    void themeWords_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("white");
        // Three spellings of white are accepted when loading.
        QTest::newRow("white") << "white" << true;
        QTest::newRow("White") << "White" << true;
        QTest::newRow("WHITE") << "WHITE" << true;
        QTest::newRow("black") << "Black" << false;
    }

    void themeWords()
    {
        QFETCH(QString, stored);
        QFETCH(bool, white);
        showUserTab(withValue(userDocument(), "SettingInfo.user.themeSet", stored));
        QCOMPARE(checked("radioWhite"), white);
        QCOMPARE(checked("radioBlack"), !white);
        // The radio that is not checked is clicked, so that the theme changes. The stored word is
        // then in lower case, whatever spelling was loaded.
        click(white ? "radioBlack" : "radioWhite");
        QCOMPARE(value("SettingInfo.user.themeSet"), QJsonValue(white ? "black" : "white"));
    }

    // A new window, whose theme radios were never checked.
    void unknownWordsLeaveRadiosUnchanged()
    {
        WindowFixture::freshWindow();
        showUserTab(withValue(userDocument(), "SettingInfo.user.themeSet", "grey"));
        QVERIFY(!checked("radioWhite") && !checked("radioBlack"));
        // With the date done, the unanswered theme is what keeps the tab invalid.
        chooseDate("2020", "1", "1");
        QVERIFY(!tabValid());
        click("radioBlack");
        QVERIFY(tabValid());
        // The same unknown word again, now with a radio checked: the load neither clears nor
        // changes it. The result of an unknown theme thus depends on what was shown before.
        showUserTab(withValue(window()->jsonDocument(), "SettingInfo.user.themeSet", "grey"));
        QVERIFY(checked("radioBlack"));
    }

    void unitRadiosSwitchTheInstallationLists()
    {
        // userDocument() has no installation part, and this case reads the hot water limit from
        // there, so it starts from a default document that has one.
        TestSupport::startWithDefault("R32");
        showUserTab();
        click("radioFahreheit");
        QCOMPARE(value("SettingInfo.user.tempUnit.tempConversion"), QJsonValue("FAHRENHEIT"));
        TestSupport::showSettingTab(3);
        auto* hotWaterMax = combo("comboHotWaterMax");
        QVERIFY(hotWaterMax);
        // The limit is stored as 55 degrees Celsius and only its display is converted, so the
        // expected text comes from the window's own conversion.
        QCOMPARE(hotWaterMax->currentText(), QStringLiteral("%1\u00b0F").arg(window()->celsiusToFahrenheit(55)));
        QVERIFY(hotWaterMax->itemText(0).endsWith(QStringLiteral("\u00b0F")));

        TestSupport::showSettingTab(1);
        click("radioCelicious");
        TestSupport::showSettingTab(3);
        // Going to Fahrenheit and back must give exactly 55 again, on screen and in the document,
        // with no rounding left behind.
        QCOMPARE(hotWaterMax->currentText(), QStringLiteral("55\u00b0C"));
        QCOMPARE(value("SettingInfo.installation.settempLimit.hotWater.high_limit"), QJsonValue(55));
        QCOMPARE(value("SettingInfo.user.tempUnit.tempConversion"), QJsonValue("CENTIGRADE"));
    }

    void shownUnitDoesNotSetTheDisplayUnit()
    {
        // Sets a known unit first. The load below checks the Fahrenheit radio, even from a
        // lower-case word, but the window's unit has to stay as set here: it follows a click, not
        // a load.
        window()->setTempConversion("CENTIGRADE");
        showUserTab(withValue(userDocument(), "SettingInfo.user.tempUnit.tempConversion", "fahrenheit"));
        QVERIFY(checked("radioFahreheit"));
        QCOMPARE(window()->tempConversion(), QStringLiteral("CENTIGRADE"));
        click("radioCelicious");
        QCOMPARE(value("SettingInfo.user.tempUnit.tempConversion"), QJsonValue("CENTIGRADE"));
    }

    void writesBeforeTheFirstShowAreDropped()
    {
        WindowFixture::freshWindow();
        // The document is set without showing the tab, so the tab has not loaded it yet. The three
        // choices below must not reach it.
        window()->setJsonDocument(userDocument());
        click("radioFahreheit");
        click("radioBlack");
        chooseText("comboBrightness", "20%");
        QCOMPARE(window()->jsonDocument(), userDocument());
        // The click still switches the window's unit, although its write to the document was
        // dropped.
        QCOMPARE(window()->tempConversion(), QStringLiteral("FAHRENHEIT"));
    }

    void writesIntoAnEmptyDocument()
    {
        showUserTab(QJsonDocument());
        click("radioBlack");
        QCOMPARE(window()->jsonDocument(), QJsonDocument::fromJson(R"({"SettingInfo":"black"})"));
    }

    void languageChangeKeepsSelections()
    {
        showUserTab(userDocument());
        click("radioSummerTimeUse");
        // April 30 and the summer end day of October 31 are the last items of their lists. They
        // survive the language change only if each day list is given its month's length again
        // along with its old index.
        chooseDate("2031", "4", "30");
        chooseText("comboEndDay", "31");
        QVERIFY(tabValid());
        const QJsonDocument before = window()->jsonDocument();
        QList<int> indexes;
        const char* names[] = {"comboDateYear", "comboDateMonth", "comboDateDay", "comboStartMonth", "comboStartDay",
                               "comboEndMonth", "comboEndDay", "comboScreenSaverTimer", "comboBrightness"};
        // Indexes are compared and not texts, because the new language may word the items
        // differently.
        for (const char* name : names)
            indexes << combo(name)->currentIndex();
        window()->changeLanguage();
        QList<int> after;
        for (const char* name : names)
            after << combo(name)->currentIndex();
        QCOMPARE(after, indexes);
        // April's 30 days and the first item, so the list did not fall back to 31 days.
        QCOMPARE(combo("comboDateDay")->count(), 31);
        QCOMPARE(window()->jsonDocument(), before);
        QVERIFY(tabValid());

        // Placeholders are the boxes' first items, whatever the language calls them.
        chooseIndex("comboDateYear", 0);
        QCOMPARE(value("SettingInfo.user.DateInfo.year"), QJsonValue(-9999));
        QVERIFY(!tabValid());
    }

    void showingAgainLoadsChangedSummerDay()
    {
        showUserTab(userDocument());
        chooseDate("2020", "7", "4");
        // Changes the document behind the tab's back: the day box still stands on 25 until the tab
        // is shown again. The reload must take over 24 and not write the old 25 back, and the date
        // chosen before has to survive it.
        setValue("SettingInfo.user.summerTime.start.day", 24);
        showUserTab();
        QCOMPARE(combo("comboStartDay")->currentText(), QStringLiteral("24"));
        QCOMPARE(value("SettingInfo.user.summerTime.start.day"), QJsonValue(24));
        QCOMPARE(value("SettingInfo.user.DateInfo.mday"), QJsonValue(4));
        QVERIFY(tabValid());
    }
};

KESTREL_TEST_MAIN(SettingUserTest)
#include "tst_settinguser.moc"
