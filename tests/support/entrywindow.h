#pragma once

#include "databaseworkers.h"
#include "db/connection.h"
#include "dbworker/databaseworker.h"
#include "entry/entryform.h"
#include "failurecatcher.h"
#include "failurenumber.h"
#include "projectscripts.h"
#include "renderedtext.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <memory>

// The real entry window on the test database, loaded and shown, with its
// controls found by their names, and a connection of the test's own to look
// at the tables behind it. Failure messages the window shows are answered
// and kept in failures, so an unexpected one fails the test instead of
// waiting for a clerk.
class EntryWindow
{
public:
    // attach, when given, connects what lives above the entry window to it
    // before it loads, as the program's start-up does: attachReport for a
    // suite that opens the daily report ("Laporan"). A suite of the entry
    // window alone gives none, and links no room above src/entry.
    explicit EntryWindow(void (*attach)(EntryForm &) = nullptr)
    {
        if (attach)
            attach(*window);
        window->load();
        window->show();
        waitForAnswers();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        database.open(WisnaraConnectionString);
    }

    template <typename Widget>
    Widget *find(const char *name) const
    {
        auto *widget = window->findChild<Widget *>(QLatin1String(name));
        if (!widget)
            qFatal("the entry window has no %s", name);
        return widget;
    }

    QLineEdit *text(const char *name) const { return find<QLineEdit>(name); }
    // A label's text as a person reads it (see renderedText).
    QString caption(const char *name) const
    {
        const auto *label = find<QLabel>(name);
        return renderedText(label->text(), label->textFormat());
    }
    QDateEdit *picker(const char *name) const { return find<QDateEdit>(name); }
    // The day list, read through its model as anything outside the window would.
    QTreeView *list() const { return find<QTreeView>("ListView"); }
    int rowCount() const { return list()->model()->rowCount(); }
    QString cell(int row, int column) const
    {
        const QAbstractItemModel *model = list()->model();
        return model->data(model->index(row, column)).toString();
    }
    // The window's database worker, whose answers the window waits for.
    DatabaseWorker *worker() const { return find<DatabaseWorker>("FormWorker"); }
    // Lets the window's events run until every answer asked of the database,
    // by the window or a window opened from it ("Riwayat", "Bulanan"), has
    // come and been shown (failing the test after 30 s).
    void waitForAnswers() const
    {
        QVERIFY2(waitForDatabaseWorkers(), "an answer of the database did not come within 30 s");
    }

    // Clicks a button without waiting for what it asked of the database.
    void press(const char *button) const
    {
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
        QApplication::setActiveWindow(window.get());
    }
    // Clicks a button and waits for its answers; the window is active again
    // afterwards, as a window manager makes it once a question the click
    // asked is answered (the offscreen platform leaves no window active).
    void click(const char *button) const
    {
        press(button);
        waitForAnswers();
        QApplication::setActiveWindow(window.get());
    }

    // Types into a text box as the clerk would, after emptying it, and
    // waits for the answers the keys asked for (the room look-up).
    void type(const char *name, const QString &text) const
    {
        typeWithoutWaiting(name, text);
        waitForAnswers();
    }
    void typeWithoutWaiting(const char *name, const QString &text) const
    {
        QLineEdit *field = this->text(name);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        // QTest knows keys for ASCII only; other characters arrive as the
        // text of a key event, as an input method gives them.
        for (const char32_t codePoint : text.toUcs4()) {
            if (codePoint < 0x80) {
                QTest::keyClick(field, char(codePoint));
            } else {
                const QString typed = QString::fromUcs4(&codePoint, 1);
                QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, typed, Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, typed, Qt::NoModifier);
            }
        }
    }

    // Types a bill into the entry fields and picks its check-out day.
    void fill(const QString &ktp, const QString &name, const QString &room, const QString &nights, QDate day) const
    {
        type("KtpText", ktp);
        type("NamaTamuText", name);
        type("KodeKamarText", room);
        type("LamaInapText", nights);
        picker("CheckOutDTPicker")->setDate(day);
    }

    void clickRow(int row) const
    {
        QTreeView *view = list();
        const QModelIndex item = view->model()->index(row, 0);
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        waitForAnswers();
    }

    // The list's rows, each its seven cells joined by '|'.
    QStringList rows() const
    {
        QStringList result;
        const QAbstractItemModel *model = list()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->data(model->index(row, column)).toString();
            result << cells.join(u'|');
        }
        return result;
    }

    // The bills stored for a day, each "noktp|namatamu|idkamar|lamainap", in key order.
    QStringList storedBills(QDate day)
    {
        ResultSet rows = database.query(
            QStringLiteral(
                "select noktp, namatamu, idkamar, lamainap from bill where tanggalcekout = ? order by noktp"),
            {day.toString(Qt::ISODate)});
        QStringList result;
        while (rows.next()) {
            QStringList fields;
            for (const char16_t *column : {u"noktp", u"namatamu", u"idkamar", u"lamainap"})
                fields << rows.value(QStringView(column)).text.value_or(QStringLiteral("<null>"));
            result << fields.join(u'|');
        }
        return result;
    }

    void addBill(const QString &ktp, QDate day, const QString &name, const QString &room, const QString &nights)
    {
        database.execute(QStringLiteral("insert into bill values (?, ?, ?, ?, ?)"),
                         {ktp, day.toString(Qt::ISODate), name, room, nights});
    }

    void removeBills(QDate day)
    {
        database.execute(QStringLiteral("delete from bill where tanggalcekout = ?"), {day.toString(Qt::ISODate)});
    }

    FailureCatcher failures;
    std::unique_ptr<EntryForm> window = std::make_unique<EntryForm>();
    Connection database;
};
