#include "window/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <utility>

#include "texts/teacher.h"
#include "figure/figure.h"
#include "reasoning/rows.h"
#include "window/announcer.h"
#include "window/application.h"
#include "window/control_factory.h"
#include "window/figure_host.h"
#include "window/hint_keys.h"
#include "window/hints_panel.h"
#include "window/property_list.h"
#include "window/row_shape_names.h"
#include "window/text.h"
#include "window/widgets.h"
#include "screen/layout.h"
#include "texts/controls.h"
#include "texts/speech.h"

namespace tribulo {

MainWindow::MainWindow(RandomSource& random, MessagePresenter presenter)
    : screen_(*this, widgets_,
              // Once a message is closed, what it said for the mouse is said for the keys.
              [this, presenter = std::move(presenter)](QWidget* window, const QString& text) {
                  if (presenter) presenter(window, text);
                  if (speech_) speech_->AfterMessage(text);
              },
              &extras_),
      session_(screen_, random) {
    DressMainWindow(*this);
    BuildWindow();
    speech_ = new Speech(*this, widgets_, session_.jouer());
    new RowShapeNames(this, widgets_, session_.jouer());
    // A hint that joins the panel is read out as it appears (one in a message
    // box is read as the box's alert).
    connect(this, &MainWindow::hintAdded, speech_,
            [this](const QString& line) { speech_->Say(line.toStdString()); });
    SetTabOrder(widgets_, extras_);
    WireEvents();

    // Restored bounds. move() places the frame's corner; the frame itself is
    // the window manager's, so the client size assumes a common one (8 pixels
    // each side, 31 for the caption).
    resize(kWindowOuterWidth - 16, kWindowOuterHeight - 39);
    move(kWindowLeft, kWindowTop);
    setWindowState(windowState() | Qt::WindowMaximized);
    widget(Control::Button1)->setFocus();

    session_.Start();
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

    // The added controls are none of the 57: like the figure, they lie on
    // the viewport and follow the scrolled area, at their table places on it.
    extras_ = BuildExtraControls(scroll_->viewport(), font());
    // A click on "Indice" leaves the focus in the box the pupil is typing in.
    extras_[ExtraControl::Indice]->setFocusPolicy(Qt::TabFocus);

    // The hints go under the figure and follow it, and the scrolled area.
    area->installEventFilter(this);
    installEventFilter(this);
    for (const FlowStep& step : NatureRowFlow()) extras_[step.control]->installEventFilter(this);
    connect(figure_, &FigureHost::moved, this, &MainWindow::PlaceHintsPanel);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool area = watched == this || watched == scroll_->widget();
    switch (event->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            // A control of the nature row came, went or took its text's
            // width: the row closes up.
            if (!area) PlaceExtras();
            break;
        case QEvent::Resize:
            if (!area) {
                PlaceExtras();
                break;
            }
            // Before the window's layout hears of it, so that it lays out
            // the area with the tally's line already on or off.
            if (watched == this) PlaceTally(static_cast<QResizeEvent*>(event)->size().height());
            [[fallthrough]];
        case QEvent::Move:
            if (watched == scroll_->widget()) {
                PlaceExtras();
                PlaceHintsPanel();
            }
            break;
        default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The tally's line may have come or gone with this size; the scroll
    // bars would follow only at the next turn of the event loop, and the
    // figure be placed meanwhile beside one that is going.
    scroll_->setVerticalScrollBarPolicy(scroll_->verticalScrollBarPolicy());
}

void MainWindow::PlaceExtras() {
    const QPoint origin = scroll_->widget()->pos();
    const std::array<QPoint, kExtraControlCount> places = ExtraPlaces(extras_);
    for (std::size_t i = 0; i < places.size(); ++i) extras_.all[i]->move(origin + places[i]);
}

// Every action of the pupil ends here: the hints, the tally, the figure and
// the speech are drawn again from what the session says changed.
void MainWindow::Show(const Outcome& outcome) {
    ShowHints(outcome);
    const bool solvedNow = jouer().Solved() && !figureSolved_;
    figureSolved_ = jouer().Solved();
    RefreshFigure();
    // One utterance: a screen reader reads the speaker's name of the moment,
    // so a second sentence said at once would be heard in place of the first.
    std::string said;
    // The found measure is written on the figure: said, where the figure shows.
    if (solvedNow && !figure_->Rect().isEmpty()) said = speech_->FoundOnFigure();
    for (const std::string& sentence : outcome.speak) said += (said.empty() ? "" : " ") + sentence;
    if (!said.empty()) speech_->Say(said);
}

// The current triangle, once there is one, with its found measure after "Bravo !".
void MainWindow::RefreshFigure() {
    figure_->Show(jouer().exercise(), jouer().Solved());
    RefreshLitAngle();
}

// The angle named in the answer box that has the focus, if its text names
// one; otherwise the angle the last hint names, if it does.
void MainWindow::RefreshLitAngle() {
    const Exercise& e = jouer().exercise();
    std::optional<std::string> typed;
    if (QWidget* focused = QApplication::focusWidget()) {
        for (const ControlLayout& row : Layout()) {
            if (row.kind == ControlKind::Edit && widget(row.control) == focused) {
                typed = screen_.Text(row.control);
                break;
            }
        }
        for (ExtraControl box : kNatureReasonBoxes) {
            if (extras_[box] == focused) typed = screen_.Text(box);
        }
    }
    if (e.kind != Kind::None && (!typed || !AngleNamedBy(FactsOf(e), *typed))) {
        typed = hintAngle_;
    }
    figure_->LightAngleNamedBy(e, typed);
}

void MainWindow::WireEvents() {
    // Only a new exercise and "Bravo !" change the figure; it is handed the
    // triangle after every button, and lays itself out again only then.
    auto onClick = [this](Control c) {
        auto* button = ControlAs<QPushButton>(widgets_, c);
        if (!button) return;
        connect(button, &QPushButton::clicked, this, [this, c] { Show(session_.Press(c)); });
    };
    // "Nouvelle consigne": the statement is said before the changes that
    // cleared the last exercise's rows reach a screen reader, so that it
    // comes at once; it is on the screen by then.
    if (auto* button = ControlAs<QPushButton>(widgets_, Control::Button1)) {
        connect(button, &QPushButton::clicked, this, [this] {
            AccessibilityHold hold;
            Show(session_.Press(Control::Button1));
            ShowSeriesLine();
            hold.Release([this] { speech_->NewStatement(); });
        });
    }
    for (Control c : {Control::Button2, Control::valid0, Control::valid2, Control::valid3, Control::valid4,
                      Control::valid5}) {
        onClick(c);
    }

    // Each click area draws or erases the hat of the box below it; in that
    // box, Ctrl+Up does the same through the same handler, for a pupil
    // without a mouse. Either way, the pupil hears what became of the hat.
    const ControlTables& tables = jouer().tables();
    for (const HatArea& a : kHatAreas) {
        const Control zone = tables.Zone(a.area);
        const Control box = tables.EditSlot(TermSlot(kSubstitutionRow, a.term));
        auto toggle = [this, zone] {
            Show(session_.HatArea(zone));
            speech_->RefreshHatDescriptions();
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
    // raised by the program's writes), and each pick (PropertyList::picked).
    if (auto* list = qobject_cast<PropertyList*>(list_); list && list->lineEdit()) {
        auto change = [this] { Show(session_.ListChanged()); };
        connect(list->lineEdit(), &QLineEdit::textEdited, this, change);
        connect(list, &PropertyList::picked, this, change);
        connect(list, &PropertyList::endReached, speech_,
                [this](bool top) { speech_->Say(top ? speech::kListTop : speech::kListBottom); });
        // An editable QComboBox also "activates" the item whose text the field
        // holds when the field's editing finishes (Enter, or the focus leaving
        // it, as when a pick disables the list): no pick of the pupil's, and a
        // second run of the change for text already handled as typed. Cut that link.
        QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
    }

    // The nature row's "valider", for a question of nature.
    if (auto* validNature = qobject_cast<QPushButton*>(extras_[ExtraControl::validNature])) {
        connect(validNature, &QPushButton::clicked, this,
                [this] { Show(session_.Press(ExtraControl::validNature)); });
    }
    // Its reason boxes: the hat over a name, and the figure's lit angle.
    for (ExtraControl box : kNatureReasonBoxes) {
        if (auto* edit = qobject_cast<QLineEdit*>(extras_[box])) {
            connect(edit, &QLineEdit::textChanged, this, [this] {
                session_.NatureReasonChanged();
                RefreshLitAngle();
            });
        }
    }

    // The natures the arrows reach, which the screen reader does not hear of.
    if (auto* natures = qobject_cast<ChoiceList*>(extras_[ExtraControl::natureList])) {
        // A nature picked brings the boxes it needs (the program's writes are silent).
        connect(natures, &QComboBox::currentIndexChanged, this, [this] { session_.NatureChosen(); });
        connect(natures, &ChoiceList::itemReached, speech_,
                [this](const QString& item) { speech_->Say(item.toStdString()); });
        connect(natures, &ChoiceList::endReached, speech_,
                [this](bool top) { speech_->Say(top ? speech::kListTop : speech::kListBottom); });
    }

    // "Indice"; F1, F3 and the panel's place in the tab order are HintKeys'.
    auto* indice = qobject_cast<QPushButton*>(extras_[ExtraControl::Indice]);
    connect(indice, &QPushButton::clicked, this, [this] { AskForHint(); });
    new HintKeys(*this, *indice, [this] { return PanelHasRoom(); }, session_.tutor(), session_.jouer(), *speech_,
                 [this](const std::string& text) { ShowHintInBox(text); });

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
