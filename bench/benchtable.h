#pragma once

#include <QElapsedTimer>
#include <QString>

#include <optional>
#include <vector>

// Durations of repeated runs of one measurement, in nanoseconds.
class Samples
{
public:
    void add(qint64 nanoseconds) { m_values.push_back(nanoseconds); }
    // Times one run of the step and keeps it.
    template <typename Step>
    void time(Step step)
    {
        QElapsedTimer timer;
        timer.start();
        step();
        add(timer.nsecsElapsed());
    }

    std::size_t count() const { return m_values.size(); }
    const std::vector<qint64> &values() const { return m_values; }
    double median() const;  // nanoseconds
    double p99() const;     // nanoseconds; the nearest rank, so a run of its own when there are 100 or more

private:
    std::vector<qint64> m_values;
};

// The runs of one measurement: at least a minimum number, and more while
// those so far took less than a time budget, so that short measurements
// (small days) get more runs and steadier medians.
class RunCounter
{
public:
    RunCounter(int minimum, qint64 budgetMilliseconds) : m_minimum(minimum), m_budget(budgetMilliseconds)
    {
        m_timer.start();
    }
    // Whether to run again; counts the run it allows.
    bool more() { return m_done++ < m_minimum || m_timer.elapsed() < m_budget; }
    int index() const { return m_done - 1; }  // of the run allowed last, from 0

private:
    int m_minimum;
    qint64 m_budget;
    int m_done = 0;
    QElapsedTimer m_timer;
};

// One row of the figures table: a measurement and, where it has one, what it
// is compared with; the ratio is the measurement's median over the baseline's.
struct BenchRow
{
    QString measurement;
    QString bills;  // the day's bills, or empty
    QString runs;
    QString median;
    QString p99;       // empty unless asked
    QString baseline;  // what it is compared with, and its median
    std::optional<double> ratio;
    QString target;  // e.g. "<= 1.3x"; empty when it has none
    std::optional<bool> met;
};

// Durations as a person reads them: "182 µs", "41.3 ms", "2.95 s".
QString formatDuration(double nanoseconds);
QString formatCount(qint64 count);  // "32,766"

// A measurement beside its baseline, with the ratio of their medians (or
// one given, of paired rounds) and, when target > 0, whether it is at most
// that.
BenchRow ratioRow(const QString &what, const QString &bills, const Samples &measured, const QString &baselineName,
                  const Samples &baseline, double target, std::optional<double> pairedRatio = std::nullopt);

// The rows as one Markdown table, ready for the documentation.
QString markdownTable(const std::vector<BenchRow> &rows);
