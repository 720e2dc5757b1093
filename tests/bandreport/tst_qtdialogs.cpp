// Qt's own dialogs and menus as the program opens them (the file chooser of
// QFileDialog::getSaveFileName, the print dialog and its printer properties,
// message boxes, progress, the context menus of line and date edits), with
// the program's translations installed: under LANG=id_ID.UTF-8 no English
// word is left in what the clerk sees, and every text Qt asks to translate
// is found in src/ui/qt_id.ts; under LANG=en_US.UTF-8 (the same test run
// again) Qt's English stays. Dialogs opened with exec() are inspected and
// closed from inside their own event loop.
#include "bandreport/reportrenderer.h"
#include "ui/language.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMutex>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <utility>

namespace {

// Reads the system's locale rather than the program's, and takes English of whatever country, so
// en_GB counts like en_US. The tests split on it: on an English machine the two translation checks
// skip, elsewhere the check of Qt's English skips.
bool machineSpeaksEnglish()
{
    return QLocale::system().language() == QLocale::English;
}

// "&Print" as the clerk reads it: "Print".
QString withoutAccelerators(QString text)
{
    // Each ampersand goes and the character after it stays, so "&&" comes out as a single "&".
    // Without this a marker inside a word would hide it from the whole-word search: "P&aper" does
    // not match "Paper".
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    return text.replace(marker, QStringLiteral("\\1"));
}

// One text on the screen, and the dialog or menu it is in.
struct ShownText
{
    // The name given here is the key by which initTestCase and the English expectations find a
    // text again, so the spelling must be the same in all three places.
    QString where;
    QString text;
};

// Every text a clerk can read in a widget and its visible descendants: window
// titles, labels, buttons, group boxes, combo items, tabs, tool tips, the
// headers and cells of lists, spin box units, and the actions of menus.
class ShownTexts
{
public:
    void add(const QString &where, const QString &text)
    {
        // Blank texts are dropped, so has() is true for a place only if something readable was
        // found there. A spin box without units arrives here as two spaces and leaves nothing.
        if (!text.trimmed().isEmpty())
            m_texts.append({where, withoutAccelerators(text)});
    }

    // Works on a menu that was never shown, since it goes by each action's own visibility.
    // Disabled actions are read as well, and submenus are followed under the same name.
    void addMenu(const QString &where, const QMenu *menu)
    {
        add(where, menu->title());
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            // Without the shortcut after the tab: key names are Qt's on every keyboard.
            add(where, action->text().section(u'\t', 0, 0));
            if (action->menu())
                addMenu(where, action->menu());
        }
    }

    // The root must be showing already: a widget whose parent is hidden counts as invisible, and
    // its texts are left out. A tab page that is not in front is skipped for the same reason, so
    // callers bring each one forward and call again.
    void addWidget(const QString &where, QWidget *root)
    {
        add(where, root->windowTitle());
        QList<QWidget *> widgets = root->findChildren<QWidget *>();
        // findChildren gives the descendants without the root itself, which may be a list or a
        // button of its own.
        widgets.prepend(root);
        for (QWidget *widget : std::as_const(widgets)) {
            if (widget->isVisible())
                addOne(where, widget);
        }
    }

    bool has(const QString &where) const
    {
        return std::any_of(m_texts.begin(), m_texts.end(),
                           [&](const ShownText &shown) { return shown.where == where; });
    }

    const QList<ShownText> &texts() const { return m_texts; }

private:
    // Tool tips are read for every kind of widget, then the first matching kind below decides what
    // else is read. What stands in a line edit is not read, as it is data and not a text of the
    // dialog.
    void addOne(const QString &where, QWidget *widget)
    {
        add(where, widget->toolTip());
        // With this policy the widget's own actions are the entries of its right-click menu, so
        // they can be read without opening it.
        if (widget->contextMenuPolicy() == Qt::ActionsContextMenu) {
            for (const QAction *action : widget->actions())
                add(where, action->text());
        }
        // QAbstractButton covers push buttons, tool buttons, check boxes and radio buttons. The
        // two spin boxes need a branch each because neither class derives from the other.
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(where, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(where, button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(where, group->title());
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            addComboItems(where, combo);
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            addTabs(where, tabs);
        else if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget))
            add(where, spin->prefix() + u' ' + spin->suffix() + u' ' + spin->specialValueText());
        else if (auto *spin = qobject_cast<QSpinBox *>(widget))
            add(where, spin->prefix() + u' ' + spin->suffix() + u' ' + spin->specialValueText());
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            addView(where, view);
    }

    // Takes the items of a closed combo box too, since the clerk can open it at any time.
    void addComboItems(const QString &where, const QComboBox *combo)
    {
        for (int item = 0; item < combo->count(); ++item)
            add(where, combo->itemText(item));
    }

    // Gives the labels of all tabs, while the contents of a page are read only when that page is
    // in front.
    void addTabs(const QString &where, const QTabBar *tabs)
    {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            add(where, tabs->tabText(tab));
            add(where, tabs->tabToolTip(tab));
        }
    }

    // The header a list shows and its cells under the shown folder or root.
    void addView(const QString &where, const QAbstractItemView *view)
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        // Only a tree view has its header read and its hidden columns left out; for other views
        // the cast is null, and all columns are read without a header.
        const auto *tree = qobject_cast<const QTreeView *>(view);
        const bool header = tree && !tree->isHeaderHidden();
        // Counting under the root index keeps to the folder being shown. Only that one level is
        // read, not the children of its rows.
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            if (tree && tree->isColumnHidden(column))
                continue;
            if (header)
                add(where, model->headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                const QModelIndex cell = model->index(row, column, view->rootIndex());
                add(where, cell.data(Qt::DisplayRole).toString());
                add(where, cell.data(Qt::ToolTipRole).toString());
            }
        }
    }

    QList<ShownText> m_texts;
};

// Every text looked up for translation, with its context and disambiguation,
// as Qt asks for it. Installed after the program's translations, so it is
// asked first; it answers nothing. Qt's file dialog asks from its worker
// thread too.
class LookupRecorder : public QTranslator
{
public:
    struct Lookup
    {
        // QByteArray copies the characters, so a lookup stays valid after the pointers Qt passed
        // in are gone.
        QByteArray context;
        QByteArray source;
        QByteArray disambiguation;
        // The number a plural form is chosen by, or -1 for a text without one. It is kept so that
        // the later check repeats the lookup exactly.
        int n;
    };

    // The null string returned means "no translation here", and Qt goes on to the translator
    // installed before this one. Recording therefore does not change what the dialogs show.
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        const QMutexLocker locker(&m_mutex);
        m_lookups.append({context, source, disambiguation, n});
        return {};
    }
    // A QTranslator with nothing loaded calls itself empty, and installTranslator then reports
    // failure. This one has no messages of its own but still has to be asked.
    bool isEmpty() const override { return false; }

    // Hands out a copy made under the lock, so the caller can walk through it while another thread
    // goes on recording.
    QList<Lookup> lookups() const
    {
        const QMutexLocker locker(&m_mutex);
        return m_lookups;
    }

private:
    // Both members are mutable because Qt calls translate() as a const method, and that is where
    // they change.
    mutable QMutex m_mutex;
    mutable QList<Lookup> m_lookups;
};

// Whether a context is Qt's own, not one of the program's classes.
bool isQtsContext(const QByteArray &context)
{
    // "QFileDialog" counts as Qt's, "Quit" does not, because its second letter is small. The size
    // is tested first so that a context of one letter is not read past its end. The two names
    // after it are contexts that do not follow the Q pattern but are Qt's all the same.
    return (context.size() > 1 && context[0] == 'Q' && QChar::isUpper(context[1])) || context == "CloseButton"
           || context.startsWith("Print Device");
}

}  // namespace

// The dialogs are opened once, in initTestCase, which fills m_shown with what they display and
// m_recorder with what Qt looked up. The other tests open nothing and only search these two
// collections, each in its own language run.
class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this first and leaves out the other tests if it fails, so they can rely on every
    // place having been read.
    void initTestCase();
    void noEnglishWordIsShown_data();
    void noEnglishWordIsShown();
    void everyTextQtAsksForIsTranslated();
    void englishMachineKeepsQtsEnglish_data();
    void englishMachineKeepsQtsEnglish();

private:
    // Calls `act` with the widget `find` returns, as soon as there is one,
    // from inside the event loop of the dialog or menu that is open by then;
    // `act` closes it. One that never came is a problem: initTestCase lists
    // those still awaited at its end, and gives up waiting after ten seconds.
    void whenOpen(const QString &what, std::function<QWidget *()> find, std::function<void(QWidget *)> act);
    // Collects instead of failing at once: a QVERIFY inside a callback would leave only that
    // callback, perhaps with the dialog still open. initTestCase reports all problems together.
    void problem(const QString &what) { m_problems.append(what); }

    void openFileChooser();
    void inspectFileChooser(QFileDialog *dialog);
    void openPrintDialog();
    void inspectPrintDialog(QPrintDialog *dialog);
    void openMessageBox();
    void openProgressDialog();
    void openLineEditMenu();
    void openDateEditMenu();

    LookupRecorder m_recorder;
    ShownTexts m_shown;
    QStringList m_problems;
    // Names whose widget has not been found yet. whenOpen adds to it, and its timer takes the name
    // out again on success or when time runs out.
    QStringList m_awaited;
    QTemporaryDir m_folder;
    QWidget m_window;  // the parent of every dialog, as the report window is
};

// Has to be called before the dialog is opened, because exec() does not return until the dialog
// closes. The timer started here goes on ticking inside that inner event loop, and that is how
// `act` gets to run.
void TestQtDialogs::whenOpen(const QString &what, std::function<QWidget *()> find, std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer(this);
    // Shared because the callback outlives this function and has to keep measuring from the moment
    // the wait began.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    m_awaited.append(what);
    connect(timer, &QTimer::timeout, this, [this, timer, elapsed, what, find, act] {
        QWidget *widget = find();
        // Nothing yet and time left: the timer tries again 10 ms later.
        if (!widget && elapsed->elapsed() < 10000)
            return;
        // Stopped before `act` runs, because `act` may run event loops of its own, in which a
        // further tick would call it a second time on the same widget.
        timer->stop();
        // This code runs inside the timer's own signal, so the timer must not be deleted outright
        // here.
        timer->deleteLater();
        m_awaited.removeOne(what);
        if (widget)
            act(widget);
        else
            problem(what + QStringLiteral(" never opened"));
    });
    timer->start(10);
}

namespace {
// The dialog now open over `outer`, once it shows.
template <typename Dialog>
QWidget *modalOver(const QWidget *outer)
{
    // A dialog of another kind gives null, and the wait goes on. The comparison with `outer`
    // matters when both are of the kind asked for: while the print dialog waits for its
    // properties, it is itself the active modal QDialog and would be taken for them.
    auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
    return dialog && dialog != outer && dialog->isVisible() ? dialog : nullptr;
}

QWidget *openMenu()
{
    // The cast leaves out popups that are not menus, such as the list of a combo box.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu && menu->isVisible() ? menu : nullptr;
}

// The button of a button box that neither accepts nor rejects: the print
// dialog's "Options >>", the message box's "Show Details...".
QPushButton *otherButton(const QWidget *dialog)
{
    // Goes by role and not by label, because the label changes with the language. The first such
    // button is returned, and null if there is none, so callers test the result.
    for (const QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        for (QAbstractButton *button : box->buttons()) {
            const QDialogButtonBox::ButtonRole role = box->buttonRole(button);
            if (role != QDialogButtonBox::AcceptRole && role != QDialogButtonBox::RejectRole
                && role != QDialogButtonBox::YesRole && role != QDialogButtonBox::NoRole)
                return qobject_cast<QPushButton *>(button);
        }
    }
    return nullptr;
}
}  // namespace

void TestQtDialogs::initTestCase()
{
    // The order counts: the translator installed last is asked first, so the recorder comes after
    // the program's translations, and both come before the first dialog is built.
    installTranslations(*QCoreApplication::instance());
    QCoreApplication::installTranslator(&m_recorder);
    QVERIFY(m_folder.isValid());

    // Each call returns only when its dialogs are closed again. A QVERIFY that fails inside one of
    // them leaves that helper alone, and the next ones still run.
    openFileChooser();
    openPrintDialog();
    openMessageBox();
    openProgressDialog();
    openLineEditMenu();
    openDateEditMenu();

    // A wait still listed here had its event loop end before the widget came, so its timer had no
    // chance to report the ten seconds.
    for (const QString &what : std::as_const(m_awaited))
        problem(what + QStringLiteral(" never opened"));
    // Guards against an empty success: a place that was never read contains no English word
    // either, and the search would pass. A name added to the inspections below belongs in this
    // list too.
    for (const char *where :
         {"the file chooser", "the file chooser's list menu", "the file chooser's places menu",
          "the question before replacing a file", "the print dialog", "the print dialog's options",
          "the printer's properties", "the message box", "the message box with its details", "the progress dialog",
          "the line edit's menu", "the date edit's menu", "the date edit's calendar"}) {
        if (!m_shown.has(QLatin1String(where)))
            problem(QStringLiteral("nothing was read in ") + QLatin1String(where));
    }
    QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join(u'\n')));
}

void TestQtDialogs::openFileChooser()
{
    // A folder as the clerk's documents: a subfolder and an earlier export,
    // so that the list shows a folder's and a PDF file's type, size and date.
    QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("Arsip")));
    QFile earlier(m_folder.filePath(QStringLiteral("Laporan.pdf")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("%PDF-1.4\n");
    // Closed before the chooser opens, so that the bytes are on disk and the list has a size to
    // show.
    earlier.close();

    whenOpen(
        QStringLiteral("the file chooser"), [this] { return modalOver<QFileDialog>(&m_window); },
        [this](QWidget *dialog) { inspectFileChooser(static_cast<QFileDialog *>(dialog)); });
    // As the report window asks (ReportWindow::chooseFile), with its caption
    // and filter as the program's translation gives them.
    QFileDialog::getSaveFileName(&m_window, QStringLiteral("Ekspor ke PDF"),
                                 m_folder.filePath(QStringLiteral("Laporan.pdf")),
                                 QStringLiteral("Berkas PDF (*.pdf)"));
}

void TestQtDialogs::inspectFileChooser(QFileDialog *dialog)
{
    // The rows' type, size and date come from a worker thread.
    auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    // Ready when the folder's two rows are there and exactly one cell is empty. Qt's file model
    // has four columns, which makes eight cells: seven filled, and the size of "Arsip" blank. More
    // blanks mean that the worker thread has not delivered yet.
    const auto filled = [list] {
        const QAbstractItemModel *model = list->model();
        if (model->rowCount(list->rootIndex()) != 2)
            return false;
        int empty = 0;  // the folder's size
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < model->columnCount(list->rootIndex()); ++column)
                empty += model->index(row, column, list->rootIndex()).data().toString().isEmpty();
        }
        return empty == 1;
    };
    // `list` is tested first because `filled` uses it without asking.
    if (!list || !QTest::qWaitFor(filled, 10000)) {
        problem(QStringLiteral("the file chooser never listed its folder"));
        // The chooser has to be closed on this way out too, or getSaveFileName would not return
        // and the run would hang.
        dialog->reject();
        return;
    }
    m_shown.addWidget(QStringLiteral("the file chooser"), dialog);

    // Right-click on the earlier export, and on a place in the side bar.
    const QModelIndexList files = list->model()->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                                       QStringLiteral("Laporan.pdf"), 1, Qt::MatchExactly);
    // value(0) gives an invalid index instead of failing when the file is not in the list.
    const QModelIndex file = files.value(0);
    // The wait is set up before the signal below is emitted, because the menu runs its own event
    // loop and control comes back only when it is closed.
    whenOpen(QStringLiteral("the file chooser's list menu"), openMenu, [this](QWidget *menu) {
        m_shown.addMenu(QStringLiteral("the file chooser's list menu"), static_cast<QMenu *>(menu));
        menu->close();
    });
    // Emitting the signal does what a right-click would, without depending on a real mouse
    // position.
    emit list->customContextMenuRequested(list->visualRect(file).center());
    auto *places = dialog->findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
    // With no place in the side bar there is no menu to open; initTestCase then reports that
    // nothing was read there.
    if (places && places->model()->rowCount() > 0) {
        whenOpen(QStringLiteral("the file chooser's places menu"), openMenu, [this](QWidget *menu) {
            m_shown.addMenu(QStringLiteral("the file chooser's places menu"), static_cast<QMenu *>(menu));
            menu->close();
        });
        emit places->customContextMenuRequested(places->visualRect(places->model()->index(0, 0)).center());
    }

    // Saving over the earlier export asks first.
    whenOpen(
        QStringLiteral("the question before replacing a file"), [dialog] { return modalOver<QMessageBox>(dialog); },
        [this](QWidget *question) {
            m_shown.addWidget(QStringLiteral("the question before replacing a file"), question);
            // "No" keeps the earlier export and leaves the chooser open, so the chooser is closed
            // separately below.
            static_cast<QMessageBox *>(question)->button(QMessageBox::No)->click();
        });
    dialog->selectFile(QStringLiteral("Laporan.pdf"));
    // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
    // virtual, so the file dialog's own version still runs and asks about the existing file.
    static_cast<QDialog *>(dialog)->accept();  // as the save button does
    dialog->reject();
}

void TestQtDialogs::openPrintDialog()
{
    // As the report window prints (ReportWindow::print).
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(defaultReportPageLayout());
    QPrintDialog dialog(&printer, &m_window);
    // Gives the page range fields limits to work with; the option on the next line makes the range
    // available.
    dialog.setMinMax(1, 3);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    whenOpen(
        QStringLiteral("the print dialog"), [this] { return modalOver<QPrintDialog>(&m_window); },
        [this](QWidget *shown) { inspectPrintDialog(static_cast<QPrintDialog *>(shown)); });
    // Blocks until inspectPrintDialog rejects the dialog, so nothing is printed.
    dialog.exec();
}

// Read twice under two names, before and after the options are unfolded, because hidden widgets
// are not read.
void TestQtDialogs::inspectPrintDialog(QPrintDialog *dialog)
{
    m_shown.addWidget(QStringLiteral("the print dialog"), dialog);
    if (QPushButton *options = otherButton(dialog)) {
        options->click();
        m_shown.addWidget(QStringLiteral("the print dialog's options"), dialog);
    }

    // The printer's properties, every tab of them.
    if (auto *properties = dialog->findChild<QPushButton *>(QStringLiteral("properties"))) {
        whenOpen(
            QStringLiteral("the printer's properties"), [dialog] { return modalOver<QDialog>(dialog); },
            [this](QWidget *shown) {
                for (QTabWidget *tabs : shown->findChildren<QTabWidget *>()) {
                    for (int tab = 0; tab < tabs->count(); ++tab) {
                        // Only the page in front is visible, so each is brought forward before the
                        // dialog is read again. Texts outside the tabs are then collected several
                        // times, which does no harm, as the search removes duplicates from its
                        // findings.
                        tabs->setCurrentIndex(tab);
                        m_shown.addWidget(QStringLiteral("the printer's properties"), shown);
                    }
                }
                // Read once more for a dialog that has no tabs at all.
                m_shown.addWidget(QStringLiteral("the printer's properties"), shown);
                // Closes the properties so that the click() that opened them returns.
                static_cast<QDialog *>(shown)->reject();
            });
        properties->click();
    }

    dialog->reject();
}

// Opened with show(), which returns at once, so the box can be read directly without whenOpen. All
// four standard buttons are there to have their labels read.
void TestQtDialogs::openMessageBox()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Data Entry"), QStringLiteral("Hapus tagihan ini?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel, &m_window);
    // A detailed text is what makes the message box add its details button.
    box.setDetailedText(QStringLiteral("1062"));
    box.show();
    m_shown.addWidget(QStringLiteral("the message box"), &box);
    if (QPushButton *details = otherButton(&box)) {
        // The click unfolds the details and changes the button's label, so the box is read a
        // second time under another name.
        details->click();
        m_shown.addWidget(QStringLiteral("the message box with its details"), &box);
    }
    box.close();
}

// Shown directly instead of waiting for the delay after which a progress dialog appears by itself.
void TestQtDialogs::openProgressDialog()
{
    QProgressDialog progress(&m_window);
    progress.setRange(0, 0);
    progress.show();
    m_shown.addWidget(QStringLiteral("the progress dialog"), &progress);
    progress.close();
}

void TestQtDialogs::openLineEditMenu()
{
    QLineEdit edit(&m_window);
    edit.setText(QStringLiteral("Budi"));
    // The caller owns this menu. Being declared after `edit`, it is destroyed before it, so the
    // line edit does not delete its child menu a second time. It is read without being opened.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    m_shown.addMenu(QStringLiteral("the line edit's menu"), menu.get());
}

void TestQtDialogs::openDateEditMenu()
{
    // As the entry window's day pickers: a date with a calendar to pick from.
    QDateEdit edit(QDate(2024, 5, 1));
    edit.setCalendarPopup(true);
    edit.show();
    // The click below is given in screen coordinates, so the window has to be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    whenOpen(QStringLiteral("the date edit's menu"), openMenu, [this](QWidget *menu) {
        m_shown.addMenu(QStringLiteral("the date edit's menu"), static_cast<QMenu *>(menu));
        menu->close();
    });
    const QPoint inside = edit.rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, edit.mapToGlobal(inside));
    // sendEvent delivers at once and the menu opens inside this call, so the wait above must
    // already be running.
    QApplication::sendEvent(&edit, &click);

    // What its calendar shows: month and week-day names, the day's tool tips.
    QCalendarWidget calendar;
    calendar.setSelectedDate(edit.date());
    // Has to be shown before it is read, since addWidget passes over invisible widgets.
    calendar.show();
    m_shown.addWidget(QStringLiteral("the date edit's calendar"), &calendar);
}

// One row per word, so a failure names the word. Words are matched whole, which is why both
// "Detail" and "Details", or "Page" and "Pages", have a row.
void TestQtDialogs::noEnglishWordIsShown_data()
{
    QTest::addColumn<QString>("word");
    for (const char *word : {"Export",
                             "Print",
                             "Cancel",
                             "Save",
                             "Open",
                             "Month",
                             "Page",
                             "changed",
                             "lines",
                             "File",
                             "Name",
                             "Size",
                             "Type",
                             "Date Modified",
                             "Copies",
                             "Paper",
                             "Options",
                             "Close",
                             "Properties",
                             "Look in",
                             "Detail",
                             "Details",
                             "Directory",
                             "Parent",
                             "Back",
                             "Forward",
                             "New",
                             "View",
                             "Show",
                             "Hide",
                             "hidden",
                             "Rename",
                             "Delete",
                             "Yes",
                             "No",
                             "Undo",
                             "Redo",
                             "Cut",
                             "Copy",
                             "Paste",
                             "Select All",
                             "Step",
                             "Scroll",
                             "Printer Properties",
                             "Location",
                             "Preview",
                             "Collate",
                             "Color",
                             "Grayscale",
                             "Reverse",
                             "Portrait",
                             "Landscape",
                             "Orientation",
                             "Margins",
                             "Width",
                             "Height",
                             "Pages",
                             "Even",
                             "Odd",
                             "Duplex",
                             "Double Sided",
                             "Settings",
                             "Output",
                             "Range",
                             "Job",
                             "Advanced",
                             "Custom",
                             "Automatic",
                             "already exists",
                             "replace",
                             "Please",
                             "Computer",
                             "Unknown"})
        QTest::newRow(word) << QString::fromLatin1(word);
}

void TestQtDialogs::noEnglishWordIsShown()
{
    if (machineSpeaksEnglish())
        QSKIP("The machine speaks English: Qt's own texts stay English");
    QFETCH(QString, word);
    // Whole words in either case: "No" is found in "no" but not in "Nomor", and "Print" not in
    // "Printer". escape() keeps characters with a meaning in patterns literal.
    const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (const ShownText &shown : m_shown.texts()) {
        if (shown.text.contains(whole))
            found.append(shown.where + QStringLiteral(": ") + shown.text);
    }
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestQtDialogs::everyTextQtAsksForIsTranslated()
{
    if (machineSpeaksEnglish())
        QSKIP("The machine speaks English: nothing is translated");
    // A separate translator holding Qt's texts alone, so a translation from the program's own file
    // cannot stand in for a missing one.
    QTranslator qt;
    QVERIFY(qt.load(QStringLiteral(":/i18n/qt_id.qm")));
    QStringList untranslated;
    // Goes beyond what was on the screen: texts that Qt looked up but did not show are checked as
    // well.
    for (const LookupRecorder::Lookup &lookup : m_recorder.lookups()) {
        // Key names (Ctrl, Shift, Del, ...) read the same on an Indonesian keyboard.
        if (!isQtsContext(lookup.context) || lookup.context == "QShortcut")
            continue;
        // Context, source, disambiguation and number must all be passed as Qt gave them, as the
        // same word may be translated differently in another context. An empty answer means there
        // is no entry.
        if (qt.translate(lookup.context, lookup.source, lookup.disambiguation, lookup.n).isEmpty())
            untranslated.append(QStringLiteral("%1 | %2 | %3")
                                    .arg(QString::fromUtf8(lookup.context), QString::fromUtf8(lookup.source),
                                         QString::fromUtf8(lookup.disambiguation)));
    }
    untranslated.removeDuplicates();
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
}

// Texts are written as withoutAccelerators leaves them, without the ampersands, and the places as
// the inspections name them.
void TestQtDialogs::englishMachineKeepsQtsEnglish_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    QTest::newRow("the file chooser's folder label") << "the file chooser"
                                                     << "Look in:";
    QTest::newRow("the file chooser's save button") << "the file chooser"
                                                    << "Save";
    QTest::newRow("the file chooser's size column") << "the file chooser"
                                                    << "Size";
    QTest::newRow("the replace question") << "the question before replacing a file"
                                          << "Laporan.pdf already exists.\nDo you want to replace it?";
    QTest::newRow("the print button") << "the print dialog"
                                      << "Print";
    QTest::newRow("the copies label") << "the print dialog's options"
                                      << "Copies:";
    QTest::newRow("the paper size label") << "the printer's properties"
                                          << "Page size:";
    QTest::newRow("the details button") << "the message box"
                                        << "Show Details...";
    QTest::newRow("the line edit's select all") << "the line edit's menu"
                                                << "Select All";
    QTest::newRow("the date edit's step up") << "the date edit's menu"
                                             << "Step up";
    QTest::newRow("the progress dialog's cancel") << "the progress dialog"
                                                  << "Cancel";
}

void TestQtDialogs::englishMachineKeepsQtsEnglish()
{
    if (!machineSpeaksEnglish())
        QSKIP("The machine does not speak English: the English run checks this");
    QFETCH(QString, where);
    QFETCH(QString, text);
    QStringList there;
    // Gathers everything read in that place, so a failure can list what was there instead.
    for (const ShownText &shown : m_shown.texts()) {
        if (shown.where == where)
            there.append(shown.text);
    }
    // Compares whole texts, unlike the word search: "Copies:" must be there with its colon.
    QVERIFY2(there.contains(text), qPrintable(there.join(u'\n')));
}

// Creates the QApplication before the test object, whose member m_window is a widget and needs
// one.
QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
