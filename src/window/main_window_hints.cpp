#include "window/main_window.h"

#include <QStringList>

#include "texts/fill.h"
#include "texts/speech.h"
#include "window/announcer.h"
#include "window/hints_panel.h"
#include "window/speech.h"
#include "window/text.h"

// The window's hints: the panel under the figure, or the message box where
// the panel has no room, and what asking for one does.
namespace tribulo {

void MainWindow::PlaceHintsPanel() {
    panelRoom_ = HintsPanel::RoomFor(figure_->Rect(), scroll_->widget()->geometry());
    if (hints_) hints_->Place(figure_->Rect(), scroll_->widget()->geometry());
}

HintsPanel& MainWindow::Panel() const {
    if (!hints_) {
        hints_ = new HintsPanel(scroll_->viewport());
        connect(hints_, &HintsPanel::hintAdded, this, &MainWindow::hintAdded);
        connect(hints_, &HintsPanel::endReached, speech_, [this](bool top) {
            speech_->Say(top ? speech::kHintsTop : speech::kHintsBottom);
        });
        // Read-only, after "Indice" in the tab order, to hear the hints again.
        QWidget::setTabOrder(extras_[ExtraControl::Indice], hints_);
        hints_->Place(figure_->Rect(), scroll_->widget()->geometry());
    }
    return *hints_;
}

void MainWindow::ShowHints(const Outcome& outcome) {
    extras_[ExtraControl::Indice]->setVisible(outcome.indiceOffered);
    if (nextRow_) nextRow_->setVisible(outcome.indiceOffered);
    hintAngle_ = outcome.angleToLight;

    QStringList lines;
    for (const PanelLine& line : outcome.panel) lines.append(Q(line.text));
    if (lines.isEmpty() && !hints_) return ShowTally(outcome);
    HintsPanel& panel = Panel();
    const QStringList before = panel.lines();
    panel.SetLines(lines, PanelHasRoom());
    if (outcome.answer) {
        if (outcome.answerInMessageBox) {
            ShowHintInBox(outcome.answer->text);
        } else if (panel.lines() == before) {
            // The same answer again (level 3 asked twice): said once more.
            panel.Repeat(Q(outcome.answer->text));
        }
    }
    ShowTally(outcome);
}

// A hint in the program's message box, where the panel has no room. A
// screen reader hears the hint once, from the speech, and nothing of the box.
void MainWindow::ShowHintInBox(const std::string& hint) {
    speech_->Say(Fill(speech::kHintInBox, {{"indice", hint}}));
    UnheardMessageBoxes unheard;
    screen_.ShowMessage(hint);
}

// "Indice", or F1: the answer joins the panel; where the panel has no room,
// it comes in a message box instead. The focus stays where it was.
void MainWindow::AskForHint() {
    const Outcome outcome = session_.AskHint(PanelHasRoom());
    if (!outcome.answer) return;
    ShowHints(outcome);
    RefreshLitAngle();
}

}  // namespace tribulo
