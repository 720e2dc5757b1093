/*
 * Opens a fresh entry form for each test and compares what it really shows, such as rectangles,
 * focus, fonts, dates and scroll position, with fixed tables or with rectangles recorded at factor
 * 1. The settings path is redirected once before the first test, because each test then clears the
 * settings so that a factor kept by an earlier one does not carry over. The scaling tests share
 * one path: they record the controls' rectangles, send shortcut keys to the active window, and
 * check every control's edges against the recorded rectangle times the expected factor. Checks
 * inside a shared helper end only that helper when they fail, so the calling test runs on with the
 * failure recorded.
 */
#include "pickersection.h"

#include "entry/daylistmodel.h"
#include "entry/entryform.h"
#include "ui/scaleshortcuts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <cmath>
#include <memory>

// The entry window as the clerk meets it: its 35 controls in their places,
// the tab cycle, the day list's columns, the date pickers, and captions that
// fit their boxes at the window's font. The window is shown on the offscreen
// platform; no database is involved.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void windowOpensAtItsBaseSizeWithOnlyItsControls();
    void tabCyclesThroughTheFieldsButtonsAndDayList();
    void listColumns();
    void datePickersHoldTheirRangeAndStoredDay();
    void datePickersTakeADateTypedWhole_data();
    void datePickersTakeADateTypedWhole();
    void captionsFitTheirBoxes();
    void clickingAColumnHeaderDoesNotSort();
    void pictureAndIconAreLoaded();
    void shortcutsScaleEveryControlAndFont_data();
    void shortcutsScaleEveryControlAndFont();
    void factorIsKeptForTheNextWindow();
    void formFillsAnEnlargedWindow_data();
    void formFillsAnEnlargedWindow();
    void leavingMaximizedReturnsToTheChosenSize();
    void longHotelNameKeepsWithinTheHeadingAtEveryFactor();

private:
    // Aborts the whole run when no descendant has both this name and type T, so callers use the
    // pointer without a null check. QVERIFY cannot serve here, as it returns without a value and
    // this function must return one.
    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        auto *widget = m_form->findChild<T *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QString focusedControl() const;
    QList<QWidget *> allControls() const;
    // Each control's rectangle in its container, by name.
    QHash<QString, QRect> controlRects() const;
    // Replaces the window, so pointers taken from control() before the call are dangling after it;
    // fetch them again.
    void openForm();
    void press(const QList<QKeyCombination> &keys);
    // Every control at its rectangle of base times factor, moved by offset
    // when it is the form's own (not Frame1's); within a pixel, exactly at 1.
    void verifyControlsAt(const QHash<QString, QRect> &base, qreal factor, QPointF offset = {}) const;

    QTemporaryDir m_settingsFolder;  // this desk's settings, for the test's run only
    std::unique_ptr<EntryForm> m_form;
};

// The control that holds the focus: the window's child, or Frame1's, that is
// or contains the focus widget.
QString TestLayout::focusedControl() const
{
    const QWidget *frame = control("Frame1");
    QWidget *widget = QApplication::focusWidget();
    // Climbs from the focus widget until the parent is the form or Frame1. Stopping at Frame1 as
    // well makes the list and its day picker come out under their own names, not as Frame1. With
    // no focus widget, or with the focus on the form itself, the climb ends at null and the result
    // is an empty string.
    while (widget && widget->parentWidget() != m_form.get() && widget->parentWidget() != frame)
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

// Every control the window holds: its children and Frame1's.
QList<QWidget *> TestLayout::allControls() const
{
    // Direct children only: a recursive search would also return the inner parts Qt builds into
    // composite widgets, such as a date picker's line edit or the list's viewport and header, and
    // the count of 35 would no longer hold.
    QList<QWidget *> controls = m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    controls += control("Frame1")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return controls;
}

QHash<QString, QRect> TestLayout::controlRects() const
{
    QHash<QString, QRect> rects;
    // Keyed by name, so two controls with the same name would collapse into one entry;
    // verifyControlsAt() notices that by the size of the table.
    for (const QWidget *widget : allControls())
        rects.insert(widget->objectName(), widget->geometry());
    return rects;
}

void TestLayout::initTestCase()
{
    QVERIFY(m_settingsFolder.isValid());
    // Must run before init(), which clears whatever QSettings() opens: the path applies only to
    // settings objects made after this call.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
}

void TestLayout::init()
{
    QSettings().clear();  // each test opens the window at factor 1
    openForm();
}

void TestLayout::openForm()
{
    // The new form is built while the old one still exists, since the old one is deleted only when
    // the pointer is assigned. A factor that is to reach the next window therefore cannot depend
    // on the old window's destructor having run before the new constructor.
    m_form = std::make_unique<EntryForm>();
    m_form->show();
    // Focus, geometry and mouse checks need a window that is really shown. When this fails during
    // init(), Qt Test skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestLayout::cleanup()
{
    m_form.reset();
}

// One row for each of the 35 controls, 33 on the form and 2 in Frame1. The row's tag is the object
// name that controls() looks up, so a tag must match it exactly.
void TestLayout::controls_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    const QString form = QStringLiteral("EntryForm");
    const QString frame = QStringLiteral("Frame1");
    // The geometry is relative to the container, not to the window: the list at 16, 48 in Frame1,
    // itself at 8, 64, stands at 24, 112 on the form.
    auto row = [](const char *name, const char *kind, const QString &container, const char *caption, QRect geometry) {
        QTest::newRow(name) << QByteArray(kind) << container << QString::fromUtf8(caption) << geometry;
    };

    row("Label1", "QLabel", form, "DATA ENTRY TAMU HOTEL SERANTI", {147, 8, 433, 41});
    row("Label2", "QLabel", form, "No. KTP", {8, 288, 49, 17});
    row("Label3", "QLabel", form, "Nama Tamu", {8, 321, 65, 17});
    row("Label4", "QLabel", form, "Kode Kamar", {8, 360, 65, 17});
    row("Label5", "QLabel", form, "Kamar", {8, 400, 41, 17});
    row("Label6", "QLabel", form, "Tarif Rp", {8, 432, 41, 17});
    row("Label7", "QLabel", form, "Lama Inap (hr)", {8, 464, 73, 17});
    row("Label8", "QLabel", form, "Tanggal Cek Out", {8, 496, 81, 17});
    row("Label9", "QLabel", form, "Tagihan", {8, 528, 49, 17});
    row("Label10", "QLabel", form, ":", {96, 288, 9, 17});
    row("Label11", "QLabel", form, ":", {96, 322, 9, 17});
    row("Label12", "QLabel", form, ":", {96, 360, 9, 17});
    row("Label13", "QLabel", form, ":", {96, 400, 9, 17});
    row("Label14", "QLabel", form, ":", {96, 432, 9, 17});
    row("Label15", "QLabel", form, ":", {96, 459, 9, 17});
    row("Label16", "QLabel", form, ":", {96, 494, 9, 17});
    row("Label17", "QLabel", form, ":", {96, 528, 9, 17});
    row("KtpText", "QLineEdit", form, "", {112, 288, 145, 25});
    row("NamaTamuText", "QLineEdit", form, "", {112, 325, 145, 25});
    row("KodeKamarText", "QLineEdit", form, "", {112, 361, 145, 25});
    row("LamaInapText", "QLineEdit", form, "", {112, 455, 145, 25});
    row("CheckOutDTPicker", "QDateEdit", form, "", {112, 491, 145, 25});
    row("SimpanCommand", "QPushButton", form, "Simpan", {96, 560, 81, 25});
    row("TampilCommand", "QPushButton", form, "Tampil", {320, 280, 81, 25});
    row("KoreksiCommand", "QPushButton", form, "Koreksi", {184, 560, 81, 25});
    row("HapusCommand", "QPushButton", form, "Hapus", {416, 280, 81, 25});
    row("LaporanCommand", "QPushButton", form, "Laporan", {536, 280, 81, 25});
    row("ExitCommand", "QPushButton", form, "Exit", {632, 280, 81, 25});
    row("KamarLabel", "QLabel", form, "", {112, 398, 145, 17});
    row("TarifLabel", "QLabel", form, "", {112, 432, 145, 17});
    row("Frame1", "QGroupBox", form, "Data", {8, 64, 705, 209});
    row("ListView", "QTreeView", frame, "", {16, 48, 673, 145});
    row("ListViewDTPicker", "QDateEdit", frame, "", {40, 16, 89, 25});
    row("TagihanLabel", "QLabel", form, "", {112, 528, 145, 17});
    row("Image1", "QLabel", form, "", {320, 320, 400, 190});
}

// Each control is found by its name alone, is of its kind, sits in its
// container at its place, carries its caption, and stays put when the window
// is shrunk (an enlarged window centres the form: formFillsAnEnlargedWindow).
void TestLayout::controls()
{
    QFETCH(QByteArray, kind);
    QFETCH(QString, container);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    const QString name = QString::fromUtf8(QTest::currentDataTag());

    // The search is recursive, so a second widget of this name anywhere in the window fails here,
    // before control() would silently take the first one found.
    QCOMPARE(m_form->findChildren<QWidget *>(name).size(), 1);
    QWidget *widget = control(name);
    // Compares the exact class name, not whether the widget inherits the kind, so a subclass with
    // its own Q_OBJECT fails.
    QCOMPARE(QByteArray(widget->metaObject()->className()), kind);
    QCOMPARE(widget->parentWidget()->objectName(), container);

    // Stays empty for the date pickers and the list, which have no caption; their rows in the
    // table expect an empty one.
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        shown = edit->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        shown = frame->title();
    QCOMPARE(shown, caption);

    // The first size is the base, the second cuts off most of the form. Both expect the same
    // rectangles, because a window too small for the form clips it and does not scale it down.
    for (const QSize size : {QSize(727, 611), QSize(300, 200)}) {
        m_form->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(widget->geometry(), geometry);
    }
}

void TestLayout::windowOpensAtItsBaseSizeWithOnlyItsControls()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Data Entry"));
    QCOMPARE(m_form->size(), QSize(727, 611));
    QCOMPARE(m_form->baseSize(), QSize(727, 611));
    QCOMPARE(allControls().size(), 35);
}

// Tab from the focus widget to the next, once round the cycle and back with
// Shift+Tab. Labels, the frame and the picture are never reached, a date
// picker is left at once (not after its day, month and year), and the list
// comes before the day picker standing above it.
void TestLayout::tabCyclesThroughTheFieldsButtonsAndDayList()
{
    const QStringList cycle = {
        "KtpText",       "NamaTamuText",  "KodeKamarText",    "LamaInapText", "CheckOutDTPicker",
        "SimpanCommand", "TampilCommand", "KoreksiCommand",   "HapusCommand", "LaporanCommand",
        "ExitCommand",   "ListView",      "ListViewDTPicker",
    };
    // Without an active window QApplication::focusWidget() can be null, and the key clicks below
    // would have no target.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCOMPARE(focusedControl(), cycle.first());

    // Runs one step past the last entry: with 13 entries, step 13 gives 13 % 13 = 0 and so checks
    // the wrap from ListViewDTPicker to KtpText. The loop back starts from there.
    for (qsizetype step = 1; step <= cycle.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedControl(), cycle.at(step % cycle.size()));
    }
    // Going back from KtpText, the first Shift+Tab wraps to index 12, so the loop counts from 12
    // down to 0 and ends where the test began. Shift+Tab reaches a widget as Key_Backtab with the
    // Shift modifier, hence both are sent.
    for (qsizetype step = cycle.size() - 1; step >= 0; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedControl(), cycle.at(step));
    }
}

void TestLayout::listColumns()
{
    struct Column
    {
        const char *title;
        int width;
        Qt::Alignment alignment;
    };
    // The widths add up to 625, which fits the list's 673 pixels at factor 1. The order is the
    // model's column order, as the loop below uses the index for both.
    const Column columns[] = {
        {"No", 27, Qt::AlignLeft},        {"No. KTP", 96, Qt::AlignLeft}, {"Nama Tamu", 96, Qt::AlignLeft},
        {"Kamar", 96, Qt::AlignLeft},     {"Tarif", 107, Qt::AlignRight}, {"Lama Inap", 96, Qt::AlignRight},
        {"Tagihan", 107, Qt::AlignRight},
    };
    auto *list = control<QTreeView>("ListView");
    const QAbstractItemModel *model = list->model();
    QCOMPARE(model->columnCount(), 7);
    QCOMPARE(model->rowCount(), 0);
    for (int column = 0; column < 7; ++column) {
        const Column &expected = columns[column];
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), QString::fromUtf8(expected.title));
        QCOMPARE(list->header()->sectionSize(column), expected.width);
        const auto alignment = Qt::Alignment(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        // The model may add a vertical alignment to the same value; the mask leaves only the
        // horizontal part to compare.
        QCOMPARE(alignment & Qt::AlignHorizontal_Mask, expected.alignment);
    }
}

void TestLayout::datePickersHoldTheirRangeAndStoredDay()
{
    for (const char *name : {"CheckOutDTPicker", "ListViewDTPicker"}) {
        auto *picker = control<QDateEdit>(name);
        QCOMPARE(picker->minimumDate(), QDate(1601, 1, 1));
        QCOMPARE(picker->maximumDate(), QDate(9999, 12, 31));
        // The typed-date tests lean on this stored day: whatever part of a date is not typed keeps
        // its value from 29 October 2012.
        QCOMPARE(picker->date(), QDate(2012, 10, 29));
        QVERIFY(picker->calendarPopup());
    }
}

// An empty ending means that no key follows the text, so the focus stays on the picker. The other
// rows type part of a date and expect the rest from the stored day: 14/12 gives 14 December 2012,
// and 14 alone gives 14 October 2012.
void TestLayout::datePickersTakeADateTypedWhole_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QKeySequence>("ending");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("focused");

    for (const char *picker : {"CheckOutDTPicker", "ListViewDTPicker"}) {
        const QString name = QString::fromLatin1(picker);
        QTest::addRow("%s, 14/12/2026", picker)
            << name << QStringLiteral("14/12/2026") << QKeySequence() << QDate(2026, 12, 14) << name;
    }
    QTest::newRow("CheckOutDTPicker, 14/12 then Tab")
        << QStringLiteral("CheckOutDTPicker") << QStringLiteral("14/12") << QKeySequence(Qt::Key_Tab)
        << QDate(2012, 12, 14) << QStringLiteral("SimpanCommand");
    // This picker is last in the tab cycle, so moving on from it wraps to KtpText.
    QTest::newRow("ListViewDTPicker, 14/12 then Tab")
        << QStringLiteral("ListViewDTPicker") << QStringLiteral("14/12") << QKeySequence(Qt::Key_Tab)
        << QDate(2012, 12, 14) << QStringLiteral("KtpText");
    QTest::newRow("CheckOutDTPicker, 14 then Shift+Tab")
        << QStringLiteral("CheckOutDTPicker") << QStringLiteral("14") << QKeySequence(Qt::SHIFT | Qt::Key_Backtab)
        << QDate(2012, 10, 14) << QStringLiteral("LamaInapText");
    QTest::newRow("CheckOutDTPicker, 14/12 then Enter")
        << QStringLiteral("CheckOutDTPicker") << QStringLiteral("14/12") << QKeySequence(Qt::Key_Return)
        << QDate(2012, 12, 14) << QStringLiteral("SimpanCommand");
    // Typed without a separator: the first two digits must be taken as the day and the next two as
    // the month.
    QTest::newRow("ListViewDTPicker, 1412 then Enter")
        << QStringLiteral("ListViewDTPicker") << QStringLiteral("1412") << QKeySequence(Qt::Key_Return)
        << QDate(2012, 12, 14) << QStringLiteral("KtpText");
}

// A date typed from a click on the picker's year is the date meant, day
// first as the suite's C locale shows it; Tab and Enter take a partial one
// and still move on.
void TestLayout::datePickersTakeADateTypedWhole()
{
    QFETCH(QString, picker);
    QFETCH(QString, typed);
    QFETCH(QKeySequence, ending);
    QFETCH(QDate, date);
    QFETCH(QString, focused);

    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    auto *field = control<QDateEdit>(picker);
    // Starting in the year section is the hard case: the text typed begins with the day, so the
    // picker must not take its first digits as a year.
    placePickerCursor(field, PickerCursor::YearSection);
    // A check that fails inside the helper returns only from the helper; going on would type into
    // the wrong section and report a misleading date.
    if (QTest::currentTestFailed())
        return;
    QTest::keyClicks(field, typed);
    if (!ending.isEmpty())
        QTest::keySequence(field, ending);

    // The date is read after the ending key, so a partial date must have been completed by the
    // time the focus has moved.
    QCOMPARE(field->date(), date);
    QCOMPARE(focusedControl(), focused);
}

// Every caption is drawn whole at the font its control really has: labels
// and buttons within their boxes, the column titles within their sections,
// the frame's caption clear of its controls and its border round them, and
// the date shown within the picker's field. Every control but the title uses the window's font.
void TestLayout::captionsFitTheirBoxes()
{
    // QFontInfo reports the font actually found, not the one asked for, so a missing bold face or
    // a replaced size shows here.
    const QFontInfo title(control("Label1")->font());
    QVERIFY(title.bold());
    QCOMPARE(title.pointSize(), 18);

    for (QWidget *widget : allControls()) {
        if (widget->objectName() != QLatin1String("Label1"))
            QCOMPARE(widget->font(), m_form->font());
        const QFontMetrics metrics(widget->font());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // An empty label has an advance of 0 and passes, so the result labels and the picture
            // need no exception.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->contentsRect().height(), qPrintable(label->objectName()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // The style's contents rectangle leaves out the button's border and padding; measuring
            // against the whole button would accept a caption that runs over its edge.
            const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= contents.width(), qPrintable(button->objectName()));
        }
    }

    const QHeaderView *header = control<QTreeView>("ListView")->header();
    const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < header->count(); ++column) {
        const QString text = header->model()->headerData(column, Qt::Horizontal).toString();
        // The margin counts twice, once on each side of the title; the narrowest section, 27
        // pixels for "No", has the least to spare.
        QVERIFY2(header->fontMetrics().horizontalAdvance(text) + 2 * headerMargin <= header->sectionSize(column),
                 qPrintable(text));
    }

    auto *frame = control<QGroupBox>("Frame1");
    // The style computes the rectangles from this option alone, so it needs the title and
    // alignment to place the caption and the sub-controls to know that there is a frame and a
    // label.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle *style = frame->style();
    const QRect caption = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const QRect inside = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, frame);
    for (const QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Child geometry and the style's rectangles are both in Frame1's own coordinates, so they
        // compare without mapping.
        QVERIFY2(inside.contains(child->geometry()), qPrintable(child->objectName()));
        QVERIFY2(!caption.intersects(child->geometry()), qPrintable(child->objectName()));
    }

    for (const char *name : {"CheckOutDTPicker", "ListViewDTPicker"}) {
        // The inner line edit is measured, not the picker, because the picker's width also covers
        // its drop-down button.
        const auto *field = control<QDateEdit>(name)->findChild<QLineEdit *>();
        QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) <= field->contentsRect().width(), name);
    }
}

void TestLayout::clickingAColumnHeaderDoesNotSort()
{
    auto *list = control<QTreeView>("ListView");
    // Gives null if a proxy model, such as one for sorting, is ever put between the view and the
    // day list.
    auto *bills = dynamic_cast<DayListModel *>(list->model());
    QVERIFY(bills);
    const QStringList guests = {"Budi", "Ani", "Citra"};
    // Added in an order that is neither ascending nor descending, so a sort in either direction
    // would move a row: ascending puts Ani first, descending puts Citra first.
    for (const QString &guest : guests)
        bills->appendBill({}, guest.toUtf8(), {}, Amount(), {}, Amount());

    QHeaderView *header = list->header();
    // The middle of the guest name column's title, well away from the section edges, where a press
    // would start a resize instead of a click.
    const QPoint title(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
    // Two clicks, since a header that sorts reverses its order on the second.
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);

    for (int row = 0; row < guests.size(); ++row)
        QCOMPARE(list->model()->index(row, 2).data().toString(), guests.at(row));
    QVERIFY(!header->isSortIndicatorShown());
    QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
}

void TestLayout::pictureAndIconAreLoaded()
{
    auto *image = control<QLabel>("Image1");
    // The pixmap keeps its own 800 by 382 pixels; scaled contents draw it into the label's 400 by
    // 190 box, and let it follow when the label is scaled.
    QCOMPARE(image->pixmap().size(), QSize(800, 382));
    QVERIFY(image->hasScaledContents());

    const QList<QSize> sizes = m_form->windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(64, 64)));
    QVERIFY(sizes.contains(QSize(256, 256)));
}

// The keys go one by one to the form, whose window must already be active for its shortcuts to
// fire; each caller activates it first. The events are then processed so that pending layout work
// is done before anything is measured.
void TestLayout::press(const QList<QKeyCombination> &keys)
{
    for (const QKeyCombination key : keys)
        QTest::keyClick(m_form.get(), key.key(), key.keyboardModifiers());
    QCoreApplication::processEvents();
}

void TestLayout::verifyControlsAt(const QHash<QString, QRect> &base, qreal factor, QPointF offset) const
{
    // base must have been recorded at factor 1 with controlRects(). A missing name would otherwise
    // read as an empty rectangle from value() and give a confusing edge error.
    QCOMPARE(base.size(), 35);
    for (const QWidget *widget : allControls()) {
        const QString name = widget->objectName();
        const QRect from = base.value(name);
        // Frame1's children have coordinates relative to Frame1, which carries them along when it
        // moves; adding the offset to them too would count it twice.
        const QPointF moved = widget->parentWidget() == m_form.get() ? offset : QPointF();
        if (factor == 1.0 && moved.isNull()) {
            QCOMPARE(widget->geometry(), from);
            continue;
        }
        const QRect at = widget->geometry();
        // Edges are compared, not widths, and the far ones are x + width because QRect::right() is
        // one pixel less. KtpText at 112, 288, sized 145 by 25, must at 1.5 have its left edge at
        // 168, its top at 432, its right edge at 257 * 1.5 = 385.5 and its bottom at 469.5, each
        // within a pixel.
        const qreal edges[][2] = {
            {qreal(at.left()), from.left() * factor + moved.x()},
            {qreal(at.top()), from.top() * factor + moved.y()},
            {qreal(at.x() + at.width()), (from.x() + from.width()) * factor + moved.x()},
            {qreal(at.y() + at.height()), (from.y() + from.height()) * factor + moved.y()},
        };
        for (const auto &[actual, expected] : edges) {
            QVERIFY2(std::abs(actual - expected) <= 1.0, qPrintable(QStringLiteral("%1 at %2: %3 edge %4, expected %5")
                                                                        .arg(name)
                                                                        .arg(factor)
                                                                        .arg(QDebug::toString(at))
                                                                        .arg(actual)
                                                                        .arg(expected)));
        }
    }
}

// Every key reaches its step; the steps are worked out from the form's own
// geometry each time, so that going up and down comes back exactly; the
// fonts, the columns and the window follow the controls.
void TestLayout::shortcutsScaleEveryControlAndFont_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<qreal>("factor");

    const QKeyCombination plus(Qt::ControlModifier, Qt::Key_Plus);
    const QKeyCombination minus(Qt::ControlModifier, Qt::Key_Minus);
    const QKeyCombination zero(Qt::ControlModifier, Qt::Key_0);
    QTest::newRow("Ctrl+plus twice is 1.5") << QList{plus, plus} << 1.5;
    QTest::newRow("Ctrl+= and the keypad's plus step like Ctrl+plus")
        << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_Equal),
                 QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)}
        << 1.5;
    QTest::newRow("four steps up is 2.0") << QList{plus, plus, plus, plus} << 2.0;
    // A result of exactly 1.0 makes verifyControlsAt() compare without tolerance, so rounding left
    // over from the steps in between would fail.
    QTest::newRow("up and down again is the base, not rounded twice")
        << QList{plus, plus, plus, minus, minus, minus} << 1.0;
    QTest::newRow("Ctrl+0 from 2.0 is the base") << QList{plus, plus, plus, plus, zero} << 1.0;
    QTest::newRow("Ctrl+minus goes below the base") << QList{minus} << 0.9;
    // More presses than there are steps: the extra ones must leave the factor at 0.75, and in the
    // next row at 3.0.
    QTest::newRow("the smallest step is kept") << QList<QKeyCombination>(6, minus) << 0.75;
    QTest::newRow("the largest step is kept") << QList<QKeyCombination>(12, plus) << 3.0;
}

void TestLayout::shortcutsScaleEveryControlAndFont()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(qreal, factor);
    // A key bound twice in the window would do nothing but warn.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // Recorded before any key is sent, as these are the factor 1 values everything below is
    // multiplied from.
    const QHash<QString, QRect> base = controlRects();
    auto *list = control<QTreeView>("ListView");
    QList<int> baseColumns;
    for (int column = 0; column < list->header()->count(); ++column)
        baseColumns << list->header()->sectionSize(column);

    press(keys);

    verifyControlsAt(base, factor);
    QVERIFY(std::abs(m_form->width() - 727 * factor) <= 1);
    QVERIFY(std::abs(m_form->height() - 611 * factor) <= 1);
    QCOMPARE(m_form->font().pointSizeF(), 7.5 * factor);
    // The family is read through QFontInfo, since QFont::family() would return the name asked for
    // even when another font is drawn.
    QCOMPARE(QFontInfo(m_form->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(control("Label1")->font().pointSizeF(), 18 * factor);
    QVERIFY(control("Label1")->font().bold());
    for (const QWidget *widget : allControls()) {
        if (widget->objectName() != QLatin1String("Label1"))
            QCOMPARE(widget->font(), m_form->font());
    }
    const QHeaderView *header = list->header();
    QCOMPARE(header->font(), m_form->font());
    for (int column = 0; column < header->count(); ++column)
        QVERIFY2(std::abs(header->sectionSize(column) - baseColumns[column] * factor) <= 1.0,
                 qPrintable(QString::number(column)));
    // Rows and header as high as their text at the new size.
    auto *bills = dynamic_cast<DayListModel *>(list->model());
    bills->appendBill({}, "Budi", {}, Amount(), {}, Amount());
    QVERIFY(list->visualRect(bills->index(0, 0)).height() >= QFontMetrics(list->font()).height());
    QVERIFY(header->height() >= header->fontMetrics().height());
    // The check above allows a pixel either way; back at the base the window must have its size
    // exactly.
    if (factor == 1.0)
        QCOMPARE(m_form->size(), QSize(727, 611));
}

void TestLayout::factorIsKeptForTheNextWindow()
{
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    const QHash<QString, QRect> base = controlRects();
    press({QKeyCombination(Qt::ControlModifier, Qt::Key_Plus), QKeyCombination(Qt::ControlModifier, Qt::Key_Plus)});

    // The new window gets no keys, so a factor of 1.5 can only come from the settings. base was
    // recorded in the first window and still applies, as it holds copied rectangles and no
    // pointers.
    openForm();
    verifyControlsAt(base, 1.5);
    QCOMPARE(control("Label1")->font().pointSizeF(), 27.0);
    QVERIFY(std::abs(m_form->width() - 727 * 1.5) <= 1);

    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // Going back to the base must be stored as well, or the next window would open at 1.5 again.
    press({QKeyCombination(Qt::ControlModifier, Qt::Key_0)});
    openForm();
    QCOMPARE(m_form->size(), QSize(727, 611));
    verifyControlsAt(base, 1.0);
}

namespace {

// The day's list with that many bills and its total row, shown at once as
// "Tampil" shows a day read.
void listBills(DayListModel &bills, int count)
{
    DayListRows rows;
    for (int number = 1; number <= count; ++number) {
        DayListRows::Bill bill;
        // All texts lie end to end in one byte array. textsStart and each end are offsets into
        // that whole array, not into the bill: bill 1 starts at 0 and its texts end at 1, 2, 3 and
        // so on, while from bill 10 on each text adds two bytes.
        bill.textsStart = quint32(rows.texts.size());
        for (quint32 &end : bill.textEnds) {
            rows.texts.append(QByteArray::number(number));
            end = quint32(rows.texts.size());
        }
        rows.bills.push_back(bill);
    }
    rows.complete = true;
    bills.showRows(std::move(rows));
}

}  // namespace

// A maximized or enlarged window shows the form at the largest factor it
// holds, centred where there is room left, and the day list keeps its total
// row in view whether its rows came before or after the window grew.
void TestLayout::formFillsAnEnlargedWindow_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("listedFirst");
    QTest::addColumn<qreal>("factor");

    // The tighter side decides: 1920 / 727 is about 2.64 and 1080 / 611 about 1.77, so the form
    // grows to 1.77 and the room left over is at the sides.
    const qreal fullHd = std::min(1920 / 727.0, 1080 / 611.0);
    const QKeyCombination plus(Qt::ControlModifier, Qt::Key_Plus);
    QTest::newRow("full HD, rows listed before") << QList<QKeyCombination>() << QSize(1920, 1080) << true << fullHd;
    QTest::newRow("full HD, rows listed after") << QList<QKeyCombination>() << QSize(1920, 1080) << false << fullHd;
    QTest::newRow("full HD at 1.5 chosen") << QList{plus, plus} << QSize(1920, 1080) << true << fullHd;
    // Here the width decides: 900 / 727 is about 1.24, which makes the form about 756 high and
    // leaves some 372 pixels above and below it.
    QTest::newRow("taller than wide, centred down")
        << QList<QKeyCombination>() << QSize(900, 1500) << true << 900 / 727.0;
    // The height still allows only 611 / 611 = 1, so nothing grows and the form moves right by
    // (1100 - 727) / 2 = 186.5.
    QTest::newRow("wider only keeps the factor, centred across")
        << QList<QKeyCombination>() << QSize(1100, 611) << true << 1.0;
    // At 2.0 the form is 1454 by 1222: it fits across but not down. The chosen factor is a lower
    // bound, so it is not cut to 1.77.
    QTest::newRow("a factor larger than the window is kept")
        << QList<QKeyCombination>(4, plus) << QSize(1920, 1080) << true << 2.0;
}

void TestLayout::formFillsAnEnlargedWindow()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QSize, window);
    QFETCH(bool, listedFirst);
    QFETCH(qreal, factor);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    const QHash<QString, QRect> base = controlRects();
    auto *list = control<QTreeView>("ListView");
    auto *bills = dynamic_cast<DayListModel *>(list->model());
    press(keys);

    // The two orders are different cases: rows listed first must be scrolled again when the row
    // height and viewport change, rows listed after meet the final size.
    if (listedFirst)
        listBills(*bills, 40);
    m_form->resize(window);
    QTRY_COMPARE(m_form->size(), window);
    if (!listedFirst)
        listBills(*bills, 40);
    QCoreApplication::processEvents();

    // Never below zero: at factor 2.0 the height gives (1080 - 1222) / 2 = -71, and the form then
    // starts at the top edge instead of above it, while it is still centred across by 233.
    const QPointF room(std::max(0.0, (window.width() - 727 * factor) / 2),
                       std::max(0.0, (window.height() - 611 * factor) / 2));
    verifyControlsAt(base, factor, room);
    QCOMPARE(m_form->font().pointSizeF(), 7.5 * factor);

    const QModelIndex total = bills->index(bills->rowCount() - 1, int(DayListModel::Column::Rate));
    QCOMPARE(total.data().toString(), QStringLiteral("Total Pendapatan"));
    // Guards the next check, which would prove nothing about scrolling if the list had no need to
    // scroll.
    QVERIFY2(list->verticalScrollBar()->maximum() > 0, "all the rows fit: nothing to scroll");
    // visualRect() is in viewport coordinates, so the total row must lie wholly inside the
    // viewport; a row cut at the bottom edge fails.
    QVERIFY2(list->viewport()->rect().contains(list->visualRect(total)),
             qPrintable(QDebug::toString(list->visualRect(total))));

    // Back from maximized: the factor chosen, the controls where they were.
    m_form->resize(727, 611);
    QTRY_COMPARE(m_form->size(), QSize(727, 611));
    // Only rows without keys are back at factor 1; with a chosen factor the controls do not stand
    // at their base rectangles even in a window of this size.
    if (keys.isEmpty())
        verifyControlsAt(base, 1.0);
}

// A factor chosen while maximized is the size the window returns to.
void TestLayout::leavingMaximizedReturnsToTheChosenSize()
{
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    const QKeyCombination plus(Qt::ControlModifier, Qt::Key_Plus);
    press({plus});
    m_form->showMaximized();
    QTRY_VERIFY(m_form->isMaximized());
    // The second step is taken while the window cannot change its size, so it has to be remembered
    // for the return.
    press({plus});
    m_form->showNormal();
    // Two steps up are 1.5: 727 * 1.5 = 1090.5 and 611 * 1.5 = 916.5, both rounded up. The size
    // from before maximizing, after one step only, would be smaller.
    QTRY_COMPARE(m_form->size(), QSize(1091, 917));
}

// The heading as a long hotel name left it (shrunk to fit at the start):
// the scaled font is shrunk again where the name would overflow.
void TestLayout::longHotelNameKeepsWithinTheHeadingAtEveryFactor()
{
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    auto *heading = control<QLabel>("Label1");
    // Set after the window has opened, so any shrinking done at the start does not cover this
    // text; each change of factor has to fit it anew.
    heading->setText(QStringLiteral("DATA ENTRY TAMU HOTEL GRAND SERANTI INDAH PERMAI"));
    const QKeyCombination plus(Qt::ControlModifier, Qt::Key_Plus);
    const QKeyCombination minus(Qt::ControlModifier, Qt::Key_Minus);
    // The presses add up in one window: up to 1.5, one step back, the base, then 0.9. Going down
    // as well as up shows that the font is fitted to each new width, not only when it grows.
    for (const QKeyCombination key : {plus, plus, minus, QKeyCombination(Qt::ControlModifier, Qt::Key_0), minus}) {
        press({key});
        // Both sides scale, the text with its font and the label with the factor, so the check
        // holds the name to the box at its current width.
        QVERIFY2(heading->fontMetrics().horizontalAdvance(heading->text()) <= heading->width(),
                 qPrintable(QString::number(heading->font().pointSizeF())));
        QVERIFY(heading->font().bold());
    }
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
