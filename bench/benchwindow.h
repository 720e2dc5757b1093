#pragma once

#include "entry/entryform.h"
#include "failurecatcher.h"

#include <QDate>
#include <QEvent>
#include <QLatin1String>
#include <QObject>

#include <memory>
#include <stdexcept>
#include <string>

// The real entry window on the data source "wisnara", loaded, shown and
// exposed, with its controls found by their object names. A failure message
// the window shows is answered and, at the next check(), ends the
// benchmark with std::runtime_error rather than being timed as success.
class BenchWindow
{
public:
    BenchWindow();

    template <typename Widget>
    Widget *find(const char *name) const
    {
        auto *widget = window->findChild<Widget *>(QLatin1String(name));
        if (!widget)
            throw std::runtime_error(std::string("the entry window has no ") + name);
        return widget;
    }

    // Clicks a button and waits for what it asked of the database.
    void click(const char *button) const;
    // Runs the window's events until the answers asked of its database
    // workers (its own, and the report's once it is open) have come and been
    // shown.
    void waitForAnswers() const;
    void check();  // throws when a failure message was shown

    FailureCatcher failures;
    std::unique_ptr<EntryForm> window = std::make_unique<EntryForm>();
};

// Saves through the window: the fields typed, "Simpan" clicked, the day
// listed again; the bill's number from "97" and fourteen digits up.
class WindowSaves
{
public:
    explicit WindowSaves(BenchWindow &entry) : m_entry(entry) {}
    void save(QDate day);
    qint64 saved() const { return m_saved; }

private:
    BenchWindow &m_entry;
    qint64 m_saved = 0;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};
