/*
 * Checks the write guards, section folding, style strings and radio reset of PageBehaviour, and
 * the Validity checks that pass or fail an input. The PageBehaviour calls are handed no document:
 * they work on the one held by the shared services member, and the tests read the result back from
 * there. init() restores the same small document before each test function and data row, so no
 * case depends on another. The widget tests build their own pages, and the Validity ones show
 * theirs because the verdict depends on what is on screen.
 */
#include "InstalledServices.h"
#include "pagekit/PageBehaviour.h"
#include "TestMain.h"
#include "pagekit/Validity.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Counts the style changes reaching the watched widget in an int that the test owns, so that int
// must outlive the counter.
class StyleChangeCounter : public QObject
{
public:
    explicit StyleChangeCounter(int& count) : count(count) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::StyleChange;
        // False lets the event go on to the widget, so counting does not alter the styling.
        return false;
    }

private:
    int& count;
};

} // namespace

class PageBehaviourTest : public QObject
{
    Q_OBJECT

    InstalledServices services;

    QJsonValue value(const QString& keyPath) const { return services.document.value(keyPath); }

private slots:
    void init()
    {
        services.document.setDocument(QJsonDocument::fromJson(R"({"a":{"b":1}})"));
    }

    void guards_data()
    {
        QTest::addColumn<bool>("emptyDocument");
        QTest::addColumn<bool>("pageShown");
        QTest::addColumn<bool>("whileShownWrites");
        QTest::addColumn<bool>("toDocumentWrites");
        QTest::addColumn<bool>("unguardedWrites");
        QTest::newRow("document, shown") << false << true << true << true << true;
        QTest::newRow("document, not shown") << false << false << false << true << true;
        QTest::newRow("empty, shown") << true << true << false << false << true;
        QTest::newRow("empty, not shown") << true << false << false << false << true;
    }

    void guards()
    {
        QFETCH(bool, emptyDocument);
        QFETCH(bool, pageShown);
        QFETCH(bool, whileShownWrites);
        QFETCH(bool, toDocumentWrites);
        QFETCH(bool, unguardedWrites);
        const QJsonDocument start = emptyDocument ? QJsonDocument() : services.document.document();
        // Restores the start document before each write, so one guard's success cannot pass for
        // the next one's. A write can show in two places: as a.c = 7 inside the existing object,
        // or, from an empty document, as a = 7, because there the value lands on the first key of
        // the path.
        const auto writes = [&](const std::function<void()>& write) {
            services.document.setDocument(start);
            write();
            return value(QStringLiteral("a.c")) == QJsonValue(7) || value(QStringLiteral("a")) == QJsonValue(7);
        };
        QCOMPARE(writes([&] { PageBehaviour::writeWhileShown(pageShown, "a.c", 7); }), whileShownWrites);
        QCOMPARE(writes([&] { PageBehaviour::writeToDocument("a.c", 7); }), toDocumentWrites);
        QCOMPARE(writes([&] { PageBehaviour::writeUnguarded("a.c", 7); }), unguardedWrites);
    }

    // With no objects to walk into, only the first key of the path is kept: SettingInfo holds the
    // text itself, and user and themeSet never appear.
    void unguardedWriteIntoEmptyDocumentMakesOneMember()
    {
        services.document.setDocument(QJsonDocument());
        PageBehaviour::writeUnguarded(QStringLiteral("SettingInfo.user.themeSet"), QStringLiteral("black"));
        QCOMPARE(services.document.document(), QJsonDocument::fromJson(R"({"SettingInfo":"black"})"));
    }

    // A missing key is no error: it reads as a value whose text is empty.
    void readTakesTheCurrentDocument()
    {
        QCOMPARE(PageBehaviour::read(QStringLiteral("a.b")), QJsonValue(1));
        QCOMPARE(PageBehaviour::read(QStringLiteral("a.x")).toString(), QString());
    }

    // The caller's flag and the frame must change together: collapsed at first, then open, then
    // collapsed again. isHidden() reports the frame's own hidden state. The last comparison proves
    // that folding writes nothing to the document.
    void sectionToggle()
    {
        QWidget section;
        auto* layout = new QVBoxLayout(&section);
        auto* hideButton = new QPushButton(&section);
        auto* frame = new QFrame(&section);
        layout->addWidget(hideButton);
        layout->addWidget(frame);
        section.show();
        bool pageShown = true;
        PageBehaviour::startCollapsed(pageShown, hideButton, frame);
        QVERIFY(!pageShown);
        QVERIFY(frame->isHidden());
        PageBehaviour::toggleSection(pageShown, hideButton, frame);
        QVERIFY(pageShown);
        QVERIFY(!frame->isHidden());
        PageBehaviour::toggleSection(pageShown, hideButton, frame);
        QVERIFY(!pageShown);
        QVERIFY(frame->isHidden());
        QCOMPARE(services.document.document(), QJsonDocument::fromJson(R"({"a":{"b":1}})"));
    }

    void styles()
    {
        QCOMPARE(PageBehaviour::opacityStyle(true), QStringLiteral("color : #555555;"));
        QCOMPARE(PageBehaviour::opacityStyle(false), QStringLiteral("color : rgba(55,55,55,30%)"));
        QVERIFY(PageBehaviour::radioTextOpacityStyle(true).startsWith("QRadioButton{color : rgba(33,33,33)} "));
        QVERIFY(PageBehaviour::radioTextOpacityStyle(false).startsWith("QRadioButton{color : rgba(33,33,33,30%)} "));
        QVERIFY(PageBehaviour::radioTextOpacityStyle(false).endsWith("{image: url(:/images/btn_radiobtn_on.png);}"));
    }

    // An unchanged sheet does not polish the widget and its children again; a changed one does.
    void styleSheetAppliedOnlyWhenChanged()
    {
        QWidget widget;
        auto* child = new QPushButton(&widget);
        widget.show();
        int styleChanges = 0;
        StyleChangeCounter counter(styleChanges);
        // The filter sits on the child, not on the styled widget, because the costly part is the
        // parent's sheet reaching its children.
        child->installEventFilter(&counter);

        PageBehaviour::applyStyleSheet(&widget, PageBehaviour::opacityStyle(true));
        const int afterFirst = styleChanges;
        // Proves that the counter works; with a count stuck at zero the equality below would hold
        // for nothing.
        QVERIFY(afterFirst > 0);
        PageBehaviour::applyStyleSheet(&widget, PageBehaviour::opacityStyle(true));
        QCOMPARE(styleChanges, afterFirst);
        PageBehaviour::applyStyleSheet(&widget, PageBehaviour::opacityStyle(false));
        QVERIFY(styleChanges > afterFirst);
        QCOMPARE(widget.styleSheet(), PageBehaviour::opacityStyle(false));
    }

    // Either radio checked: both end unchecked and still exclusive, so a later click checks one only.
    void uncheckPairLeavesBothUnchecked_data()
    {
        QTest::addColumn<bool>("firstChecked");
        QTest::newRow("first checked") << true;
        QTest::newRow("second checked") << false;
    }

    // Qt refuses to uncheck the checked button of an auto-exclusive group, so a plain
    // setChecked(false) on both radios would leave one checked.
    void uncheckPairLeavesBothUnchecked()
    {
        QFETCH(bool, firstChecked);
        QWidget page;
        auto* first = new QRadioButton(&page);
        auto* second = new QRadioButton(&page);
        (firstChecked ? first : second)->setChecked(true);
        PageBehaviour::uncheckPair(first, second);
        QVERIFY(!first->isChecked() && !second->isChecked());
        // Checks one radio after the other: had exclusivity stayed off, second would still be
        // checked once first is.
        second->setChecked(true);
        first->setChecked(true);
        QVERIFY(first->isChecked() && !second->isChecked());
    }

    // The group fails only when every radio passed in is usable and none is checked. One hidden or
    // disabled radio is enough to pass it, as is a checked third one.
    void radioChecks_data()
    {
        QTest::addColumn<bool>("firstVisible");
        QTest::addColumn<bool>("secondEnabled");
        QTest::addColumn<bool>("firstChecked");
        QTest::addColumn<int>("third"); // 0 none, 1 unchecked, 2 checked
        QTest::addColumn<bool>("passes");
        QTest::newRow("both on screen, none checked") << true << true << false << 0 << false;
        QTest::newRow("one checked") << true << true << true << 0 << true;
        QTest::newRow("one hidden") << false << true << false << 0 << true;
        QTest::newRow("one disabled") << true << false << false << 0 << true;
        QTest::newRow("third unchecked") << true << true << false << 1 << false;
        QTest::newRow("third checked") << true << true << false << 2 << true;
    }

    void radioChecks()
    {
        QFETCH(bool, firstVisible);
        QFETCH(bool, secondEnabled);
        QFETCH(bool, firstChecked);
        QFETCH(int, third);
        QFETCH(bool, passes);
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* first = new QRadioButton(&page);
        auto* second = new QRadioButton(&page);
        auto* extra = new QRadioButton(&page);
        for (auto* button : {first, second, extra}) {
            // Radios with the same parent exclude each other by default; without that, each takes
            // exactly the state its row gives.
            button->setAutoExclusive(false);
            layout->addWidget(button);
        }
        // Off screen the check passes whatever is checked, so the rows expecting a failure need a
        // shown page.
        page.show();
        first->setVisible(firstVisible);
        second->setEnabled(secondEnabled);
        first->setChecked(firstChecked);
        extra->setChecked(third == 2);
        // For 0 the extra radio is still on the page but is not handed over, which covers the call
        // with two radios.
        QCOMPARE(Validity::checkValidationRadio(first, second, third ? extra : nullptr), passes);
    }

    // The same unfilled inputs pass before the page is shown and fail after it. The combo box
    // starts on item 0, "choose", which counts as no choice; item 1 is a real one.
    void offScreenWidgetsPass()
    {
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* combo = new QComboBox(&page);
        auto* field = new QLineEdit(&page);
        auto* first = new QRadioButton(&page);
        auto* second = new QRadioButton(&page);
        combo->addItems({"choose", "x"});
        for (QWidget* w : std::initializer_list<QWidget*>{combo, field, first, second})
            layout->addWidget(w);
        QVERIFY(Validity::checkValidationComboBox(combo));
        QVERIFY(Validity::checkValidationLineEdit(field));
        QVERIFY(Validity::checkValidationRadio(first, second));
        page.show();
        QVERIFY(!Validity::checkValidationComboBox(combo));
        QVERIFY(!Validity::checkValidationLineEdit(field));
        QVERIFY(!Validity::checkValidationRadio(first, second));
        combo->setCurrentIndex(1);
        // A single space is enough: the text is not trimmed before it is judged.
        field->setText(QStringLiteral(" "));
        QVERIFY(Validity::checkValidationComboBox(combo));
        QVERIFY(Validity::checkValidationLineEdit(field));
        // A list without items has nothing to choose from, so it passes even on screen.
        combo->clear();
        QVERIFY(Validity::checkValidationComboBox(combo));
        // The first item added to an empty box becomes current, so the box is back on "choose" and
        // only being disabled lets it pass.
        combo->addItem(QStringLiteral("choose"));
        combo->setEnabled(false);
        field->clear();
        field->setEnabled(false);
        QVERIFY(Validity::checkValidationComboBox(combo));
        QVERIFY(Validity::checkValidationLineEdit(field));
    }
};

KESTREL_TEST_MAIN(PageBehaviourTest)
#include "tst_pagebehaviour.moc"
