// "Riwayat" on a machine whose language is English (LANG=en_US.UTF-8): the
// window, the entry window's way to it and the lines speak English, with
// dates and amounts in en_US's form, and no Indonesian word of the program's
// own is left among them.
#include "entrywindow.h"
#include "historyview.h"
#include "speakingmain.h"

#include "db/desk.h"
#include "history/historywindow.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// The date is repeated as text in the statement below and in the expected heading and details, so
// they have to change together with it.
const QDate Day(2032, 4, 8);

void forgetTrailOfTheTestsDay()
{
    // Both columns are asked because a line may carry the day on one side alone: an added bill has
    // no values before, a deleted one none after.
    administer(QStringLiteral(
        "delete from riwayat where tanggalcekout_lama = '2032-04-08' or tanggalcekout_baru = '2032-04-08'"));
}
}  // namespace

// One bill is taken through adding, correcting, deleting and restoring, so that each kind of line
// is there when the texts are read.
class TestHistoryEnglish : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowSpeaksEnglish();

private:
    std::unique_ptr<EntryWindow> m_entry;
};

void TestHistoryEnglish::init()
{
    // Done before the window exists as well as in cleanup(): the test compares the complete list
    // of lines, and one left by an interrupted run would break it.
    forgetTrailOfTheTestsDay();
    m_entry = std::make_unique<EntryWindow>();
    attachHistory(*m_entry->window);
}

void TestHistoryEnglish::cleanup()
{
    // Takes whatever messages came up after the test's own check, so a failure reported late still
    // counts against the test.
    QCOMPARE(m_entry->failures.take(), QStringList());
    // The bills go before the trail is cleared, so that lines their removal may add are cleared
    // too.
    m_entry->removeBills(Day);
    m_entry.reset();
    forgetTrailOfTheTestsDay();
}

void TestHistoryEnglish::windowSpeaksEnglish()
{
    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->click("TampilCommand");
    m_entry->fill(QStringLiteral("E1"), QStringLiteral("Eka"), QStringLiteral("101"), QStringLiteral("1"), Day);
    m_entry->click("SimpanCommand");
    // The bill is the day's only one, hence row 0. It is picked again before the deletion, after
    // the correction has been saved.
    m_entry->clickRow(0);
    m_entry->type("LamaInapText", QStringLiteral("2"));
    m_entry->click("KoreksiCommand");
    m_entry->clickRow(0);
    m_entry->click("HapusCommand");

    QTreeView *list = m_entry->list();
    QCOMPARE(list->actions().size(), 1);
    QCOMPARE(list->actions().first()->text(), QStringLiteral("History"));
    QCOMPARE(list->toolTip(), QStringLiteral("History of the listed day: Ctrl+H or right-click"));
    QTest::keyClick(m_entry->window.get(), Qt::Key_H, Qt::ControlModifier);
    HistoryWindow *history = shownHistory();
    QVERIFY(history && history->isVisible());

    QTreeWidget *view = historyView(history);
    // The restore button depends on the selected line. If no line read "Deleted", nothing would be
    // selected here and the check that the button is enabled would fail.
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        if (view->topLevelItem(row)->text(HistoryWindow::ActionColumn) == QLatin1String("Deleted"))
            view->setCurrentItem(view->topLevelItem(row));
    }
    auto *restore = history->findChild<QPushButton *>(QStringLiteral("KembalikanCommand"));
    QVERIFY(restore->isEnabled());
    QTest::mouseClick(restore, Qt::LeftButton);
    QCOMPARE(m_entry->failures.take(), QStringList());

    QCOMPARE(history->windowTitle(), QStringLiteral("History"));
    QCOMPARE(history->findChild<QLabel *>(QStringLiteral("RiwayatLabel"))->text(),
             QStringLiteral("Changes of the bills checking out on Thursday, April 8, 2032, newest first"));
    QCOMPARE(restore->text(), QStringLiteral("Restore"));
    QCOMPARE(restore->toolTip(),
             QStringLiteral("Save the deleted bill again, with its values from before the deletion"));
    QStringList headers;
    for (int column = 0; column < view->columnCount(); ++column)
        headers << view->headerItem()->text(column);
    QCOMPARE(headers, (QStringList{QStringLiteral("Time"), QStringLiteral("Account"), QStringLiteral("Desk"),
                                   QStringLiteral("Action"), QStringLiteral("Bill (before → after)")}));
    // The room costs $250,000.00 a night, so the correction from 1 to 2 nights gives $500,000.00.
    // The deletion and the return both show the corrected values.
    const QString bill = QStringLiteral("Eka · Room 101 · Nights 2 · Amount $500,000.00 · ID Card No. E1");
    QCOMPARE(historyLines(history),
             (QStringList{QStringLiteral("Restored · ") + bill, QStringLiteral("Deleted · ") + bill,
                          QStringLiteral("Corrected · Eka · Room 101 · Nights 1 → 2 · Amount $250,000.00 → "
                                         "$500,000.00 · ID Card No. E1"),
                          QStringLiteral("Added · Eka · Room 101 · Nights 1 · Amount $250,000.00 · ID Card No. E1")}));
    // The time is the moment of the test run, so its form is checked and not its value: a
    // four-digit year, then a twelve-hour clock, as in "2032 2:05:09 PM".
    const QRegularExpression time(QStringLiteral("\\b\\d{4} \\d{1,2}:\\d\\d:\\d\\d [AP]M$"));
    const QString shownTime = view->topLevelItem(0)->text(HistoryWindow::TimeColumn);
    QVERIFY2(time.match(shownTime).hasMatch(), qPrintable(shownTime));

    // The details of the line read "Check-out Date" and April 8 in English.
    view->setCurrentItem(view->topLevelItem(0));
    const QTreeWidget *details = historyDetails(history);
    // The details hold one row per field in the order of BillField, which is why the enumerator
    // serves as the row number.
    QCOMPARE(details->topLevelItem(int(BillField::Tanggalcekout))->text(HistoryWindow::DetailFieldColumn),
             QStringLiteral("Check-out Date"));
    QCOMPARE(details->topLevelItem(int(BillField::Tanggalcekout))->text(HistoryWindow::DetailAfterColumn),
             QStringLiteral("8 April 2032"));

    const QRegularExpression indonesian(
        QStringLiteral("\\b(Riwayat|Kembalikan|Tambah|Koreksi|Hapus|Waktu|Akun|Meja|Tindakan|Perubahan|Tagihan|Kamar|"
                       "Lama Inap|Nama Tamu|KTP|Sebelum|Sesudah|Isian|Rp)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList texts = historyTexts(history);
    texts << list->toolTip() << list->actions().first()->text();
    // filter() returns the offending texts themselves, so a failure shows which ones still hold an
    // Indonesian word.
    QCOMPARE(texts.filter(indonesian), QStringList());
}

int main(int argc, char *argv[])
{
    // The language is fixed here and not taken from the environment, so the expected texts hold
    // whatever LANG the test is started with.
    return runSpeaking<TestHistoryEnglish>("en_US.UTF-8", argc, argv);
}

#include "tst_historyenglish.moc"
