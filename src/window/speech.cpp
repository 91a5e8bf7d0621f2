#include "window/speech.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include "exercise/exercise.h"
#include "figure/figure.h"
#include "reasoning/rows.h"
#include "screen/layout.h"
#include "session/spoken_again.h"
#include "texts/bilans.h"
#include "texts/fill.h"
#include "texts/messages.h"
#include "texts/speech.h"
#include "window/text.h"

namespace tribulo {

using namespace speech;

Speech::Speech(QWidget& window, const ControlWidgets& widgets, const Jouer& jouer)
    : QObject(&window), widgets_(widgets), jouer_(jouer), announcer_(new Announcer(&window)) {
    // F2 is free in Qt's line edits and buttons and in the screen reader's
    // own keys (those go with its Insert key), so the pupil stays where they type.
    auto* repeat = new QShortcut(QKeySequence(Qt::Key_F2), &window);
    repeat->setContext(Qt::WindowShortcut);
    repeat->setAutoRepeat(false);
    connect(repeat, &QShortcut::activated, this, &Speech::RepeatStatement);

    // A box's description changes only while the box does not have the
    // focus: a screen reader speaks a change of the focused control's
    // description, and the hat key has said what happened already. Queued,
    // so that the focus has been announced as moved first.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        QTimer::singleShot(0, this, &Speech::RefreshHatDescriptions);
    });
    RefreshHatDescriptions();

    // Lines that appear without taking the focus are said as they appear:
    // the isosceles property's echo over the side row, which opens with no
    // message, and the lines that tell why the halving or the equal base
    // angles hold, once the isosceles property is cited.
    for (Control line : {Control::ppte0, Control::Label8, Control::Label9}) {
        if (QWidget* w = widgets_[line]) w->installEventFilter(this);
    }
}

bool Speech::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent) {
        if (auto* line = qobject_cast<QLabel*>(watched)) announcer_->Say(line->text());
        if (auto* echo = qobject_cast<QLineEdit*>(watched)) announcer_->Say(echo->text());
    }
    return QObject::eventFilter(watched, event);
}

void Speech::NewStatement() {
    const QString spoken = Q(SpokenStatement(jouer_.exercise()));
    if (QWidget* opening = widgets_[Control::consigne1]) opening->setAccessibleDescription(spoken);
    RefreshHatDescriptions();
    announcer_->Say(spoken);
}

void Speech::RepeatStatement() {
    const std::string said = SpokenAgain(jouer_.exercise(), seriesCode_, exerciseNumber_, bilanCode_);
    Say(said.empty() ? kNoStatementYet : said);
}

void Speech::SetSeries(const std::string& code, int exercise) {
    seriesCode_ = code;
    exerciseNumber_ = exercise;
}

void Speech::AfterMessage(const QString& text) {
    if (text == Q(message::kContinueSubstitution) || text == Q(message::kContinueSubstitutionEquilateral)) {
        Say(kHatsByKeyboard);
    }
}

std::string Speech::FoundOnFigure() const {
    const Exercise& e = jouer_.exercise();
    // A question of nature draws its marks only once solved: they are news.
    const std::string marks = e.kind == Kind::Nature ? MarksText(FactsOf(e, true)) : std::string();
    if (!marks.empty()) {
        return Fill(kFoundOnFigureWithMarks, {{"angle", e.angleName3}, {"degres", e.degreeText3}, {"codages", marks}});
    }
    return Fill(kFoundOnFigure, {{"angle", e.angleName3}, {"degres", e.degreeText3}});
}

bool Speech::HatDrawn(int term) const {
    const QWidget* hat = widgets_[jouer_.tables().Hat(kSubstitutionRow.hats[term])];
    return hat && !hat->isHidden();
}

void Speech::RefreshHatDescriptions() {
    const QWidget* focused = QApplication::focusWidget();
    for (const HatArea& a : kHatAreas) {
        const Control box = jouer_.tables().EditSlot(TermSlot(kSubstitutionRow, a.term));
        QWidget* w = widgets_[box];
        if (!w || w == focused) continue;
        const QString description =
            Q(HatDrawn(a.term) ? kBoxHasHat : kBoxHasNoHat) + Q(LayoutOf(box).accessibleDescription);
        if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
    }
}

void Speech::Say(std::string_view sentence) { announcer_->Say(Q(sentence)); }

}  // namespace tribulo
