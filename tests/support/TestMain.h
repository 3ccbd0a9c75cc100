#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace TestSupport {

// Ends the run when Qt reports a slot whose name matches no signal: the program would never call it
// and go on without a word. Stays in place until the run ends; calling it again changes nothing.
void failOnUnboundSlots();

// QTest::qExec with that guard in place from before the first test function.
int runTests(QObject* testObject, int argc, char** argv);

} // namespace TestSupport

// QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN, each with the guard above.
#define KESTREL_TEST_MAIN_WITH_APPLICATION(Application, TestObject)                                                    \
    int main(int argc, char* argv[])                                                                                  \
    {                                                                                                                 \
        QTest::Internal::callInitMain<TestObject>();                                                                  \
        Application app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                      \
        TestObject testObject;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                    \
        return TestSupport::runTests(&testObject, argc, argv);                                                        \
    }

#define KESTREL_TEST_MAIN(TestObject) KESTREL_TEST_MAIN_WITH_APPLICATION(QApplication, TestObject)
#define KESTREL_TEST_GUILESS_MAIN(TestObject) KESTREL_TEST_MAIN_WITH_APPLICATION(QCoreApplication, TestObject)

#define KESTREL_TEST_APPLESS_MAIN(TestObject)                                                                          \
    int main(int argc, char* argv[])                                                                                  \
    {                                                                                                                 \
        TestObject testObject;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                    \
        return TestSupport::runTests(&testObject, argc, argv);                                                        \
    }
