/*
 * Checks that the guard ends a run on an unbound slot and lets other warnings pass. The parent
 * starts this same binary for one test function with a marker variable set; the child takes the
 * inChild branch and returns, and the parent judges its exit and output. The name given to
 * runChild must therefore be that of the calling test.
 */
#include "TestMain.h"

#include <QProcess>

// Each case runs itself again in a child process, which does what the case names there: the guard ends
// a run, so only a child can show it.
namespace {

const char childVariable[] = "KESTREL_GUARD_CHILD";

bool inChild()
{
    // Only the presence of the variable counts, not its value.
    return qEnvironmentVariableIsSet(childVariable);
}

struct ChildRun
{
    bool passed;
    QString output;
};

ChildRun runChild(const char* testFunction)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without the marker the child would take the parent's branch and start a child of its own,
    // and so on.
    environment.insert(QLatin1String(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(testFunction)});
    if (!child.waitForFinished(60000))
        child.kill();
    // An abort can appear as a crash or as a nonzero exit code, depending on the platform, so both
    // are checked.
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return {passed, QString::fromLocal8Bit(child.readAll())};
}

// A form class whose slot name matches no child and no signal.
class FormWithUnboundSlot : public QObject
{
    Q_OBJECT

public slots:
    // connectSlotsByName reads this as signal clicked of a child named missingButton; the form has
    // no children, so Qt warns.
    void on_missingButton_clicked() {}
};

} // namespace

class UnboundSlotGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void unboundSlotFailsTheRun()
    {
        if (inChild()) {
            FormWithUnboundSlot form;
            QMetaObject::connectSlotsByName(&form);
            // Reached only if the guard let the warning through; the child then passes and the
            // parent's first check fails.
            return;
        }
        const ChildRun run = runChild("unboundSlotFailsTheRun");
        QVERIFY2(!run.passed, qPrintable(run.output));
        QVERIFY2(run.output.contains(QLatin1String("No matching signal for on_missingButton_clicked()")), qPrintable(run.output));
        // Shows that QTest logged the failure against this function before the process ended.
        QVERIFY2(run.output.contains(QLatin1String("FAIL!  : UnboundSlotGuardTest::unboundSlotFailsTheRun()")),
                 qPrintable(run.output));
    }

    void otherWarningsPass()
    {
        if (inChild()) {
            qWarning("a warning of another kind");
            return;
        }
        const ChildRun run = runChild("otherWarningsPass");
        QVERIFY2(run.passed, qPrintable(run.output));
        QVERIFY2(run.output.contains(QLatin1String("a warning of another kind")), qPrintable(run.output));
    }
};

KESTREL_TEST_GUILESS_MAIN(UnboundSlotGuardTest)
#include "tst_unboundslotguard.moc"
