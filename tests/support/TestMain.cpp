#include "TestMain.h"

#include <cstdlib>

namespace TestSupport {

namespace {

const QLatin1String unboundSlotWarning("No matching signal for");

QtMessageHandler forwardedHandler = nullptr;

void guardUnboundSlots(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool unboundSlot = message.contains(unboundSlotWarning);
    // Passed on as fatal, QTest records it as a failure of the running function and closes its log.
    if (forwardedHandler)
        forwardedHandler(unboundSlot ? QtFatalMsg : type, context, message);
    if (unboundSlot)
        abort();
}

} // namespace

void failOnUnboundSlots()
{
    const QtMessageHandler previous = qInstallMessageHandler(guardUnboundSlots);
    if (previous != guardUnboundSlots)
        forwardedHandler = previous;
}

int runTests(QObject* testObject, int argc, char** argv)
{
    // QTest installs its own message handler while it starts, and that one forwards to nobody: the guard
    // goes in front of it once it is there.
    QTest::qInit(testObject, argc, argv);
    failOnUnboundSlots();
    const int failures = QTest::qRun();
    QTest::qCleanup();
    return failures;
}

} // namespace TestSupport
