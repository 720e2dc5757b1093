#pragma once

#include "entrywindow.h"

#include <QList>

#include <memory>

// The whole entry window for each test function of a suite: made afresh by
// init() with the suite's days emptied of bills and the list's picker on the
// first of them; cleanup() checks that no failure message came unasked (when
// the suite expects none), empties the days again and closes the window.
// Used as the window itself: fixture->click("SimpanCommand").
class EntryWindowFixture
{
public:
    enum class Failures { NoneExpected, TheTestsOwn };

    // attach as EntryWindow takes it: what lives above the entry window.
    explicit EntryWindowFixture(QList<QDate> days, Failures failures = Failures::NoneExpected,
                                void (*attach)(EntryForm &) = nullptr)
        : m_days(std::move(days))
        , m_failures(failures)
        , m_attach(attach)
    {}

    void init()
    {
        m_window = std::make_unique<EntryWindow>(m_attach);
        removeBills();
        m_window->picker("ListViewDTPicker")->setDate(m_days.first());
    }

    void cleanup()
    {
        const QStringList unasked = m_failures == Failures::NoneExpected ? m_window->failures.take() : QStringList();
        removeBills();
        m_window.reset();
        QCOMPARE(unasked, QStringList());
    }

    EntryWindow *operator->() const { return m_window.get(); }
    EntryWindow &operator*() const { return *m_window; }

private:
    void removeBills()
    {
        for (const QDate day : m_days)
            m_window->removeBills(day);
    }

    QList<QDate> m_days;
    Failures m_failures;
    void (*m_attach)(EntryForm &);
    std::unique_ptr<EntryWindow> m_window;
};
