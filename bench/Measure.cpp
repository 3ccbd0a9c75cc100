/*
 * Times lists of actions and turns the results into a Markdown table. measure runs all actions
 * once per round and keeps one Series for each, the first as the subject and the rest as
 * baselines. figureTable later compares their medians and checks them against the target. settle
 * and settleShown let actions include the event handling that follows a change, such as layout and
 * painting.
 */
#include "Measure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

void settle()
{
    // Handling an event can post new ones, as a layout change leads to a repaint, so one pass
    // would leave work behind.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void settleShown(QWidget* window)
{
    // Bounded, so that a window that is never exposed cannot hang the run. The handle is null
    // until the native window exists.
    for (int pass = 0; pass < 100; ++pass) {
        if (window->windowHandle() && window->windowHandle()->isExposed())
            break;
        settle();
    }
    settle();
}

double Series::median() const
{
    if (times.isEmpty())
        return 0;
    // Sorts a copy, so that times stays in the order of the runs.
    QVector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const int middle = sorted.size() / 2;
    // 21 times give the eleventh value; the four times 1, 2, 4 and 9 give (2 + 4) / 2 = 3.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

bool Target::met(const Series& subject, const Series* baseline) const
{
    switch (kind) {
    case RatioAtMost:
        // A missing baseline or one with a median of 0 fails the target instead of dividing by it.
        // With a limit of 1.3, 120 ms against 100 ms passes at 1.2.
        return baseline && baseline->median() > 0 && subject.median() / baseline->median() <= limit;
    case MillisecondsBelow:
        // Strictly below: a median of exactly 10 misses a limit of 10.
        return subject.median() < limit;
    case None:
        break;
    }
    return true;
}

QString Target::text() const
{
    switch (kind) {
    case RatioAtMost:
        return QStringLiteral("<= %1x").arg(limit, 0, 'f', 1);
    case MillisecondsBelow:
        return QStringLiteral("< %1 ms").arg(limit);
    case None:
        break;
    }
    return QString();
}

namespace {

QString figureFilter;

// Kept out of line so that a profiler can collect the timed runs alone (callgrind --toggle-collect=*timedRun*).
Q_NEVER_INLINE double timedRun(const Action& action)
{
    QElapsedTimer timer;
    timer.start();
    action.run();
    // Nanoseconds to milliseconds: 2,500,000 become 2.5.
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

void setFigureFilter(const QString& text)
{
    figureFilter = text;
}

// The list must hold at least one action. A figure left out by the filter returns before any
// prepare or run, so its actions have no effect on the windows.
Figure measure(const QList<Action>& actions, int repetitions, Target target)
{
    Figure figure;
    figure.target = target;
    figure.subject.name = actions.first().name;
    if (!figure.subject.name.contains(figureFilter)) {
        figure.skipped = true;
        return figure;
    }
    QList<Series> series;
    for (const Action& action : actions)
        series.append(Series{action.name, {}});
    // Round -1 is the warm-up, run in full but not recorded: 21 repetitions of two actions make 44
    // runs and 21 times for each.
    for (int round = -1; round < repetitions; ++round) {
        for (int k = 0; k < actions.size(); ++k) {
            if (actions[k].prepare)
                actions[k].prepare();
            const double milliseconds = timedRun(actions[k]);
            if (round >= 0)
                series[k].times.append(milliseconds);
        }
    }
    // Taking the subject out leaves just the baselines in the list, in the order given.
    figure.subject = series.takeFirst();
    figure.baselines = series;
    return figure;
}

namespace {

QString number(double milliseconds)
{
    // Short times keep two decimals, as 4.27, and longer ones a single one, as 12.3.
    return QString::number(milliseconds, 'f', milliseconds < 10 ? 2 : 1);
}

QString ratio(const Series& subject, const Series& baseline)
{
    return baseline.median() > 0 ? QString::number(subject.median() / baseline.median(), 'f', 2) + QLatin1Char('x')
                                 : QString();
}

QString row(const QStringList& cells)
{
    return QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
}

} // namespace

QString figureTable(const QList<Figure>& figures)
{
    QString table = row({QStringLiteral("Figure"), QStringLiteral("median ms"), QStringLiteral("Baseline"),
                         QStringLiteral("median ms"), QStringLiteral("ratio"), QStringLiteral("target"),
                         QStringLiteral("met")});
    table += QStringLiteral("|---|---:|---|---:|---:|---|---|\n");
    int targets = 0;
    int met = 0;
    for (const Figure& figure : figures) {
        if (figure.skipped)
            continue;
        // Only the first baseline shares the subject's row and counts for the target.
        const Series* baseline = figure.baselines.isEmpty() ? nullptr : &figure.baselines.first();
        QString name = figure.breakdown ? QStringLiteral("&nbsp;&nbsp;part: ") + figure.subject.name : figure.subject.name;
        if (!figure.note.isEmpty())
            name += QStringLiteral(" (") + figure.note + QLatin1Char(')');
        QString verdict;
        // A figure without a target leaves the verdict empty and stays out of both totals.
        if (figure.target.kind != Target::None) {
            ++targets;
            const bool ok = figure.target.met(figure.subject, baseline);
            met += ok;
            verdict = ok ? QStringLiteral("yes") : QStringLiteral("**no**");
        }
        table += row({name, number(figure.subject.median()), baseline ? baseline->name : QString(),
                      baseline ? number(baseline->median()) : QString(),
                      baseline ? ratio(figure.subject, *baseline) : QString(), figure.target.text(), verdict});
        // Further baselines get rows of their own with the subject's cells empty; their ratio is
        // still the subject's median over theirs.
        for (int k = 1; k < figure.baselines.size(); ++k) {
            const Series& other = figure.baselines[k];
            table += row({QString(), QString(), other.name, number(other.median()), ratio(figure.subject, other),
                          QString(), QString()});
        }
    }
    table += QStringLiteral("\nTargets met: %1 of %2\n").arg(met).arg(targets);
    return table;
}
