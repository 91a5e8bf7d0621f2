#include "window/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <utility>

#include "reasoning/rows.h"
#include "window/application.h"
#include "window/control_factory.h"
#include "window/figure_host.h"
#include "window/widgets.h"
#include "screen/layout.h"

namespace tribulo {

MainWindow::MainWindow(RandomSource& random, MessagePresenter presenter)
    : screen_(*this, widgets_, std::move(presenter)), jouer_(screen_, random) {
    DressMainWindow(*this);
    BuildWindow();
    speech_ = new Speech(*this, widgets_, jouer_);
    WireEvents();
    SetTabOrder(widgets_);

    // Restored bounds. move() places the frame's corner; the frame itself is
    // the window manager's, so the client size assumes a common one (8 pixels
    // each side, 31 for the caption).
    resize(kWindowOuterWidth - 16, kWindowOuterHeight - 39);
    move(kWindowLeft, kWindowTop);
    setWindowState(windowState() | Qt::WindowMaximized);
    widget(Control::Button1)->setFocus();

    jouer_.FormCreate();
}

// The controls go after this body has run, and losing them moves the focus:
// the figure must not hear of it from a half-destroyed window.
MainWindow::~MainWindow() { disconnect(qApp, nullptr, this, nullptr); }

void MainWindow::BuildWindow() {
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("scrollArea");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll range is a fixed 800 x 600, which holds every control down
    // to the buttons: the area fills the client area when that is larger, and
    // never shrinks below the range, so a small window scrolls to them.
    scroll_->setWidgetResizable(true);

    auto* area = new QWidget;
    area->setObjectName("controlArea");
    area->setMinimumSize(kAreaWidth, kAreaHeight);

    widgets_ = BuildControls(area, font());
    list_ = ControlAs<QComboBox>(widgets_, Control::pptes);

    scroll_->setWidget(area);
    setCentralWidget(scroll_);

    figure_ = new FigureHost(*scroll_);
}

// The current triangle, once there is one, with its found measure after "Bravo !".
void MainWindow::RefreshFigure() {
    figure_->Show(jouer_.exercise(), jouer_.Solved());
    RefreshLitAngle();
}

// The angle named in the answer box that has the focus, if its text names one.
void MainWindow::RefreshLitAngle() {
    std::optional<std::string> typed;
    if (QWidget* focused = QApplication::focusWidget()) {
        for (const ControlLayout& row : Layout()) {
            if (row.kind == ControlKind::Edit && widget(row.control) == focused) {
                typed = screen_.Text(row.control);
                break;
            }
        }
    }
    figure_->LightAngleNamedBy(jouer_.exercise(), typed);
}

void MainWindow::WireEvents() {
    // Only a new exercise and "Bravo !" change the figure; it is handed the
    // triangle after every button, and lays itself out again only then.
    auto onClick = [this](Control c, void (Jouer::*handler)()) {
        auto* button = ControlAs<QPushButton>(widgets_, c);
        if (!button) return;
        connect(button, &QPushButton::clicked, this, [this, handler] {
            (jouer_.*handler)();
            RefreshFigure();
        });
    };
    onClick(Control::Button1, &Jouer::Button1Click);
    // Connected after the handler, so the statement is on the screen when it is said.
    if (auto* button = ControlAs<QPushButton>(widgets_, Control::Button1)) {
        connect(button, &QPushButton::clicked, speech_, &Speech::NewStatement);
    }
    onClick(Control::Button2, &Jouer::Button2Click);
    onClick(Control::valid0, &Jouer::valid0Click);
    onClick(Control::valid2, &Jouer::valid2Click);
    onClick(Control::valid3, &Jouer::valid3Click);
    onClick(Control::valid4, &Jouer::valid4Click);
    onClick(Control::valid5, &Jouer::valid5Click);

    // Each click area draws or erases the hat of the box below it; in that
    // box, Ctrl+Up does the same through the same handler, for a pupil
    // without a mouse.
    const ControlTables& tables = jouer_.tables();
    // Either way, the pupil hears what became of the hat.
    for (const HatArea& a : kHatAreas) {
        const Control zone = tables.Zone(a.area);
        const Control box = tables.EditSlot(TermSlot(kSubstitutionRow, a.term));
        const QWidget* hat = widget(tables.Hat(kSubstitutionRow.hats[a.term]));
        auto toggle = [this, zone, hat, term = a.term] {
            const bool drawnBefore = hat && !hat->isHidden();
            jouer_.zone1Click(zone);
            speech_->HatHandled(term, drawnBefore);
        };
        if (auto* area = ControlAs<ClickArea>(widgets_, zone)) {
            connect(area, &ClickArea::clicked, this, toggle);
        }
        auto* hatKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), widget(box));
        hatKey->setContext(Qt::WidgetShortcut);
        hatKey->setAutoRepeat(false);  // held down, the hat changes once
        connect(hatKey, &QShortcut::activated, this, toggle);
    }

    // The pupil's changes only: each edit of the field (textEdited, never
    // raised by the program's writes), and each pick of an item, by the
    // drop-down (click or Enter) or by the arrow keys or the wheel on the
    // closed list (activated).
    if (list_ && list_->lineEdit()) {
        connect(list_->lineEdit(), &QLineEdit::textEdited, this, [this] { jouer_.pptesChange(); });
        connect(list_, &QComboBox::textActivated, this, [this] { jouer_.pptesChange(); });
        // An editable QComboBox also "activates" the item whose text the field
        // holds when the field's editing finishes (Enter, or the focus leaving
        // it, as when a pick disables the list): no pick of the pupil's, and a
        // second run of the change for text already handled as typed. Cut that link.
        QObject::disconnect(list_->lineEdit(), &QLineEdit::editingFinished, list_, nullptr);
    }

    // The figure lights the angle named in the box the pupil is typing in.
    connect(qApp, &QApplication::focusChanged, this, [this] { RefreshLitAngle(); });
    for (const ControlLayout& row : Layout()) {
        if (row.kind != ControlKind::Edit) continue;
        if (auto* edit = ControlAs<QLineEdit>(widgets_, row.control)) {
            connect(edit, &QLineEdit::textChanged, this, [this] { RefreshLitAngle(); });
        }
    }
}

}  // namespace tribulo
