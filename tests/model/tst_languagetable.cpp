/*
 * Exercises LanguageTable against real files in a temporary directory: which language names are
 * usable, how language.ini is read and written, how texts and keys are looked up, and which folder
 * is used. Most tests build a table on folder(), which init() empties before each test and data
 * row, so a row starts without files from the one before. Later tests put a user's folder over the
 * program's folder and check that reads fall back to the program's files while writes stay in the
 * user's. One test changes the effective user id of the process and must change it back before it
 * checks anything.
 */
#include "TestMain.h"
#include "model/LanguageTable.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// A failing QVERIFY2 returns from this helper and marks the test as failed, but the caller runs
// on. Opening with WriteOnly cuts an existing file to nothing first, so old content never remains
// behind the new.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QVERIFY2(file.write(content) == content.size(), qPrintable(path));
}

// A file that cannot be opened reads as empty, so a comparison with some expected content fails,
// but a missing file cannot be told from an empty one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both and HeatingCooling share one text, and so do ENTRANCE and Inlet, which makes the search
// from text to key ambiguous on purpose. The last four members cover values that are not plain
// text and a text that is empty.
const char* const texts = R"({"New":"New","Both":"Heating and Cooling","HeatingCooling":"Heating and Cooling",)"
                          R"("ENTRANCE":"Inlet","Inlet":"Inlet","Number":5,"Flag":true,"Nothing":null,"Empty":""})";

// Effective user id for the rows that need a read-only folder. It must be neither root nor the
// owner of the folder, or the folder would be writable after all.
const uid_t unprivilegedUser = 65534;

} // namespace

class LanguageTableTest : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

    // The path ends in a slash because the tests append file names to it directly.
    QString folder() const
    {
        return scratch.path() + QStringLiteral("/language/");
    }

private slots:
    // Qt Test calls this before each test function and each data row. It clears the language
    // folder but nothing else in scratch, which lives as long as the test object, so tests that
    // leave files beside the folder have to remove them themselves.
    void init()
    {
        QDir(folder()).removeRecursively();
        QVERIFY(QDir().mkpath(folder()));
    }

    void nameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << "English" << true;
        QTest::newRow("blanks and brackets") << "Dansk (mine)" << true;
        QTest::newRow("dots") << "my.v2" << true;
        QTest::newRow("letters beyond ASCII") << QString::fromUtf8("日本語") << true;
        QTest::newRow("255 bytes") << QString(255, QLatin1Char('a')) << true;
        // U+00E9 takes two bytes in UTF-8, so 127 of them make 254 bytes and pass, while the 128
        // further down make 256 and fail. The limit of 255 counts bytes, not characters.
        QTest::newRow("254 bytes in two-byte letters") << QString(127, QChar(0xe9)) << true;
        QTest::newRow("256 bytes") << QString(256, QLatin1Char('a')) << false;
        QTest::newRow("256 bytes in two-byte letters") << QString(128, QChar(0xe9)) << false;
        QTest::newRow("slash") << "../English" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        // The length is given because the conversion would otherwise stop at the NUL and test
        // plain English. It is 7 letters, the NUL and 4 more characters, 12 in all.
        QTest::newRow("NUL") << QString::fromUtf8("English\0../x", 12) << false;
        QTest::newRow("line end") << "English\n" << false;
        QTest::newRow("tab") << "Tab\there" << false;
        QTest::newRow("DEL") << "Del\x7f" << false;
        // The character is appended as a QChar because a lone byte 0x85 in a narrow literal is not
        // valid UTF-8 and would not arrive as U+0085.
        QTest::newRow("C1 control") << QString(QStringLiteral("Next")).append(QChar(0x85)) << false;
        // Read back from language.ini, a leading byte-order mark is gone and another language would load.
        QTest::newRow("byte-order mark first") << QString(QChar(0xfeff)).append(QStringLiteral("English")) << false;
        QTest::newRow("byte-order mark inside") << QStringLiteral("Eng").append(QChar(0xfeff)).append(QStringLiteral("lish")) << true;
    }

    // The two functions must agree: nameProblem() gives an empty text exactly when isUsableName()
    // accepts the name.
    void nameRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, usable);
        QCOMPARE(LanguageTable::isUsableName(name), usable);
        QCOMPARE(LanguageTable::nameProblem(name).isEmpty(), usable);
    }

    void languageNameOf_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("suffix") << "/somewhere/Dansk.json" << "Dansk";
        // Each ".json" is taken out, not just the one at the end: my.json.v2.json loses both and
        // leaves my.v2.
        QTest::newRow(".json in the middle too") << "/somewhere/my.json.v2.json" << "my.v2";
        // The suffix is matched by exact case, so this name keeps it. The listing test below
        // expects the same for deutsch.JSON.
        QTest::newRow("upper-case suffix stays") << "Mine.JSON" << "Mine.JSON";
        QTest::newRow("other suffix stays") << "Mine.txt" << "Mine.txt";
    }

    void languageNameOf()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(LanguageTable::languageNameOf(path), name);
    }

    void readLanguageName_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QByteArray("English") << true << "English";
        QTest::newRow("blank kept") << QByteArray(" English") << true << " English";
        QTest::newRow("backslash is read, the loader refuses it") << QByteArray("a\\b") << true << "a\\b";
        QTest::newRow("255 bytes") << QByteArray(255, 'a') << true << QString(255, QLatin1Char('a'));
        // Cutting at the NUL would turn this content into the valid name English. It has to be
        // refused as a whole.
        QTest::newRow("NUL refused, not cut off") << QByteArray("English\0../x", 12) << false << QString();
        // A line end is not trimmed away, so a language.ini saved by an editor that adds one names
        // no language.
        QTest::newRow("line end") << QByteArray("English\r\n") << false << QString();
        QTest::newRow("tab") << QByteArray("Eng\tlish") << false << QString();
        QTest::newRow("256 bytes") << QByteArray(256, 'a') << false << QString();
        // Content far beyond the 255 bytes a name may have gives no name, just as 256 bytes do.
        QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, 'a') << false << QString();
    }

    void readLanguageName()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, named);
        QFETCH(QString, name);
        const QString ini = folder() + QStringLiteral("language.ini");
        writeFile(ini, content);
        const std::optional<QString> read = LanguageTable::readLanguageName(ini);
        // QCOMPARE returns on a mismatch, so the optional is dereferenced below only when it holds
        // a name.
        QCOMPARE(read.has_value(), named);
        if (named)
            QCOMPARE(*read, name);
    }

    void missingLanguageIniNamesNothing()
    {
        QVERIFY(!LanguageTable::readLanguageName(folder() + QStringLiteral("language.ini")));
    }

    // The loader refuses what the name rule refuses, even when a file of that name exists.
    void loadLanguage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("plain") << "Dansk" << true;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("tab") << "Tab\there" << false;
    }

    void loadLanguage()
    {
        QFETCH(QString, name);
        QFETCH(bool, loaded);
        LanguageTable table(folder());
        // On Unix a backslash and a tab are ordinary characters in a file name, so the file exists
        // for these rows too, and a refusal can come only from the name.
        writeFile(table.languageFilePath(name), R"({"New":"Ny"})");
        QCOMPARE(table.loadLanguage(name), loaded);
        // After a refused load the table has no texts, and text() gives an empty string for New.
        QCOMPARE(table.text(QStringLiteral("New")), loaded ? QStringLiteral("Ny") : QString());
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("result");
        QTest::newRow("value") << "languageValue" << "New" << "New";
        // Numbers and booleans are turned into text, while null counts as a missing key.
        QTest::newRow("number as text") << "languageValue" << "Number" << "5";
        QTest::newRow("boolean as text") << "languageValue" << "Flag" << "true";
        QTest::newRow("null is missing") << "languageValue" << "Nothing" << "";
        QTest::newRow("missing") << "languageValue" << "Missing" << "";
        QTest::newRow("text of a missing key") << "text" << "Missing" << "";
        QTest::newRow("key for a missing key") << "languageValueOrKey" << "Missing" << "Missing";
        // The fallback to the key also applies when the key exists but its text is empty, not just
        // when it is missing.
        QTest::newRow("key for an empty text") << "languageValueOrKey" << "Empty" << "Empty";
        QTest::newRow("key for null") << "languageValueOrKey" << "Nothing" << "Nothing";
        // QJsonObject keeps its keys sorted, and the first key with the text wins: Both comes
        // before HeatingCooling, and in the next row ENTRANCE comes before Inlet.
        QTest::newRow("shared text, first key") << "languageKeyOrText" << "Heating and Cooling" << "Both";
        QTest::newRow("shared text, upper case first") << "languageKeyOrText" << "Inlet" << "ENTRANCE";
        QTest::newRow("no key, the text") << "languageKeyOrText" << "nowhere" << "nowhere";
        QTest::newRow("no key, empty") << "languageKey" << "nowhere" << "";
        QTest::newRow("case counts") << "languageKey" << "new" << "";
    }

    void lookups()
    {
        QFETCH(QString, lookup);
        QFETCH(QString, argument);
        QFETCH(QString, result);
        LanguageTable table(folder());
        table.setLanguageData(QJsonDocument::fromJson(texts));
        // Maps the name in a data row to the call it stands for. A row naming a lookup that is not
        // listed here would get an empty std::function, and calling that throws. The lambdas hold
        // table by reference, so they must not outlive it.
        const QMap<QString, std::function<QString(const QString&)>> lookups = {
            {QStringLiteral("text"), [&](const QString& a) { return table.text(a); }},
            {QStringLiteral("languageValue"), [&](const QString& a) { return table.languageValue(a); }},
            {QStringLiteral("languageValueOrKey"), [&](const QString& a) { return table.languageValueOrKey(a); }},
            {QStringLiteral("languageKeyOrText"), [&](const QString& a) { return table.languageKeyOrText(a); }},
            {QStringLiteral("languageKey"), [&](const QString& a) { return table.languageKey(a); }},
        };
        QCOMPARE(lookups.value(lookup)(argument), result);
    }

    void nonObjectGivesAnEmptyTable()
    {
        LanguageTable table(folder());
        table.setLanguageData(QJsonDocument::fromJson(texts));
        // The array must replace the texts set just before, not leave them in place. With no
        // entries left, languageValueOrKey() answers with the key.
        table.setLanguageData(QJsonDocument::fromJson("[1, 2]"));
        QVERIFY(table.languageData().isEmpty());
        QCOMPARE(table.languageValueOrKey(QStringLiteral("New")), QStringLiteral("New"));
    }

    void userLanguageBuffer()
    {
        LanguageTable table(folder());
        table.setLanguageData(QJsonDocument::fromJson(texts));
        // The buffer starts from the document of the current language. The two writes then cover
        // changing a key that exists and adding a new one.
        table.setUserLanguageData(table.languageDocument());
        table.setUserLanguageValue(QStringLiteral("New"), QStringLiteral("Neu"));
        table.setUserLanguageValue(QStringLiteral("Extra"), QStringLiteral("x"));
        QCOMPARE(table.userLanguageMap().value("New").toString(), QStringLiteral("Neu"));
        QCOMPARE(table.userLanguageMap().value("Extra").toString(), QStringLiteral("x"));
        // The buffer is a copy: the current language keeps its texts.
        QCOMPARE(table.text(QStringLiteral("New")), QStringLiteral("New"));
        table.clearUserLanguage();
        QVERIFY(table.userLanguageMap().isEmpty());
    }

    // A write to any of these paths would land in language.ini.
    void languageIniGuard_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<bool>("iniExists");
        QTest::addColumn<bool>("isIni");
        QTest::newRow("the file") << "language/language.ini" << true << true;
        // With no file on disk there is nothing to resolve for the path itself, yet the path must
        // still be recognised, since a write would create language.ini there.
        QTest::newRow("the file, not there yet") << "language/language.ini" << false << true;
        QTest::newRow("through a dot folder") << "language/./language.ini" << true << true;
        QTest::newRow("through a symlinked folder") << "linked/language.ini" << true << true;
        QTest::newRow("through a symlinked folder, not there yet") << "linked/language.ini" << false << true;
        QTest::newRow("a link to it in the folder") << "language/Link.json" << true << true;
        QTest::newRow("a link to it, not there yet") << "language/Link.json" << false << true;
        QTest::newRow("another file") << "language/Other.json" << true << false;
        // The file name alone does not decide. This one lies in the parent of the language folder
        // and is an ordinary file to the table.
        QTest::newRow("a language.ini elsewhere") << "language.ini" << true << false;
    }

    void languageIniGuard()
    {
        QFETCH(QString, relativePath);
        QFETCH(bool, iniExists);
        QFETCH(bool, isIni);
        LanguageTable table(folder());
        // init() has emptied the folder, so without this write there is no language.ini, and
        // Link.json below points to a file that does not exist.
        if (iniExists)
            writeFile(table.iniPath(), "English");
        writeFile(folder() + QStringLiteral("Other.json"), "{}");
        writeFile(scratch.path() + QStringLiteral("/language.ini"), "English");
        // The link lies outside the folder that init() clears, so it survives from the row before,
        // and QFile::link fails when the name is taken. Removing it deletes the link, not the
        // folder behind it.
        QFile::remove(scratch.path() + QStringLiteral("/linked"));
        QVERIFY(QFile::link(folder(), scratch.path() + QStringLiteral("/linked")));
        QVERIFY(QFile::link(table.iniPath(), folder() + QStringLiteral("Link.json")));
        QCOMPARE(table.isLanguageIni(scratch.path() + QLatin1Char('/') + relativePath), isIni);
    }

    void listsTheLanguageFiles()
    {
        LanguageTable table(folder());
        for (const char* file : {"Espanol.json", "deutsch.JSON", "notes.txt", "language.ini"})
            writeFile(folder() + QLatin1String(file), "{}");
        // A directory with a fitting name must not be listed as a language.
        QVERIFY(QDir().mkpath(folder() + QStringLiteral("folder.json")));
        // The order ignores case: deutsch comes before Espanol, although a capital E sorts before
        // a small d by character code. notes.txt and language.ini are left out.
        QCOMPARE(table.languageNames(), QStringList({"deutsch.JSON", "Espanol"}));
    }

    // A usable name reads back from language.ini as it was written.
    void namesReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "English";
        QTest::newRow("byte-order mark inside") << QStringLiteral("Eng").append(QChar(0xfeff)).append(QStringLiteral("lish"));
        QTest::newRow("letters beyond ASCII") << QString::fromUtf8("日本語");
    }

    void namesReadBackAsWritten()
    {
        QFETCH(QString, name);
        LanguageTable table(folder());
        QVERIFY(LanguageTable::isUsableName(name));
        QString error;
        QVERIFY2(table.writeLanguageName(name, &error), qPrintable(error));
        QCOMPARE(LanguageTable::readLanguageName(table.iniPath()), std::optional<QString>(name));
    }

    // ---- A program folder the user cannot write, under a folder of the user's own

    void userFolderOverTheProgramFolder()
    {
        const QString program = folder();
        const QString own = scratch.path() + QStringLiteral("/data/language/");
        // This folder is not cleared by init(). It is removed here and nothing in the test creates
        // it again, so the table has to do so for the first write to succeed.
        QDir(own).removeRecursively();
        writeFile(program + QStringLiteral("English.json"), R"({"New":"New"})");
        writeFile(program + QStringLiteral("Dansk.json"), R"({"New":"Ny"})");
        writeFile(program + QStringLiteral("language.ini"), "Dansk");
        // This one table is asked again after writer has changed the files, so its answers must
        // come from the disk at each call and not from what it saw when it was built.
        const LanguageTable table(own, program);
        QCOMPARE(table.folder(), own);
        QCOMPARE(table.programFolder(), program);
        QCOMPARE(table.iniPath(), own + QStringLiteral("language.ini"));
        // Before the user's first choice, the program's choice holds.
        QCOMPARE(table.readChosenName(table.iniPath()), std::optional<QString>(QStringLiteral("Dansk")));
        // The user has no English.json yet, so the path falls back to the program's file.
        QCOMPARE(table.languageFilePath(QStringLiteral("English")), program + QStringLiteral("English.json"));

        LanguageTable writer(own, program);
        QString error;
        QVERIFY2(writer.writeLanguageName(QStringLiteral("English"), &error), qPrintable(error));
        QCOMPARE(readFile(own + QStringLiteral("language.ini")), QByteArray("English"));
        QCOMPARE(table.readChosenName(table.iniPath()), std::optional<QString>(QStringLiteral("English")));
        // The picked file lies outside both folders. Its file name gives the language name, so the
        // import lands in the user's folder as English.json.
        const QString picked = scratch.path() + QStringLiteral("/English.json");
        writeFile(picked, R"({"New":"Mine"})");
        QString name;
        QVERIFY2(writer.importLanguageFile(picked, &name, &error), qPrintable(error));
        QCOMPARE(readFile(own + QStringLiteral("English.json")), QByteArray(R"({"New":"Mine"})"));
        // The user's language of a shipped name is read first, and listed once.
        QCOMPARE(table.languageFilePath(QStringLiteral("English")), own + QStringLiteral("English.json"));
        writeFile(own + QStringLiteral("apple.json"), "{}");
        // apple exists only in the user's folder, Dansk only in the program's, and English in
        // both, so the two lists are merged without a duplicate. Sorting ignores case here too,
        // which puts apple first.
        QCOMPARE(table.languageNames(), QStringList({"apple", "Dansk", "English"}));
        LanguageTable reader(own, program);
        QVERIFY(reader.loadLanguage(QStringLiteral("English")));
        QCOMPARE(reader.text(QStringLiteral("New")), QStringLiteral("Mine"));
        // The fallback works per file: Dansk still comes from the program's folder although the
        // user's folder exists and holds other languages.
        QVERIFY(reader.loadLanguage(QStringLiteral("Dansk")));
        QCOMPARE(reader.text(QStringLiteral("New")), QStringLiteral("Ny"));
        // Neither the import nor the chosen name may have touched the program's folder.
        QCOMPARE(readFile(program + QStringLiteral("English.json")), QByteArray(R"({"New":"New"})"));
        QCOMPARE(readFile(program + QStringLiteral("language.ini")), QByteArray("Dansk"));
        // Neither language.ini may be written over through a language file's name.
        QVERIFY(table.isLanguageIni(program + QStringLiteral("language.ini")));
        QVERIFY(table.isLanguageIni(own + QStringLiteral("language.ini")));
    }

    void programFolderOrTheUsers_data()
    {
        QTest::addColumn<bool>("programFolderExists");
        QTest::addColumn<bool>("asUser");
        QTest::addColumn<bool>("userFolderKnown");
        QTest::addColumn<bool>("ownFolder");
        QTest::newRow("writable") << true << false << true << false;
        QTest::newRow("read-only for the user") << true << true << true << true;
        // Without a folder of the user's there is nothing to switch to, so the program's folder
        // stays in use even though it cannot be written.
        QTest::newRow("read-only, but the user has no data folder") << true << true << false << false;
        // A missing program folder cannot be written either, but that does not lead to the user's
        // folder. The switch needs a program folder that exists.
        QTest::newRow("missing") << false << true << true << false;
    }

    void programFolderOrTheUsers()
    {
        QFETCH(bool, programFolderExists);
        QFETCH(bool, asUser);
        QFETCH(bool, userFolderKnown);
        QFETCH(bool, ownFolder);
        const QString program = programFolderExists ? folder() : scratch.path() + QStringLiteral("/missing/");
        const QString user = userFolderKnown ? scratch.path() + QStringLiteral("/data/language/") : QString();
        // Changing to another user id needs root. QSKIP leaves out the current row only, so the
        // writable row still runs for an ordinary user.
        if (asUser && geteuid() != 0)
            QSKIP("needs root to act as another user");
        // Every user may reach the folder; only its owner, root, may write it.
        const QFile::Permissions reachable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(scratch.path(), reachable) && QFile::setPermissions(folder(), reachable));
        if (asUser)
            QCOMPARE(seteuid(unprivilegedUser), 0);
        // The user id must be set back before any comparison of the result. QCOMPARE returns on a
        // mismatch, and the process would otherwise stay the other user for the remaining tests
        // and could no longer clear its folders.
        const LanguageTable table = LanguageTable::forProgram(program, user);
        if (asUser)
            QCOMPARE(seteuid(0), 0);
        QCOMPARE(table.folder(), ownFolder ? user : program);
        QCOMPARE(table.programFolder(), program);
    }

    void writesTheNameAlone()
    {
        LanguageTable table(folder());
        QString error;
        QVERIFY(table.writeLanguageName(QString::fromUtf8("Français"), &error));
        // The file holds the UTF-8 bytes of the name and no line end, which the reader would
        // refuse. The literal is split because the a after \xa7 is a hex digit and would be taken
        // into the escape.
        QCOMPARE(readFile(table.iniPath()), QByteArray("Fran\xc3\xa7" "ais"));
        QVERIFY(error.isEmpty());
    }
};

KESTREL_TEST_GUILESS_MAIN(LanguageTableTest)
#include "tst_languagetable.moc"
