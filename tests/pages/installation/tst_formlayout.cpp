/*
 * Measures the Installation page of the shown main window on live widgets: title bars, captions,
 * row pitch, label texts and combo box widths, compared between sections or with the space they
 * have. One window of a fixed size serves the whole run and is reached through g_mainDialog, so a
 * case first loads a default document, applies its changes and shows the tab afresh. The data
 * functions name sections and widgets as strings; the helpers look them up, turn positions into
 * section coordinates and work out text extents. Measuring comes after settleLayouts, since
 * positions mean nothing while layout work is pending.
 */
#include "pages/installation/modes/InstallationCool.h"
#include "pages/installation/modes/InstallationDWH.h"
#include "pages/installation/modes/InstallationHeat.h"
#include "pages/installation/system/InstallationSystemSetting.h"
#include "pages/installation/modes/InstallationaAuto.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionComboBox>

using TestSupport::childOf;

namespace {

// A fixed size keeps the measured widths and gaps independent of the window's default size.
const QSize windowSize(1440, 800);

// Finds a section by its C++ type; findChild gives null when the window holds none.
template <typename Section>
Section* section()
{
    return g_mainDialog->findChild<Section*>();
}

// A section or sub-section by its class.
QWidget* widgetOfClass(const QString& className)
{
    // The exact class name is compared, so an object of a derived class does not match. A data row
    // can name a section this way without its type being known here.
    for (QWidget* widget : g_mainDialog->findChildren<QWidget*>()) {
        if (QLatin1String(widget->metaObject()->className()) == className)
            return widget;
    }
    // qFatal ends the whole run, which is why callers use the result without a null check.
    qFatal("no widget of class %s", qPrintable(className));
}

// The lookup stays within one section because object names such as labelTitle and hideButton occur
// in several of them.
template <typename T>
T* inAuto(const QString& name)
{
    return childOf<T>(section<InstallationaAuto>(), name);
}

template <typename T>
T* inCool(const QString& name)
{
    return childOf<T>(section<InstallationCool>(), name);
}

// The Installation tab afresh with every section expanded, so that each section loads what it shows.
void showInstallationTab()
{
    TestSupport::showStep(0);
    for (const char* name : {"InstallationSystemSetting", "InstallationCool", "InstallationHeat", "InstallationaAuto",
                             "InstallationDWH"})
        TestSupport::expandSection(widgetOfClass(QLatin1String(name)));
    // The tab comes up after the expanding, so that the sections are already open. In the reverse
    // order it would show them as the previous case left them, for instance with the one collapsed
    // by collapsedHeadersLeaveEqualGaps.
    TestSupport::showSettingTab(3);
    TestSupport::settleLayouts();
}

// The auto section in its outdoor-dependent view, or in its seasonal view with every group shown.
void showAutoView(bool seasonal)
{
    TestSupport::startWithDefault(QStringLiteral("R32"));
    if (seasonal) {
        // Together these values bring up the air and water groups of both circuits that the
        // seasonal data rows measure. They go on top of the default document, so they must follow
        // startWithDefault and precede the showing, when the sections load.
        TestSupport::setValues({{"IduFuncList.isSeasonalAuto", "SET"},
                                {"SettingInfo.installation.sensorDefine.settemp_select", "AIR"},
                                {"SettingInfo.installation.sensorDefine.airAndWaterUse", "SET"},
                                {"SettingInfo.installation.circuitMainZone.enableMainZone", "SET"}});
    }
    showInstallationTab();
}

// A widget's own geometry is relative to its direct parent, which may be a nested box. Mapping the
// corner to a common ancestor makes widgets with different parents comparable; mapTo requires that
// the ancestor really is a parent at some level.
QRect geometryIn(const QWidget* widget, const QWidget* ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

QColor textColour(QWidget* label)
{
    // A colour from a style sheet reaches the palette when the widget is polished, so the palette
    // is read after that.
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}

// The text, laid out as the label lays it out, fits inside the label.
bool textFits(const QLabel* label)
{
    // The flags decide how a long text fails. A 130 px text in a label 100 px wide is too wide
    // without word wrap; with it the text breaks into two lines and is too high for a label one
    // line high.
    const QRect space = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label->fontMetrics().boundingRect(space, flags, label->text());
    return needed.width() <= space.width() && needed.height() <= space.height();
}

// Measures in the combo box's own font and gives 0 for a box without items.
int widestItem(const QComboBox* combo)
{
    int widest = 0;
    for (int index = 0; index < combo->count(); ++index)
        widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(index)));
    return widest;
}

// Where the widest item's text would end when shown in the box.
int widestTextEnd(const QComboBox* combo)
{
    // initFrom fills in what is common to widgets, such as the rectangle, state and font metrics.
    // Whether the box is editable or framed belongs to the combo box option and is set by hand,
    // since a style may place the edit field accordingly.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The style decides where the field starts: with a left edge at 8 and a widest item of 90 px
    // the result is 98, counted from the box's left edge.
    return field.left() + widestItem(combo);
}

// The setting forms draw a combo box's arrow in a 40 px area at its right end.
constexpr int dropDownWidth = 40;

// Failure text with the numbers that the width check compares.
QString comboReport(const QComboBox* combo)
{
    return QStringLiteral("%1 is %2 px wide, its widest item ends at %3")
        .arg(combo->objectName())
        .arg(combo->width())
        .arg(widestTextEnd(combo));
}

// The unit and document of a data row, shown on one tab of the Setting step.
void showDocument(const QString& refrigerant, const QVariantMap& changes, const QString& unit, int tab)
{
    // The document and the unit are complete before anything is shown, so that the combo boxes
    // fill from the final values. The Installation tab is shown first whichever tab is asked for,
    // because that step expands the sections; the asked tab then needs a settling of its own.
    TestSupport::startWithDefault(refrigerant);
    TestSupport::setValues(changes);
    g_mainDialog->setTempConversion(unit);
    showInstallationTab();
    TestSupport::showSettingTab(tab);
    TestSupport::settleLayouts();
}

} // namespace

// Owns the window from initTestCase to the end of the run. No cleanup runs between cases, so each
// one sets up the document and tab it needs.
class FormLayoutTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainDialog> dialog;

private slots:
    // English goes in before the window is built, because label and combo box widths depend on the
    // texts.
    void initTestCase()
    {
        TestSupport::installEnglish();
        dialog = TestSupport::showMainDialog();
        dialog->resize(windowSize);
    }

    // The system setting section names its title label differently from the others, hence the
    // titleName column.
    void autoTitleBarMatchesTheOtherSections_data()
    {
        QTest::addColumn<QString>("sectionClass");
        QTest::addColumn<QString>("titleName");

        QTest::newRow("system setting") << "InstallationSystemSetting" << "labelSystemSetting";
        QTest::newRow("cooling") << "InstallationCool" << "labelTitle";
        QTest::newRow("heating") << "InstallationHeat" << "labelTitle";
        QTest::newRow("hot water") << "InstallationDWH" << "labelTitle";
    }

    void autoTitleBarMatchesTheOtherSections()
    {
        QFETCH(QString, sectionClass);
        QFETCH(QString, titleName);
        showAutoView(false);
        QWidget* autoSection = section<InstallationaAuto>();
        QWidget* other = widgetOfClass(sectionClass);
        auto* autoTitle = childOf<QLabel>(autoSection, QStringLiteral("labelTitle"));
        auto* otherTitle = childOf<QLabel>(other, titleName);

        // Equal style sheets do not prove an equal look, since font and colour can also come from
        // a parent; so the results are compared too.
        QCOMPARE(autoTitle->styleSheet(), otherTitle->styleSheet());
        QCOMPARE(autoTitle->font(), otherTitle->font());
        QCOMPARE(textColour(autoTitle), textColour(otherTitle));
        QCOMPARE(geometryIn(autoTitle, autoSection).left(), geometryIn(otherTitle, other).left());

        // The arrow stands as far from the right edge, at the same height in the bar.
        const QPoint autoArrow = geometryIn(childOf<QPushButton>(autoSection, QStringLiteral("hideButton")), autoSection).center();
        const QPoint otherArrow = geometryIn(childOf<QPushButton>(other, QStringLiteral("hideButton")), other).center();
        // Measured from the right edge, sections of different widths still compare: a centre at
        // 580 of 600 px and one at 480 of 500 px both give 20.
        QCOMPARE(autoSection->width() - autoArrow.x(), other->width() - otherArrow.x());
        QCOMPARE(autoArrow.y(), otherArrow.y());
    }

    // A collapsed section leaves the same gap below its header as every other; the rest stay expanded, so
    // that the page is taller than its view and lays out no section taller than it asks.
    void collapsedHeadersLeaveEqualGaps()
    {
        TestSupport::startWithDefault(QStringLiteral("R32"));
        QStringList gaps;
        int firstGap = -1;
        for (const char* name : {"InstallationSystemSetting", "InstallationCool", "InstallationHeat", "InstallationaAuto",
                                 "InstallationDWH"}) {
            // Showing the tab afresh expands the section that the previous pass collapsed, so that
            // one section at a time is closed.
            showInstallationTab();
            QWidget* collapsed = widgetOfClass(QLatin1String(name));
            childOf<QPushButton>(collapsed, QStringLiteral("hideButton"))->click();
            TestSupport::settleLayouts();
            // Confirms that the click closed the section; otherwise its height would include the
            // body and the gap would say nothing.
            QVERIFY(!childOf<QWidget>(collapsed, QStringLiteral("frame"))->isVisible());
            const QRect header = childOf<QWidget>(collapsed, QStringLiteral("groupBox_2"))->geometry();
            // QRect::bottom() is top + height - 1, hence the extra 1. A header at 0 with height 40
            // has its bottom at 39, so in a section 50 px high the gap is 50 - 39 - 1 = 10.
            const int gap = collapsed->height() - header.bottom() - 1;
            gaps << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(gap);
            // A firstGap of -1 means none is measured yet: the first section sets the reference
            // for the later ones.
            if (firstGap < 0)
                firstGap = gap;
            // The message lists the gaps up to the one that differs, which shows the reference
            // beside it.
            QVERIFY2(gap == firstGap, qPrintable(gaps.join(QStringLiteral(", "))));
        }
    }

    // A row names two labels of the auto section, the caption and the bullet, and the view in
    // which they show. They are held against labelTH and bullet_85 of the cooling section.
    void autoCaptionsLookLikeTheOtherHeadings_data()
    {
        QTest::addColumn<bool>("seasonal");
        QTest::addColumn<QString>("bullet");
        QTest::addColumn<QString>("caption");

        QTest::newRow("outdoor dependent mode") << false << "label_44" << "labelOutdoorTemp";
        QTest::newRow("seasonal auto mode") << true << "label_54" << "labelSeasonalAutoMode";
        QTest::newRow("seasonal outdoor") << true << "label_68" << "labelSeasonalOutdoor";
        QTest::newRow("circuit 1 air") << true << "label_70" << "labelMainZoneIndoor";
        QTest::newRow("circuit 2 air") << true << "label_69" << "labelSeasonalAir";
        QTest::newRow("circuit 1 water") << true << "label_71" << "labelMainZoneWater";
        QTest::newRow("circuit 2 water") << true << "label_72" << "labelSeasonalWater";
    }

    void autoCaptionsLookLikeTheOtherHeadings()
    {
        QFETCH(bool, seasonal);
        QFETCH(QString, bullet);
        QFETCH(QString, caption);
        showAutoView(seasonal);
        auto* autoCaption = inAuto<QLabel>(caption);
        auto* coolHeading = inCool<QLabel>(QStringLiteral("labelTH"));

        // A hidden label may still have an outdated size, which would make the fit check below
        // meaningless.
        QVERIFY(autoCaption->isVisible());
        QCOMPARE(autoCaption->font(), coolHeading->font());
        QCOMPARE(textColour(autoCaption), textColour(coolHeading));
        QCOMPARE(inAuto<QLabel>(bullet)->font(), inCool<QLabel>(QStringLiteral("bullet_85"))->font());
        QVERIFY2(textFits(autoCaption), qPrintable(autoCaption->text()));
    }

    // The two combo boxes of a row must stand in successive lines. An empty caption skips the
    // check of the caption's line, as in the outdoor-dependent rows, which compare the pitch from
    // one range to the next.
    void autoRowsAreSpacedLikeTheOtherSections_data()
    {
        QTest::addColumn<bool>("seasonal");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<QString>("secondRow");

        QTest::newRow("outdoor and indoor air ranges") << false << "" << "comboOutdoorOutdoorMax" << "comboOutdoorIndoorMax";
        QTest::newRow("indoor air and water ranges") << false << "" << "comboOutdoorIndoorMax" << "comboOutdoorWaterMax";
        QTest::newRow("seasonal outdoor") << true << "labelSeasonalOutdoor" << "comboHeatingOutdoorMax" << "comboCoolingOutdoorMax";
        QTest::newRow("circuit 1 air") << true << "labelMainZoneIndoor" << "comboMainZoneHeatingIndoorMax" << "comboMainZoneIndoorMax";
        QTest::newRow("circuit 2 air") << true << "labelSeasonalAir" << "comboHeatingIndoorMax" << "comboCoolingIndoorMax";
        QTest::newRow("circuit 1 water") << true << "labelMainZoneWater" << "comboMainZoneHeatingWaterMax" << "comboMainZoneWaterMax";
        QTest::newRow("circuit 2 water") << true << "labelSeasonalWater" << "comboHeatingWaterMax" << "comboCoolingWaterMax";
    }

    void autoRowsAreSpacedLikeTheOtherSections()
    {
        QFETCH(bool, seasonal);
        QFETCH(QString, caption);
        QFETCH(QString, firstRow);
        QFETCH(QString, secondRow);
        showAutoView(seasonal);
        QWidget* autoSection = section<InstallationaAuto>();
        QWidget* system = section<InstallationSystemSetting>();
        auto* upper = childOf<QWidget>(system, QStringLiteral("comboBoxScreedStep"));
        auto* lower = childOf<QWidget>(system, QStringLiteral("comboBoxScreedMaxTemp"));
        QVERIFY(upper->isVisible() && lower->isVisible());
        // The pitch is taken from the system setting section rather than written as a number: tops
        // at 200 and 244 give 44, and the auto section's second row must then start 44 px below
        // its first.
        const int pitch = geometryIn(lower, system).top() - geometryIn(upper, system).top();

        const QRect first = geometryIn(inAuto<QWidget>(firstRow), autoSection);
        QCOMPARE(geometryIn(inAuto<QWidget>(secondRow), autoSection).top() - first.top(), pitch);
        // A one-line caption reads on the line of its first row, as a heading does beside its choice.
        if (!caption.isEmpty())
            QCOMPARE(first.center().y(), geometryIn(inAuto<QWidget>(caption), autoSection).center().y());
    }

    void autoRowTextsFitTheirLabels_data()
    {
        QTest::addColumn<bool>("seasonal");
        QTest::newRow("outdoor dependent view") << false;
        QTest::newRow("seasonal view") << true;
    }

    void autoRowTextsFitTheirLabels()
    {
        QFETCH(bool, seasonal);
        showAutoView(seasonal);
        // labelTHIndoor serves as the model of a row label. Labels with its style sheet must also
        // have its font; captions and titles with another one just have to fit.
        const QFont rowFont = inCool<QLabel>(QStringLiteral("labelTHIndoor"))->font();
        const QString rowStyle = inCool<QLabel>(QStringLiteral("labelTHIndoor"))->styleSheet();

        int rows = 0;
        for (const QLabel* label : section<InstallationaAuto>()->findChildren<QLabel*>()) {
            // Hidden labels may belong to the other view and have no current layout, and an empty
            // text has nothing to cut off.
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            QVERIFY2(textFits(label), qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
            if (label->styleSheet() == rowStyle) {
                QCOMPARE(label->font(), rowFont);
                ++rows;
            }
        }
        // Without a match for the style sheet the font check would pass without having compared
        // anything.
        QVERIFY(rows > 0);
    }

    void combosShowTheirWidestItemClearOfTheArrow_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("tab");

        const QVariantMap pelvaro{{"product", "pelvaro"},
                                  {"IduFuncList.isKnightModel", "SET"},
                                  {"IduFuncList.isWaterFlowRate", "SET"}};
        const QVariantMap seasonal{{"IduFuncList.isSeasonalAuto", "SET"},
                                   {"SettingInfo.installation.sensorDefine.settemp_select", "AIR"},
                                   {"SettingInfo.installation.sensorDefine.airAndWaterUse", "SET"},
                                   {"SettingInfo.installation.circuitMainZone.enableMainZone", "SET"}};
        const QString celsius = QStringLiteral("CENTIGRADE");
        const QString fahrenheit = QStringLiteral("FAHRENHEIT");
        // Crosses five documents with three tabs to 15 rows, named like "R32 Fahrenheit tab 3".
        // Fahrenheit has rows of its own because its numbers can be longer: 55 °C is 131 °F.
        for (int tab : {0, 1, 3}) {
            const QByteArray name = " tab " + QByteArray::number(tab);
            QTest::newRow("R410" + name) << "R410" << QVariantMap() << celsius << tab;
            QTest::newRow("R32" + name) << "R32" << QVariantMap() << celsius << tab;
            QTest::newRow("R32 Fahrenheit" + name) << "R32" << QVariantMap() << fahrenheit << tab;
            QTest::newRow("seasonal auto Fahrenheit" + name) << "R32" << seasonal << fahrenheit << tab;
            QTest::newRow("water module" + name) << "R32" << pelvaro << celsius << tab;
        }
    }

    void combosShowTheirWidestItemClearOfTheArrow()
    {
        QFETCH(QString, refrigerant);
        QFETCH(QVariantMap, changes);
        QFETCH(QString, unit);
        QFETCH(int, tab);
        showDocument(refrigerant, changes, unit, tab);

        int shown = 0;
        for (const QComboBox* combo : dialog->findChildren<QComboBox*>()) {
            // The 40 px arrow area belongs to the setting forms, so combo boxes of the language
            // panel are left out.
            if (!combo->isVisible() || TestSupport::insideLanguagePanel(combo))
                continue;
            // In a box 150 px wide the text must end at 110 or before. The widest item is judged
            // rather than the current one, so the result holds for whatever is chosen.
            QVERIFY2(widestTextEnd(combo) <= combo->width() - dropDownWidth, qPrintable(comboReport(combo)));
            ++shown;
        }
        // A tab that shows no combo box would otherwise pass unchecked.
        QVERIFY(shown > 0);
    }

    // Pairs a widened box with an ordinary one of the same column, which gives the left edge and
    // height to keep.
    void widenedBoxesKeepTheirColumn_data()
    {
        QTest::addColumn<QString>("sectionClass");
        QTest::addColumn<QString>("widened");
        QTest::addColumn<QString>("below");

        QTest::newRow("operation period") << "InstallationSystemSetting" << "comboOperationPeriod" << "comboOperationTime";
        QTest::newRow("boiler control mode") << "InstallationSystemAWHP" << "comboControlMode" << "comboControlTemp";
    }

    void widenedBoxesKeepTheirColumn()
    {
        QFETCH(QString, sectionClass);
        QFETCH(QString, widened);
        QFETCH(QString, below);
        showDocument(QStringLiteral("R410"), {}, QStringLiteral("CENTIGRADE"), 3);
        QWidget* owner = widgetOfClass(sectionClass);
        auto* box = childOf<QComboBox>(owner, widened);
        auto* neighbour = childOf<QComboBox>(owner, below);

        QVERIFY(box->isVisible() && neighbour->isVisible());
        QCOMPARE(geometryIn(box, owner).left(), geometryIn(neighbour, owner).left());
        QCOMPARE(box->height(), neighbour->height());
        // With equal left edges, a larger width means that the box grows to the right.
        QVERIFY(box->width() >= neighbour->width());
    }
};

KESTREL_TEST_MAIN(FormLayoutTest)
#include "tst_formlayout.moc"
