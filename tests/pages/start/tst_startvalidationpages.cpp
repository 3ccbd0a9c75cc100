/*
 * Checks the select, validation and datasave pages from the outside, as they sit in the main
 * window that WindowFixture supplies. The tests look widgets up by object name, click them or set
 * state on the window, then read back texts, style sheets, the index of the page stack and the
 * visibility of the step bar. Language changes go through the global g_mainDialog. File choices
 * and warnings pass through FileDialog and MessageBox, which take a prepared answer and list the
 * texts shown.
 */
#include "pages/start/DataSave.h"
#include "pagekit/FileDialog.h"
#include "widgets/ImageButton.h"
#include "app/MainDialog.h"
#include "pages/start/Select.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "pages/start/Validation.h"
#include "WindowFixture.h"
#include "pagekit/MessageBox.h"

#include <QDir>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using WindowFixture::window;

namespace {

// Takes the text by value because QString::remove() edits in place. The pattern also matches tabs
// and line breaks, so "border : none" and "border:none" come out equal.
QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The texts must be set first, since changeLanguage() receives none itself. Keys left out of the
// object matter too: the tests expect an empty string for them, not the text shown before.
void applyLanguage(const QJsonObject& texts)
{
    g_mainDialog->setLanguageData(QJsonDocument(texts));
    g_mainDialog->changeLanguage();
}

// The German values differ from the English texts the tests expect elsewhere, so a match shows
// that the language data was used.
const QJsonObject validationTexts{ { "CompleteMessage", "Fertig!" },
                                   { "CompleteSubMessage", "Bitte speichern." },
                                   { "ErrorMessage", "Nicht fertig" },
                                   { "ErrorSubMessage", "Bitte zurück." } };

} // namespace

// Qt Test runs the private slots in the order declared, fills the rows from the matching _data
// slot, and calls init() before each test function and again before each of its rows.
class TstStartValidationPages : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void selectTextsBeforeLanguage();
    void selectTextsFollowLanguage();
    void selectNewLeavesStartPage();
    void selectOpen_data();
    void selectOpen();
    void validationFormTextsUntilFirstVerdict();
    void validationResult_data();
    void validationResult();
    void validationLanguageReshowsVerdict_data();
    void validationLanguageReshowsVerdict();
    void validationShownFocusesStepFour();
    void dataSaveButtonsDoNothing();

private:
    // Searches in two steps, the page first and then its child, so that equal object names on
    // different pages cannot be mixed up. The result is null if the page is not found, or if it
    // has no child with that name and type T.
    template <typename T>
    T* pageWidget(const char* page, const char* name) const
    {
        QWidget* owner = window()->findChild<QWidget*>(QLatin1String(page));
        return owner ? owner->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    // The tests meet index 0 at the start, 1 after New, 2 after a file was opened and 4 after the
    // validation button.
    int currentPage() const { return window()->findChild<QStackedWidget*>("stackedWidget")->currentIndex(); }
    // isVisible() is true only while the parents are shown as well, so a true result also needs a
    // shown window.
    bool stepBarVisible() const { return window()->findChild<QGroupBox*>("sideGroupBox")->isVisible(); }
};

void TstStartValidationPages::init()
{
    WindowFixture::init();
}

void TstStartValidationPages::selectTextsBeforeLanguage()
{
    // The texts below are those used without a language file, so the test first makes sure that
    // none lies beside the program.
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/language/language.ini"));
    QCOMPARE(pageWidget<QLabel>("select", "label_newopen")->text(), QString("Please Select New or Open"));
    QCOMPARE(pageWidget<ImageButton>("select", "newButton")->text(), QString("New"));
    QCOMPARE(pageWidget<ImageButton>("select", "openButton")->text(), QString("Open"));
    QVERIFY(!pageWidget<QLabel>("select", "label_img_new")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!pageWidget<QLabel>("select", "label_img_open")->pixmap(Qt::ReturnByValue).isNull());
}

void TstStartValidationPages::selectTextsFollowLanguage()
{
    applyLanguage({ { "New", "Neu" }, { "Open", "Öffnen" } });
    QCOMPARE(pageWidget<ImageButton>("select", "newButton")->text(), QString("Neu"));
    QCOMPARE(pageWidget<ImageButton>("select", "openButton")->text(), QString("Öffnen"));
    // The object above has no text for this label, so the label must end up empty instead of
    // keeping its English sentence.
    QCOMPARE(pageWidget<QLabel>("select", "label_newopen")->text(), QString());
}

void TstStartValidationPages::selectNewLeavesStartPage()
{
    // Checking 0 before the click makes the later 1 proof of a page change.
    QCOMPARE(currentPage(), 0);
    QTest::mouseClick(pageWidget<ImageButton>("select", "newButton"), Qt::LeftButton);
    QCOMPARE(currentPage(), 1);
    QVERIFY(stepBarVisible());
}

void TstStartValidationPages::selectOpen_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("warnings");

    // An empty name stands for a cancelled dialog and must stay silent, while a name that cannot
    // be read must give one message. Both leave the start page in place.
    QTest::newRow("cancelled") << QString() << false << 0;
    QTest::newRow("missing file") << QDir::temp().filePath("no-such-folder/none.json") << false << 1;
    QTest::newRow("data file")
        << TestSupport::writeTemporaryFile(R"({"product":"awhp","SettingInfo":{}})") << true << 0;
}

void TstStartValidationPages::selectOpen()
{
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    QFETCH(int, warnings);

    // The answer has to be queued before the click, because the dialog asks for it while the click
    // is handled.
    FileDialog::setNextFileName(answer);
    QTest::mouseClick(pageWidget<ImageButton>("select", "openButton"), Qt::LeftButton);
    // An answer still waiting would mean that the button never opened the dialog.
    QVERIFY(!FileDialog::hasPendingAnswers());
    QCOMPARE(stepBarVisible(), opened);
    QCOMPARE(currentPage(), opened ? 2 : 0);
    QCOMPARE(MessageBox::shownTexts().size(), warnings);
}

void TstStartValidationPages::validationFormTextsUntilFirstVerdict()
{
    // Earlier tests may have left a verdict in these labels, so the texts of the form can only be
    // seen on a new window.
    WindowFixture::freshWindow();
    QCOMPARE(pageWidget<QLabel>("validation", "messageLabel")->text(), QString("Complete Error"));
    QCOMPARE(pageWidget<QLabel>("validation", "messageLabel2")->text(), QString("Message"));
    QCOMPARE(pageWidget<QLabel>("validation", "imgLabel")->styleSheet(), QString());
}

void TstStartValidationPages::validationResult_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("subMessage");
    QTest::addColumn<QString>("imageSheet");

    QTest::newRow("complete") << true << "Complete!"
                              << "This setup is complete. Be sure to save."
                              << "QLabel{image: url(:/images/img_complete.png);}";
    // The comparison is exact, so the line break in the second text and the spaces around it
    // count.
    QTest::newRow("not complete")
        << false << "Setup is not complete"
        << "Please go back to the settings provided with \n the image below to complete the setup"
        << "QLabel{image: url(:/images/img_error.png);}";
}

void TstStartValidationPages::validationResult()
{
    QFETCH(bool, complete);
    QFETCH(QString, message);
    QFETCH(QString, subMessage);
    QFETCH(QString, imageSheet);

    // The verdict replaces an earlier opposite one.
    auto* validation = window()->findChild<Validation*>("validation");
    validation->setValidationResult(!complete);
    validation->setValidationResult(complete);
    QCOMPARE(pageWidget<QLabel>("validation", "messageLabel")->text(), message);
    QCOMPARE(pageWidget<QLabel>("validation", "messageLabel2")->text(), subMessage);
    QCOMPARE(pageWidget<QLabel>("validation", "imgLabel")->styleSheet(), imageSheet);
}

void TstStartValidationPages::validationLanguageReshowsVerdict_data()
{
    QTest::addColumn<bool>("step1");
    QTest::addColumn<bool>("step2");
    QTest::addColumn<bool>("step3");
    QTest::addColumn<QJsonObject>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("subMessage");
    QTest::addColumn<QString>("image");

    // Works on a copy, as the other rows need the full set of texts.
    QJsonObject lacksErrorSub = validationTexts;
    lacksErrorSub.remove("ErrorSubMessage");

    QTest::newRow("all steps done") << true << true << true << validationTexts << "Fertig!"
                                    << "Bitte speichern." << "img_complete";
    QTest::newRow("step 1 open") << false << true << true << validationTexts << "Nicht fertig"
                                 << "Bitte zurück." << "img_error";
    QTest::newRow("step 3 open") << true << true << false << validationTexts << "Nicht fertig"
                                 << "Bitte zurück." << "img_error";
    // Step 2 is the open one here. The first line still comes from the language data, while the
    // second turns empty because its key is gone.
    QTest::newRow("language lacks the error line") << true << false << true << lacksErrorSub << "Nicht fertig"
                                                   << "" << "img_error";
}

void TstStartValidationPages::validationLanguageReshowsVerdict()
{
    QFETCH(bool, step1);
    QFETCH(bool, step2);
    QFETCH(bool, step3);
    QFETCH(QJsonObject, texts);
    QFETCH(QString, message);
    QFETCH(QString, subMessage);
    QFETCH(QString, image);

    QTest::mouseClick(window()->findChild<QPushButton*>("validationButton"), Qt::LeftButton);
    QCOMPARE(currentPage(), 4);

    // The steps are set after the page was opened, so the expected verdict must be worked out anew
    // when the language changes. One false flag is enough for the error texts and image.
    window()->step1Done = step1;
    window()->step2Done = step2;
    window()->step3Done = step3;
    applyLanguage(texts);
    QCOMPARE(pageWidget<QLabel>("validation", "messageLabel")->text(), message);
    QCOMPARE(pageWidget<QLabel>("validation", "messageLabel2")->text(), subMessage);
    QCOMPARE(pageWidget<QLabel>("validation", "imgLabel")->styleSheet(),
             QString("QLabel{image: url(:/images/%1.png);}").arg(image));
}

void TstStartValidationPages::validationShownFocusesStepFour()
{
    auto* button = window()->findChild<QPushButton*>("validationButton");
    // Without this check the focus image found later could have been there from the start.
    QVERIFY(withoutSpaces(button->styleSheet()).contains("btn_step_4_normal.png"));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(currentPage(), 4);
    // Both the plain and the hover rule must name the focus image, so pointing at the button does
    // not change its look.
    QCOMPARE(withoutSpaces(button->styleSheet()),
             withoutSpaces("QPushButton {border : none;outline : none;background-image: "
                           "url(:/images/btn_step_4_focus.png);}QPushButton::hover {border: none; outline: "
                           "none;background-image: url(:/images/btn_step_4_focus.png);}"));
}

void TstStartValidationPages::dataSaveButtonsDoNothing()
{
    auto* checkValidation = pageWidget<ImageButton>("datasave", "checkValidationButton");
    auto* fileCooking = pageWidget<ImageButton>("datasave", "fileCookingButton");
    QCOMPARE(checkValidation->text(), QString("Check Validation"));
    QCOMPARE(fileCooking->text(), QString("File Cooking"));
    QVERIFY(!pageWidget<QLabel>("datasave", "label_checkValidation")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!pageWidget<QLabel>("datasave", "label_fileCooking")->pixmap(Qt::ReturnByValue).isNull());

    // Moves the stack directly, without a step button. The copy of the document is taken
    // afterwards, so that only changes made by the two clicks can show up in the comparison.
    window()->findChild<QStackedWidget*>("stackedWidget")->setCurrentIndex(5);
    const QJsonDocument before = window()->jsonDocument();
    QTest::mouseClick(checkValidation, Qt::LeftButton);
    QTest::mouseClick(fileCooking, Qt::LeftButton);
    QCOMPARE(currentPage(), 5);
    QCOMPARE(window()->jsonDocument(), before);
    QVERIFY(!stepBarVisible());
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
KESTREL_TEST_MAIN(TstStartValidationPages)
#include "tst_startvalidationpages.moc"
