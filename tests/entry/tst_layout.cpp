/*
 * Builds a fresh entry window for each test, shows it, and compares what Qt reports about its
 * widgets with fixed expectations. Controls are looked up by object name through control(), which
 * ends the program when a name or type does not match, while allControls() lists the direct
 * children of the window and of Frame1. The table in controls_data() drives controls() one widget
 * at a time; the remaining tests look at the window as a whole, its focus order, the list, the
 * pickers, the fonts and the images. Geometry and focus are only meaningful once the window is
 * exposed, so init() waits for that first.
 */
#include "entry/daylistmodel.h"
#include "entry/entryform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTreeView>

#include <memory>

// The entry window as the clerk meets it: its 35 controls in their places,
// the tab cycle, the day list's columns, the date pickers, and captions that
// fit their boxes at the window's font. The window is shown on the offscreen
// platform; no database is involved.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void windowOpensAtItsBaseSizeWithOnlyItsControls();
    void tabCyclesThroughTheFieldsButtonsAndDayList();
    void listColumns();
    void datePickersHoldTheirRangeAndStoredDay();
    void captionsFitTheirBoxes();
    void clickingAColumnHeaderDoesNotSort();
    void pictureAndIconAreLoaded();

private:
    // The search goes through all levels, so controls inside Frame1 are found by name too. With
    // the default type any widget will do; a narrower T also demands that class.
    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        // Null both for an unknown name and for a widget of another class. The function has a
        // value to return, so it cannot use QVERIFY, which returns nothing.
        auto *widget = m_form->findChild<T *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QString focusedControl() const;
    QList<QWidget *> allControls() const;

    // Made anew in init() and destroyed in cleanup(), so resizing, focus changes and added rows do
    // not reach the next test.
    std::unique_ptr<EntryForm> m_form;
};

// The control that holds the focus: the window's child, or Frame1's, that is
// or contains the focus widget.
QString TestLayout::focusedControl() const
{
    const QWidget *frame = control("Frame1");
    QWidget *widget = QApplication::focusWidget();
    // Climbs until the parent is one of the two containers. KtpText and ListView stop at once; a
    // focused part inside a control leads up to that control. With no focus the result is empty,
    // which matches no name in the tab cycle.
    while (widget && widget->parentWidget() != m_form.get() && widget->parentWidget() != frame)
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

// Every control the window holds: its children and Frame1's.
QList<QWidget *> TestLayout::allControls() const
{
    // Direct children only, which leaves out the parts Qt builds inside a control, such as a
    // view's scroll bars or a date picker's line edit.
    QList<QWidget *> controls = m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    controls += control("Frame1")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return controls;
}

void TestLayout::init()
{
    m_form = std::make_unique<EntryForm>();
    m_form->show();
    // When this fails in init(), Qt Test skips the test function, so no test measures a window
    // that has not appeared.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestLayout::cleanup()
{
    // The window goes before the next init() makes another, so two are never open together.
    m_form.reset();
}

void TestLayout::controls_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    const QString form = QStringLiteral("EntryForm");
    const QString frame = QStringLiteral("Frame1");
    // The row's name doubles as the object name of the control, which controls() reads back as its
    // data tag. Each rectangle is x, y, width and height in the coordinates of the container.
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
    // The colons do not stand exactly level with their captions: Label15 is at 459 and Label7 at
    // 464. The rows hold these places as they are, so evening them out in the form means changing
    // the table too.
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
    // Empty because no room has been looked up yet in a new window.
    row("KamarLabel", "QLabel", form, "", {112, 398, 145, 17});
    row("TarifLabel", "QLabel", form, "", {112, 432, 145, 17});
    row("Frame1", "QGroupBox", form, "Data", {8, 64, 705, 209});
    // Placed relative to Frame1, which is itself at 8, 64: the list therefore begins at 24, 112 in
    // the window.
    row("ListView", "QTreeView", frame, "", {16, 48, 673, 145});
    row("ListViewDTPicker", "QDateEdit", frame, "", {40, 16, 89, 25});
    row("TagihanLabel", "QLabel", form, "", {112, 528, 145, 17});
    row("Image1", "QLabel", form, "", {320, 320, 400, 190});
}

// Each control is found by its name alone, is of its kind, sits in its
// container at its place, carries its caption, and stays put when the window
// is enlarged or shrunk.
void TestLayout::controls()
{
    QFETCH(QByteArray, kind);
    QFETCH(QString, container);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    const QString name = QString::fromUtf8(QTest::currentDataTag());

    // Comes before control(), so a missing name fails this row alone instead of ending the whole
    // program. It also catches a name used twice, of which findChild would return just one.
    QCOMPARE(m_form->findChildren<QWidget *>(name).size(), 1);
    QWidget *widget = control(name);
    // The exact class is compared, so a subclass with its own meta-object fails here although a
    // cast to the base would succeed.
    QCOMPARE(QByteArray(widget->metaObject()->className()), kind);
    QCOMPARE(widget->parentWidget()->objectName(), container);

    // Stays null for the list and the date pickers, which match none of the casts. A null QString
    // equals an empty one, so their rows give "" as the caption, even though a picker does show a
    // date.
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

    // The base size, a larger and a smaller one. A layout that moved or stretched its controls
    // would pass at the first and fail at one of the others.
    for (const QSize size : {QSize(727, 611), QSize(1100, 900), QSize(300, 200)}) {
        m_form->resize(size);
        // Lets the events that follow the resize be handled before the place is read.
        QCoreApplication::processEvents();
        QCOMPARE(widget->geometry(), geometry);
    }
}

void TestLayout::windowOpensAtItsBaseSizeWithOnlyItsControls()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Data Entry"));
    QCOMPARE(m_form->size(), QSize(727, 611));
    QCOMPARE(m_form->baseSize(), QSize(727, 611));
    // 33 in the window, Frame1 among them, and 2 inside Frame1. The table in controls_data()
    // cannot notice a control it does not list, but this count does.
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
    // Key presses and focusWidget() depend on an active window, so the test waits for that before
    // sending the first Tab.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCOMPARE(focusedControl(), cycle.first());

    // After the last name the remainder wraps round: step 13 gives index 0, KtpText again.
    for (qsizetype step = 1; step <= cycle.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedControl(), cycle.at(step % cycle.size()));
    }
    // The focus is back on KtpText here, so the first step backwards must reach ListViewDTPicker
    // at index 12 and the last one KtpText. Qt reports Shift+Tab as its own key, Key_Backtab.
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
    // The widths add up to 625, which fits in the list's 673. Text columns are aligned left and
    // amounts and nights right.
    const Column columns[] = {
        {"No", 27, Qt::AlignLeft},        {"No. KTP", 96, Qt::AlignLeft}, {"Nama Tamu", 96, Qt::AlignLeft},
        {"Kamar", 96, Qt::AlignLeft},     {"Tarif", 107, Qt::AlignRight}, {"Lama Inap", 96, Qt::AlignRight},
        {"Tagihan", 107, Qt::AlignRight},
    };
    auto *list = control<QTreeView>("ListView");
    const QAbstractItemModel *model = list->model();
    QCOMPARE(model->columnCount(), 7);
    // A new window shows no bills until a day is asked for.
    QCOMPARE(model->rowCount(), 0);
    for (int column = 0; column < 7; ++column) {
        const Column &expected = columns[column];
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), QString::fromUtf8(expected.title));
        QCOMPARE(list->header()->sectionSize(column), expected.width);
        const auto alignment = Qt::Alignment(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        // The mask drops the vertical part, so a title aligned right and centred vertically still
        // compares equal to AlignRight.
        QCOMPARE(alignment & Qt::AlignHorizontal_Mask, expected.alignment);
    }
}

void TestLayout::datePickersHoldTheirRangeAndStoredDay()
{
    for (const char *name : {"CheckOutDTPicker", "ListViewDTPicker"}) {
        auto *picker = control<QDateEdit>(name);
        // QDateEdit starts at 1752 by default, so the form has to set this earlier limit itself.
        QCOMPARE(picker->minimumDate(), QDate(1601, 1, 1));
        QCOMPARE(picker->maximumDate(), QDate(9999, 12, 31));
        // A fixed day and not today's date, which keeps the result the same whenever the test
        // runs.
        QCOMPARE(picker->date(), QDate(2012, 10, 29));
        QVERIFY(picker->calendarPopup());
    }
}

// Every caption is drawn whole at the font its control really has: labels
// and buttons within their boxes, the column titles within their sections,
// the frame's caption clear of its controls and its border round them, and
// the date shown within the picker's field. Every control but the title uses the window's font.
void TestLayout::captionsFitTheirBoxes()
{
    // QFontInfo describes the font really in use, while QFont only tells what was asked for; a
    // substituted font would show here.
    const QFontInfo title(control("Label1")->font());
    QVERIFY(title.bold());
    QCOMPARE(title.pointSize(), 18);

    for (QWidget *widget : allControls()) {
        if (widget->objectName() != QLatin1String("Label1"))
            QCOMPARE(widget->font(), m_form->font());
        // Measured with the widget's own font, since the title's is larger than the others'.
        const QFontMetrics metrics(widget->font());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // contentsRect leaves out the label's frame and margins, where no text is drawn.
            // Labels without text pass with a width of 0 but must still be tall enough for a line.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->contentsRect().height(), qPrintable(label->objectName()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // The style decides how much of a button its border takes, so the room for the text is
            // asked of it instead of being taken from the button's full width.
            const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= contents.width(), qPrintable(button->objectName()));
        }
    }

    const QHeaderView *header = control<QTreeView>("ListView")->header();
    const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < header->count(); ++column) {
        const QString text = header->model()->headerData(column, Qt::Horizontal).toString();
        // The margin counts on both sides of the title. With a margin of 4, "No" would have 19 of
        // its 27 pixels.
        QVERIFY2(header->fontMetrics().horizontalAdvance(text) + 2 * headerMargin <= header->sectionSize(column),
                 qPrintable(text));
    }

    auto *frame = control<QGroupBox>("Frame1");
    // Filled by hand because the group box's own method for it is protected. The caption's text
    // and alignment are needed, as the style works out the caption's rectangle from them.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle *style = frame->style();
    const QRect caption = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const QRect inside = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, frame);
    // Both rectangles are in Frame1's coordinates, as is the geometry of its children, so they can
    // be compared without mapping.
    for (const QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(inside.contains(child->geometry()), qPrintable(child->objectName()));
        QVERIFY2(!caption.intersects(child->geometry()), qPrintable(child->objectName()));
    }

    for (const char *name : {"CheckOutDTPicker", "ListViewDTPicker"}) {
        // The line edit Qt places inside the picker; its width already excludes the button that
        // opens the calendar.
        const auto *field = control<QDateEdit>(name)->findChild<QLineEdit *>();
        QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) <= field->contentsRect().width(), name);
    }
}

void TestLayout::clickingAColumnHeaderDoesNotSort()
{
    auto *list = control<QTreeView>("ListView");
    auto *bills = dynamic_cast<DayListModel *>(list->model());
    QVERIFY(bills);
    // Sorted in neither direction, so an ascending or a descending sort would both change the
    // order.
    const QStringList guests = {"Budi", "Ani", "Citra"};
    for (const QString &guest : guests)
        bills->appendBill({}, guest.toUtf8(), {}, Amount(), {}, Amount());

    QHeaderView *header = list->header();
    // The middle of the "Nama Tamu" title, away from the section edges, where a press would begin
    // resizing the column.
    const QPoint title(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
    // Twice, because a sorting header reverses its direction on the second click.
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
    // The picture is twice as wide as its label, 800 against 400, so without scaled contents only
    // part of it would be seen.
    QCOMPARE(image->pixmap().size(), QSize(800, 382));
    QVERIFY(image->hasScaledContents());

    const QList<QSize> sizes = m_form->windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(64, 64)));
    QVERIFY(sizes.contains(QSize(256, 256)));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
