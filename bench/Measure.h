#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include <functional>

class QWidget;

// Delivers every pending event, so that layouts, style polish and painting are done when it returns.
void settle();
// Settles until the window is exposed (its first paint), then once more.
void settleShown(QWidget* window);

// One measured action: its wall-clock time in milliseconds at every repetition.
struct Series
{
    QString name;
    QVector<double> times;
    double median() const;
};

// What a figure must meet: a ratio to its first baseline, or a time.
struct Target
{
    enum Kind { None, RatioAtMost, MillisecondsBelow };
    Kind kind = None;
    double limit = 0;
    bool met(const Series& subject, const Series* baseline) const;
    QString text() const;
};

// A figure: the subject, the baselines measured beside it in the same run, and the target.
struct Figure
{
    Series subject;
    QList<Series> baselines;
    Target target;
    QString note;
    bool breakdown = false; // a part of the figure above, shown to find costs; it has no baseline
    bool skipped = false;   // left out by the filter
    bool incomplete = false; // could not set up the state it names; the note says what it timed instead
};

// One action to time; prepare runs untimed before it at every repetition.
struct Action
{
    QString name;
    std::function<void()> run;
    std::function<void()> prepare;
};

// Only figures whose subject name contains this text are measured (all when it is empty); for profiling.
void setFigureFilter(const QString& text);

// Times the actions in turn at every repetition (after one warm-up round), so that the subject and its
// baselines see the same machine load. The first action is the subject.
Figure measure(const QList<Action>& actions, int repetitions, Target target = Target());

// The figures as a Markdown table, and a line with how many targets were met.
QString figureTable(const QList<Figure>& figures);
