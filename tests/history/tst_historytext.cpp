// "Riwayat"'s text at the size the clerk chooses with Ctrl+plus, Ctrl+minus
// and Ctrl+0, kept for the next window. The window is shown on the offscreen
// platform and reads nothing: no database is involved.
#include "history/historywindow.h"

#include <QKeyCombination>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

class TestHistoryText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void keysScaleTheListsAndTheirLines_data();
    void keysScaleTheListsAndTheirLines();
    void sizeIsKeptForTheNextWindow();

private:
    void openWindow();
    void press(const QList<QKeyCombination> &keys);
    // Finds the widget by its object name and uses it unchecked, so a renamed widget crashes the
    // test here.
    qreal pointSize(const char *name) const
    {
        return m_window->findChild<QWidget *>(QLatin1String(name))->font().pointSizeF();
    }

    // Declared before the window, so it is destroyed after it and the folder exists as long as the
    // window does.
    QTemporaryDir m_settingsFolder;  // this desk's settings, for the test's run only
    std::unique_ptr<HistoryWindow> m_window;
    qreal m_basePointSize = 0;
};

void TestHistoryText::initTestCase()
{
    QVERIFY(m_settingsFolder.isValid());
    // Must come before the first QSettings object is made, since a path set later does not reach
    // objects that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
}

void TestHistoryText::init()
{
    // A size kept by the previous row would otherwise scale the new window, and m_basePointSize
    // would not be the unscaled size.
    QSettings().clear();
    openWindow();
    m_basePointSize = m_window->font().pointSizeF();
    QVERIFY(m_basePointSize > 0);
}

// The new window is constructed before the assignment destroys the old one, so a size stored only
// on destruction would come too late for its constructor. The window must be active for its
// shortcuts to work.
void TestHistoryText::openWindow()
{
    m_window = std::make_unique<HistoryWindow>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestHistoryText::press(const QList<QKeyCombination> &keys)
{
    for (const QKeyCombination key : keys)
        QTest::keyClick(m_window.get(), key.key(), key.keyboardModifiers());
}

// The factors are steps of the base size, not multiplied together: one step up is 1.25 and two are
// 1.5, where 1.25 twice over would give 1.5625.
void TestHistoryText::keysScaleTheListsAndTheirLines_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<qreal>("factor");

    const QKeyCombination plus(Qt::ControlModifier, Qt::Key_Plus);
    QTest::newRow("Ctrl+plus") << QList{plus} << 1.25;
    QTest::newRow("Ctrl+= as typed without Shift")
        << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_Equal)} << 1.25;
    QTest::newRow("the keypad's plus") << QList{QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)}
                                       << 1.25;
    QTest::newRow("Ctrl+minus") << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_Minus)} << 0.9;
    QTest::newRow("Ctrl+0 after two steps up")
        << QList{plus, plus, QKeyCombination(Qt::ControlModifier, Qt::Key_0)} << 1.0;
}

// The list, the details and the details' own lines (bold where a field
// changed) all follow.
void TestHistoryText::keysScaleTheListsAndTheirLines()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(qreal, factor);

    press(keys);

    const qreal expected = m_basePointSize * factor;
    QCOMPARE(pointSize("RiwayatView"), expected);
    QCOMPARE(pointSize("RiwayatDetailView"), expected);
    QCOMPARE(pointSize("RiwayatLabel"), expected);
    const auto *details = m_window->findChild<QTreeWidget *>(QStringLiteral("RiwayatDetailView"));
    // A line with a font of its own does not follow its view's font, so it is checked separately.
    // The line is there although no day has been read.
    QCOMPARE(details->topLevelItem(0)->font(HistoryWindow::DetailBeforeColumn).pointSizeF(), expected);
}

void TestHistoryText::sizeIsKeptForTheNextWindow()
{
    press({QKeyCombination(Qt::ControlModifier, Qt::Key_Plus), QKeyCombination(Qt::ControlModifier, Qt::Key_Plus)});
    openWindow();
    QCOMPARE(pointSize("RiwayatView"), m_basePointSize * 1.5);
}

QTEST_MAIN(TestHistoryText)
#include "tst_historytext.moc"
