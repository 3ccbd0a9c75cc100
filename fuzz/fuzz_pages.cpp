// Opens each input as a settings document in one shown main window, looks at every page in both units,
// saves it and checks what the file holds afterwards:
// - a file whose content is no JSON object is never written;
// - no "", -1 or "STEP-1" appears at a key path that did not hold it (a value made from an empty box);
// - looking at every page again and saving once more gives the same bytes.
#include "model/AppFiles.h"
#include "Dictionary.h"
#include "JsonKeys.h"
#include "LeafMutator.h"
#include "MadeUpValues.h"
#include "app/MainDialog.h"
#include "pagekit/MessageBox.h"
#include "PageTour.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

const QString embeddedEnglish = QStringLiteral(":/language/English.json");
// One mutation in this many works on the bytes, so that broken and non-object texts keep coming.
const unsigned byteMutationShare = 16;
const int exposeAttempts = 100;

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
}

[[noreturn]] void fail(const char* check, const QString& detail)
{
    std::fprintf(stderr, "fuzz_pages: %s: %s\n", check, qPrintable(detail));
    std::fflush(stderr);
    __builtin_trap();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("read", path);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        fail("write", path);
}

// English in the language folder the program reads beside its binary, as installed. Parallel jobs share
// the folder: each file is replaced whole, never seen half written.
bool installEnglish()
{
    const QString folder = AppFiles::languageFolder();
    const bool installed = QDir().mkpath(folder)
        && AppFiles::writeAtomically(folder + QStringLiteral("English.json"), readFile(embeddedEnglish))
        && AppFiles::writeAtomically(folder + QStringLiteral("language.ini"), "English");
    if (!installed)
        fail("language folder", folder);
    return true;
}

QApplication* makeApplication()
{
    // Offscreen whatever the environment says: a fuzz run opens no window on a desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessage);
    static int argc = 1;
    static char name[] = "fuzz_pages";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}

std::unique_ptr<MainDialog> shownWindow()
{
    auto window = std::make_unique<MainDialog>();
    window->show();
    for (int attempt = 0; attempt < exposeAttempts && !window->windowHandle()->isExposed(); ++attempt)
        QCoreApplication::processEvents();
    return window;
}

// Made once: the window and what it needs live for the whole run.
struct Session
{
    explicit Session(const QStringList& words)
        : mutator(words)
    {
    }

    std::unique_ptr<QApplication> application{makeApplication()};
    // Before the window, which loads the language as it is made.
    bool englishInstalled = installEnglish();
    QTemporaryDir scratch;
    std::unique_ptr<MainDialog> window{shownWindow()};
    PageTour tour{*window};
    LeafMutator mutator;
};

Session* session = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // No box may wait for an answer, from the window's start on; the texts are cleared for every input.
    MessageBox::setDefaultAnswer(QMessageBox::Ok);
    session = new Session(Dictionary::words(*argc, *argv));
    if (!session->scratch.isValid())
        fail("scratch folder", session->scratch.errorString());
    // The scratch folder goes with the process; the window is left to the system.
    std::atexit([] { QDir(session->scratch.path()).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    // Such a text leaks in Qt's parser (see JsonKeys) and shows the pages nothing new: not kept.
    if (JsonKeys::hasDuplicateKeys(input))
        return -1;
    PageTour& tour = session->tour;
    const QString path = session->scratch.filePath(QStringLiteral("document.json"));
    writeFile(path, input);
    MessageBox::clearShownTexts();
    if (!tour.open(path))
        fail("Open", QStringLiteral("a readable file did not open"));
    tour.showEveryPageInBothUnits();
    tour.markStepsComplete();
    tour.save();
    const QByteArray saved = readFile(path);

    const QJsonDocument document = QJsonDocument::fromJson(input);
    if (!document.isObject()) {
        if (saved != input)
            fail("Save", QStringLiteral("a file whose content is no JSON object was overwritten"));
    } else {
        if (saved != tour.window().jsonDocument().toJson(QJsonDocument::Compact))
            fail("Save", QStringLiteral("the document was not written"));
        const QString madeUp = MadeUpValues::firstNewOne(document.object(), QJsonDocument::fromJson(saved).object());
        if (!madeUp.isEmpty())
            fail("a value made from an empty box", madeUp);
        tour.showEveryPage();
        tour.markStepsComplete();
        tour.save();
        if (readFile(path) != saved)
            fail("second Save", QStringLiteral("looking at the pages again changed the saved bytes"));
    }
    tour.settle();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    if (random() % byteMutationShare != 0 && !JsonKeys::hasDuplicateKeys(input)) {
        const QJsonDocument document = QJsonDocument::fromJson(input);
        if (document.isObject()) {
            const QByteArray mutated =
                QJsonDocument(session->mutator.mutate(document.object(), random)).toJson(QJsonDocument::Compact);
            if (size_t(mutated.size()) <= maxSize) {
                std::memcpy(data, mutated.constData(), size_t(mutated.size()));
                return size_t(mutated.size());
            }
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
