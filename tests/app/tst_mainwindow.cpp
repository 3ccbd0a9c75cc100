/*
 * Checks the main window as it stands after construction: texts, fixed sizes, the place of each
 * page, the maximise button, and the language folder in the build output. init() runs before each
 * test and data row, so a test starts from the fixture's window with a document loaded;
 * startState() takes a new window because it checks the state before any document. Widgets are
 * found by object name in the live window, so renaming one breaks its lookup.
 */
#include "app/MainDialog.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

using WindowFixture::window;

namespace {

// These are class names, compared with metaObject()->className(), so each must match its class
// letter for letter, the spelling of InstallationaAuto included. The order is the expected one
// from the top of the page: both section tests take positions from it.
const char* const installationSections[] = {"InstallationSystemSetting", "InstallationCool", "InstallationHeat",
                                             "InstallationaAuto", "InstallationDWH"};

// Reads the text as a Qt property, so one helper serves labels and buttons alike. The name must
// exist, since the result of the search is used at once; a widget without a text property gives an
// empty string.
QString text(const char* name)
{
    // The first match: the tool bar comes before the pages that reuse its names.
    return g_mainDialog->findChild<QWidget*>(QLatin1String(name))->property("text").toString();
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { WindowFixture::init(); }

    void startState()
    {
        // A new window, as the program starts: init() leaves a document loaded.
        WindowFixture::freshWindow();
        QCOMPARE(window()->windowTitle(), QStringLiteral("Korvel configurator"));
        QVERIFY(!window()->windowIcon().isNull());
        QVERIFY(window()->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(text("labelVersion"), QStringLiteral("Norlund Dravolin SW ver. 1.0 / RMC SW ver. 3.03.1b"));
        QCOMPARE(text("pathLabel"), QString());
        QCOMPARE(TestSupport::widget<QStackedWidget>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
        QCOMPARE(TestSupport::widget<QStackedWidget>(QStringLiteral("settingStackedWidget"))->currentIndex(), 0);
        // isHidden() tells whether the widget itself is hidden, not whether it can be seen at the
        // moment, so the answer does not depend on which stacked page is in front.
        for (const char* hidden : {"sideGroupBox", "labelErrorProduct", "labelErrorDipSwitch", "labelErrorSetting"})
            QVERIFY2(TestSupport::widget<QWidget>(QLatin1String(hidden))->isHidden(), hidden);
        for (const char* icon : {"functionValidationIcon", "userValidationIcon", "serviceValidationIcon",
                                 "installationValidationIcon"})
            QVERIFY2(!TestSupport::widget<QWidget>(QLatin1String(icon))->isHidden(), icon);
        QVERIFY(!window()->step1Done && !window()->step2Done && !window()->step3Done);
    }

    // No language folder beside this test: the form's own texts stay.
    void formTextsWithoutLanguage()
    {
        QCOMPARE(text("newButton"), QStringLiteral("New"));
        QCOMPARE(text("openButton"), QStringLiteral("Open"));
        QCOMPARE(text("saveButton"), QStringLiteral("Save"));
        QCOMPARE(text("labelLanguage"), QStringLiteral("Language"));
        QCOMPARE(text("labelCurrentLanguage"), QStringLiteral("English"));
        QCOMPARE(text("labelSlide1"), QStringLiteral("Product\nSelection"));
        QCOMPARE(text("labelSlide2"), QStringLiteral("Dip Switch\nSetting"));
        QCOMPARE(text("labelSlide3"), QStringLiteral("Setting"));
        QCOMPARE(text("labelSlide4"), QStringLiteral("Validation"));
    }

    void formSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("minimize") << "minimizeButton" << QSize(46, 30);
        QTest::newRow("close") << "closeButton" << QSize(46, 30);
        QTest::newRow("new") << "newButton" << QSize(80, 26);
        QTest::newRow("step") << "settingButton" << QSize(34, 34);
        QTest::newRow("tab") << "serviceTabButton" << QSize(200, 52);
        QTest::newRow("divider") << "label_3" << QSize(1, 10);
        QTest::newRow("arrow") << "label_8" << QSize(16, 18);
    }

    void formSizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        auto* widget = g_mainDialog->findChild<QWidget*>(name);
        QVERIFY(widget);
        // Minimum and maximum are compared with the same size: only when they are equal is the
        // widget fixed, so that no layout can stretch or shrink it.
        QCOMPARE(widget->minimumSize(), size);
        QCOMPARE(widget->maximumSize(), size);
    }

    void windowLimits()
    {
        QCOMPARE(window()->minimumSize(), QSize(974, 612));
        QCOMPARE(window()->maximumSize(), QSize(1920, 1080));
        QCOMPARE(TestSupport::widget<QWidget>(QStringLiteral("sideGroupBox"))->maximumWidth(), 118);
        QCOMPARE(TestSupport::widget<QWidget>(QStringLiteral("titleFrame"))->maximumHeight(), 30);
        QCOMPARE(TestSupport::widget<QWidget>(QStringLiteral("toolbarGroupBox"))->maximumHeight(), 46);
        QVERIFY(TestSupport::widget<QWidget>(QStringLiteral("minimizeButton"))->styleSheet()
                    .contains("btn_title_minimize_press.png"));
    }

    void pagesAreInTheirScrollAreas_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("area");
        QTest::addColumn<int>("position");
        QTest::newRow("DIP switch") << "DipSwitchSettingStatus" << "dipswitchSettingScrollArea" << 0;
        QTest::newRow("Function") << "SettingFunction" << "functionScrollArea" << 0;
        QTest::newRow("User") << "SettingUser" << "userScrollArea" << 0;
        // Counts the sections from the top, so InstallationSystemSetting gets 0 and
        // InstallationDWH, the fifth, gets 4.
        int position = 0;
        for (const char* section : installationSections)
            QTest::newRow(section) << section << "installationScrollArea" << position++;
    }

    // Each page is made once, straight into its scroll area's content, at its place from the top.
    void pagesAreInTheirScrollAreas()
    {
        QFETCH(QString, page);
        QFETCH(QString, area);
        QFETCH(int, position);
        QList<QWidget*> instances;
        // Goes through the whole window and compares exact class names, so a subclass does not
        // count and a second copy anywhere makes the size 2.
        for (QWidget* widget : window()->findChildren<QWidget*>()) {
            if (page == QLatin1String(widget->metaObject()->className()))
                instances.append(widget);
        }
        QCOMPARE(instances.size(), 1);
        QWidget* content = TestSupport::widget<QScrollArea>(area)->widget();
        QCOMPARE(instances.first()->parentWidget(), content);
        // indexOf() gives -1 for a widget the layout does not hold, so this also proves that the
        // page was added to the layout and not just parented to the content.
        QCOMPARE(content->layout()->indexOf(instances.first()), position);
    }

    // Names repeat across the sections: a search by name meets them top to bottom, whatever order they were made in.
    void sectionsAreSearchedTopToBottom()
    {
        QStringList order;
        for (QWidget* button : window()->findChildren<QWidget*>(QStringLiteral("hideButton"))) {
            // Climbs from each button to the ancestor that is a direct child of the scroll area's
            // content: that ancestor is the section. Buttons outside the Installation page meet no
            // such ancestor and add nothing.
            for (QWidget* owner = button; owner; owner = owner->parentWidget()) {
                if (owner->parentWidget() == TestSupport::widget<QScrollArea>("installationScrollArea")->widget())
                    order.append(QLatin1String(owner->metaObject()->className()));
            }
        }
        // A section with several such buttons is added once for each; removeDuplicates() keeps the
        // first of them, so A, A, B becomes A, B.
        order.removeDuplicates();
        QStringList expected;
        for (const char* section : installationSections)
            expected.append(QLatin1String(section));
        QCOMPARE(order, expected);
    }

    void maximiseAlternates()
    {
        // The second click has to undo the first, in the window state and in the button's image
        // alike. The image shows what the next click does: maximize while normal, resize while
        // maximised.
        auto* button = TestSupport::widget<QPushButton>(QStringLiteral("maximumButton"));
        QVERIFY(button->styleSheet().contains("btn_title_maximize_normal.png"));
        button->click();
        QVERIFY(window()->isMaximized());
        QVERIFY(button->styleSheet().contains("btn_title_resize_normal.png"));
        button->click();
        QVERIFY(!window()->isMaximized());
        QVERIFY(button->styleSheet().contains("btn_title_maximize_normal.png"));
    }

    void buildOutputCarriesTheLanguageFolder()
    {
        const QString folder = QStringLiteral(KESTREL_BINARY_DIR) + QStringLiteral("/language/");
        QFile ini(folder + QStringLiteral("language.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), QByteArray("English"));
        QFile english(folder + QStringLiteral("English.json"));
        QVERIFY(english.open(QIODevice::ReadOnly));
        // fromJson() gives a null document when parsing fails, and isObject() is then false, so
        // this one check covers both broken JSON and a root that is not an object.
        QVERIFY(QJsonDocument::fromJson(english.readAll()).isObject());
        // Tests never get a language folder of their own unless they make one.
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/language")));
    }
};

KESTREL_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
