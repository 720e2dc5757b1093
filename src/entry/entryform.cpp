#include "entry/entryform.h"

#include "entry/daylistmodel.h"
#include "ui/datetyping.h"
#include "ui/failuremessage.h"
#include "ui/formscaler.h"
#include "ui/scaleshortcuts.h"
#include "ui_entryform.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTreeView>

#include <algorithm>
#include <iterator>

namespace {

// Widths of the day list's columns, left to right, in pixels at 96 dpi:
// No, No. KTP, Nama Tamu, Kamar, Tarif, Lama Inap, Tagihan.
constexpr int listColumnWidths[] = {27, 96, 96, 96, 107, 96, 107};

// Adds the faces to try after a font's own: Liberation Sans has Arial's
// metrics, and past both the style hint picks any sans serif.
void addSansFallback(QFont &font)
{
    QStringList faces = font.families();
    for (const QString &face : {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}) {
        if (!faces.contains(face))
            faces.append(face);
    }
    font.setFamilies(faces);
    font.setStyleHint(QFont::SansSerif);
}

// The font of every control but the title: a sans serif of Arial's metrics at
// 7.5 pt, 10 px at 96 dpi. At 8 pt it is drawn 11 px high and the caption
// "Tanggal Cek Out" needs 82 px of its 81 px label.
QFont windowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(7.5);
    addSansFallback(font);
    return font;
}

// The regional short date with the year in four digits: the pickers reach
// from 1601 to 9999, where two digits cannot tell the century.
QString fourDigitYears(QString format)
{
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// Makes Tab and Shift+Tab leave a date picker for the next or previous
// control, as they leave every other control of the window. QDateEdit would
// otherwise use them to step through day, month and year; the clerk still
// reaches those with the mouse and the arrow keys, and types a date whole.
class TabLeavesDatePicker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // The window moves the focus along its tab order for a Tab it receives.
        QCoreApplication::sendEvent(static_cast<QWidget *>(watched)->window(), event);
        return true;
    }
};

}  // namespace

EntryForm::EntryForm(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::EntryForm>())
{
    // The picture and the icon are compiled into the static library, whose
    // resources register only when asked; the form's picture needs them.
    Q_INIT_RESOURCE(resources);
    // Before the controls exist: Frame1's style sheet would keep its
    // children on the font they were made with.
    setFont(windowFont());
    m_ui->setupUi(this);
    m_caption = windowTitle();

    m_worker = new DatabaseWorker(this);
    m_worker->setObjectName(QStringLiteral("FormWorker"));
    connect(m_worker, &DatabaseWorker::serverSilent, this, [this] {
        m_serverSilent = true;
        showTitle();
    });
    connect(m_worker, &DatabaseWorker::serverAnswers, this, [this] {
        m_serverSilent = false;
        showTitle();
    });
    m_busyDelay.setSingleShot(true);
    m_busyDelay.setInterval(BusyAfterMilliseconds);
    connect(&m_busyDelay, &QTimer::timeout, this, [this] { showBusy(true); });

    QIcon icon;
    icon.addFile(QStringLiteral(":/frontdesk-64.png"));
    icon.addFile(QStringLiteral(":/frontdesk-256.png"));
    setWindowIcon(icon);

    // The title keeps the face, size and weight the form gives it and falls
    // back to a bold 18 pt sans serif where that face is missing.
    QFont title = m_ui->Label1->font();
    addSansFallback(title);
    m_ui->Label1->setFont(title);

    // The view asks its model for the cells' texts and alignment and for
    // the column titles; the sections exist once the model is set.
    m_dayList = new DayListModel(this);
    m_ui->ListView->setModel(m_dayList);
    QHeaderView *header = m_ui->ListView->header();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    for (int column = 0; column < int(std::size(listColumnWidths)); ++column)
        header->resizeSection(column, listColumnWidths[column]);

    auto *tabLeaves = new TabLeavesDatePicker(this);
    const QString dateFormat = fourDigitYears(locale().dateFormat(QLocale::ShortFormat));
    for (QDateEdit *picker : {m_ui->CheckOutDTPicker, m_ui->ListViewDTPicker}) {
        picker->installEventFilter(tabLeaves);
        // After the Tab filter, so that a Tab takes the typed date before it leaves.
        typeDatesAsWhole(picker);
        picker->setDisplayFormat(dateFormat);
    }

    connectHandlers();
    addHistoryAction();
    addRoomsAction();
    addKeyChangeAction();
    addGuestSearchAction();
    addPaymentAction();
    addShiftActions();
    addReceiptAction();
    m_midnight.setSingleShot(true);
    connect(&m_midnight, &QTimer::timeout, this, &EntryForm::takeDueRatesNowAndAtMidnight);

    // Last, over the form as set up: the scaler records it at its base size.
    auto *scaleKeys = new ScaleShortcuts(this, QStringLiteral("entryWindow/scale"));
    auto *scaler = m_scaler = new FormScaler(this);
    connect(scaleKeys, &ScaleShortcuts::factorChosen, scaler, &FormScaler::setChosenFactor);
    connect(scaler, &FormScaler::scaled, this, &EntryForm::keepHeadingWithinItsWidth);
    connect(scaler, &FormScaler::scaled, this, &EntryForm::keepTotalRowInView);
    connect(m_dayList, &QAbstractItemModel::modelReset, this, &EntryForm::keepTotalRowInView);
    scaler->setChosenFactor(scaleKeys->factor());
}

void EntryForm::connectHandlers()
{
    const auto onClick = [this](QAbstractButton *button, void (EntryForm::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { runAction([this, handler] { (this->*handler)(); }); });
    };
    onClick(m_ui->ExitCommand, &EntryForm::ExitCommand_Click);
    onClick(m_ui->LaporanCommand, &EntryForm::LaporanCommand_Click);
    // The actions that read or write bills: one at a time.
    const auto onActionClick = [this](QAbstractButton *button, void (EntryForm::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { startAction([this, handler] { (this->*handler)(); }); });
    };
    onActionClick(m_ui->TampilCommand, &EntryForm::TampilCommand_Click);
    onActionClick(m_ui->SimpanCommand, &EntryForm::SimpanCommand_Click);
    onActionClick(m_ui->KoreksiCommand, &EntryForm::KoreksiCommand_Click);
    onActionClick(m_ui->HapusCommand, &EntryForm::HapusCommand_Click);

    connect(m_ui->KtpText, &QLineEdit::textChanged, this, [this] { runAction([this] { KtpText_Change(); }); });
    connect(m_ui->NamaTamuText, &QLineEdit::textChanged, this, &EntryForm::showGuestHints);
    connect(m_ui->KodeKamarText, &QLineEdit::textChanged, this, [this] {
        QScopedValueRollback<bool> typing(m_clerkTyping, m_actionDepth == 0);
        runAction([this] { KodeKamarText_Change(); });
    });
    connect(m_ui->LamaInapText, &QLineEdit::textChanged, this,
            [this] { runAction([this] { LamaInapText_Change(); }); });

    connect(m_ui->ListView, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &item) { startAction([this, item] { ListView_ItemClick(item); }); });
    connect(m_ui->ListView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &EntryForm::ListView_CurrentItemChanged);
    m_ui->ListView->installEventFilter(this);

    for (QDateEdit *picker : {m_ui->CheckOutDTPicker, m_ui->ListViewDTPicker})
        connect(picker, &QDateEdit::dateChanged, this, &EntryForm::askClosedDays);
    keepMessagesClearOf(this, {m_ui->KtpText, m_ui->NamaTamuText, m_ui->KodeKamarText, m_ui->LamaInapText});
}

EntryForm::~EntryForm() = default;

void EntryForm::keepHeadingWithinItsWidth(qreal factor)
{
    QLabel *heading = m_ui->Label1;
    QFont font = heading->font();
    const qreal smallest = 8 * factor;
    while (font.pointSizeF() > smallest && QFontMetrics(font).horizontalAdvance(heading->text()) > heading->width())
        font.setPointSizeF(std::max(smallest, font.pointSizeF() - factor));
    heading->setFont(font);
}

void EntryForm::keepTotalRowInView()
{
    const int rows = m_dayList->rowCount();
    if (rows > 0)
        m_ui->ListView->scrollTo(m_dayList->index(rows - 1, 0));
}
