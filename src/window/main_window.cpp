#include "window/main_window.h"

#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "window/hat.h"
#include "window/text.h"
#include "screen/layout.h"

namespace tribulo {
namespace {

constexpr char kFontFamily[] = "Comic Sans MS";

// A transparent label that reports a click released over it. A double-click
// counts as one click: pupils double-click, and a hat drawn then erased at
// once would look as if the click did nothing.
class ClickArea : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        secondOfDouble_ = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool second = std::exchange(secondOfDouble_, false);
        if (!second && event->button() == Qt::LeftButton &&
            rect().contains(event->position().toPoint()) && onClick) {
            onClick();
        }
    }

private:
    bool secondOfDouble_ = false;
};

// A picture box showing the hat at its top-left corner, scaled to its width.
class HatBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, HatPixmap(width(), devicePixelRatioF()));
    }
};

// The list's rows are 18 pixels high, whatever height the style would give them.
class FixedRowHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kListItemHeight};
    }
};

QFont FontOfHeight(const QFont& base, int pixelHeight) {
    QFont font = base;
    font.setPixelSize(pixelHeight);
    return font;
}

bool IsWindowed(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::List || kind == ControlKind::Edit ||
           kind == ControlKind::Echo;
}

}  // namespace

void ShowModalMessage(QWidget* window, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void InstallFontSubstitution() { QFont::insertSubstitution(kFontFamily, "Comic Neue"); }

MainWindow::MainWindow(RandomSource& random, MessagePresenter presenter)
    : presenter_(std::move(presenter)), jouer_(*this, random) {
    setWindowTitle(Q(kCaption));
    QIcon icon(":/icons/32x32/apps/org.tribulo.Tribulo.png");
    icon.addFile(":/icons/64x64/apps/org.tribulo.Tribulo.png");  // for screens scaled by 2
    setWindowIcon(icon);
    QFont font(kFontFamily);
    font.setPixelSize(kWindowPixelHeight);
    setFont(font);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);

    BuildControls();
    WireEvents();
    SetTabOrder();

    // Restored bounds. move() places the frame's corner; the frame itself is
    // the window manager's, so the client size assumes a common one (8 pixels
    // each side, 31 for the caption).
    resize(kWindowOuterWidth - 16, kWindowOuterHeight - 39);
    move(kWindowLeft, kWindowTop);
    setWindowState(windowState() | Qt::WindowMaximized);
    widget(Control::Button1)->setFocus();

    jouer_.FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("scrollArea");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll range is a fixed 800 x 537, smaller than the controls (the
    // buttons lie below it): the area fills the client area when that is
    // larger, so nothing is clipped then, and never shrinks below the range.
    scroll_->setWidgetResizable(true);

    auto* area = new QWidget;
    area->setObjectName("controlArea");
    area->setMinimumSize(kAreaWidth, kAreaHeight);

    // Created in declaration order, so among labels and pictures a later one
    // lies above an earlier one; then every windowed control goes on top.
    for (const ControlLayout& row : Layout()) widgets_[IndexOf(row.control)] = BuildControl(row, area);
    for (const ControlLayout& row : Layout()) {
        if (IsWindowed(row.kind)) widget(row.control)->raise();
    }

    scroll_->setWidget(area);
    setCentralWidget(scroll_);
}

QWidget* MainWindow::BuildControl(const ControlLayout& row, QWidget* area) {
    QWidget* w = nullptr;
    switch (row.kind) {
        case ControlKind::Button: {
            auto* button = new QPushButton(Q(row.text), area);
            button->setAutoDefault(false);
            w = button;
            break;
        }
        case ControlKind::List: {
            list_ = new QComboBox(area);
            list_->setEditable(true);
            // The field holds exactly what the pupil typed: no inline
            // completion (the default completer), no typed text kept as an item.
            list_->setInsertPolicy(QComboBox::NoInsert);
            list_->setCompleter(nullptr);
            list_->setItemDelegate(new FixedRowHeight(list_));
            for (std::string_view item : kPropertySentences) list_->addItem(Q(item));
            list_->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
            list_->setCurrentIndex(-1);
            list_->setEditText(Q(row.text));
            w = list_;
            break;
        }
        case ControlKind::Edit:
        case ControlKind::Echo: {
            auto* edit = new QLineEdit(Q(row.text), area);
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setReadOnly(row.kind == ControlKind::Echo);
            w = edit;
            break;
        }
        case ControlKind::Label:
        case ControlKind::ClickArea: {
            QLabel* label = row.kind == ControlKind::ClickArea ? new ClickArea(Q(row.text), area)
                                                               : new QLabel(Q(row.text), area);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setFocusPolicy(Qt::NoFocus);
            w = label;
            break;
        }
        case ControlKind::Picture:
            w = new HatBox(area);
            break;
    }
    w->setObjectName(Q(row.name));
    if (row.pixelHeight != kWindowPixelHeight) w->setFont(FontOfHeight(font(), row.pixelHeight));
    if (!row.hint.empty()) {
        w->setToolTip(Q(row.hint));
        w->setAccessibleDescription(Q(row.hint));
    }
    if (!row.accessibleName.empty()) w->setAccessibleName(Q(row.accessibleName));
    if (row.width > 0) {
        w->setGeometry(row.left, row.top, row.width, row.height);
    } else {
        w->move(row.left, row.top);
        w->adjustSize();
    }
    w->setVisible(row.shownAtStart);
    return w;
}

void MainWindow::WireEvents() {
    auto onClick = [this](Control c, void (Jouer::*handler)()) {
        connect(static_cast<QPushButton*>(widget(c)), &QPushButton::clicked, this,
                [this, handler] { (jouer_.*handler)(); });
    };
    onClick(Control::Button1, &Jouer::Button1Click);
    onClick(Control::Button2, &Jouer::Button2Click);
    onClick(Control::valid0, &Jouer::valid0Click);
    onClick(Control::valid2, &Jouer::valid2Click);
    onClick(Control::valid3, &Jouer::valid3Click);
    onClick(Control::valid4, &Jouer::valid4Click);
    onClick(Control::valid5, &Jouer::valid5Click);

    for (Control zone : {Control::zone1, Control::zone2, Control::zone3}) {
        static_cast<ClickArea*>(widget(zone))->onClick = [this, zone] { jouer_.zone1Click(zone); };
    }

    // The pupil's changes only: each edit of the field (textEdited, never
    // raised by the program's writes), and each pick of an item, by the
    // drop-down (click or Enter) or by the arrow keys or the wheel on the
    // closed list (activated).
    connect(list_->lineEdit(), &QLineEdit::textEdited, this, [this] { jouer_.pptesChange(); });
    connect(list_, &QComboBox::textActivated, this, [this] { jouer_.pptesChange(); });
    // An editable QComboBox also "activates" the item whose text the field
    // holds when the field's editing finishes (Enter, or the focus leaving it,
    // as when a pick disables the list): no pick of the pupil's, and a second
    // run of the change for text already handled as typed. Cut that link.
    QObject::disconnect(list_->lineEdit(), &QLineEdit::editingFinished, list_, nullptr);
}

void MainWindow::SetTabOrder() {
    std::vector<const ControlLayout*> stops;
    for (const ControlLayout& row : Layout()) {
        if (row.tab != kNoTab) stops.push_back(&row);
    }
    std::sort(stops.begin(), stops.end(),
              [](const ControlLayout* a, const ControlLayout* b) { return a->tab < b->tab; });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(widget(stops[i - 1]->control), widget(stops[i]->control));
    }
}

void MainWindow::SetShown(Control c, bool shown) { widget(c)->setVisible(shown); }

bool MainWindow::IsShown(Control c) const { return !widget(c)->isHidden(); }

std::string MainWindow::Text(Control c) const {
    QWidget* w = widget(c);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
    if (auto* button = qobject_cast<QPushButton*>(w)) return button->text().toStdString();
    return {};
}

void MainWindow::SetText(Control c, const std::string& text) {
    QWidget* w = widget(c);
    const QString value = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // The current item follows the text, none for the prompt, so that the
        // arrow keys step on from what the field shows.
        combo->setCurrentIndex(combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
        combo->setEditText(value);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(value);
        if (LayoutOf(c).width == 0) label->adjustSize();
    }
}

void MainWindow::SetReadOnly(Control edit, bool readOnly) {
    static_cast<QLineEdit*>(widget(edit))->setReadOnly(readOnly);
}

bool MainWindow::IsReadOnly(Control edit) const {
    return static_cast<QLineEdit*>(widget(edit))->isReadOnly();
}

void MainWindow::Focus(Control edit) { widget(edit)->setFocus(Qt::OtherFocusReason); }

void MainWindow::SetListEnabled(bool enabled) { list_->setEnabled(enabled); }

void MainWindow::ShowMessage(const std::string& text) {
    presenter_(this, QString::fromStdString(text));
}

void MainWindow::Close() { close(); }

}  // namespace tribulo
