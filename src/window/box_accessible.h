#pragma once

class QLineEdit;
class QWidget;

namespace tribulo {

// What a screen reader gets from an answer box (or a property's echo), in
// place of Qt's own line edit interface, for two faults of Qt 6.4 heard
// with Orca when the pupil comes back to a box with Tab or Shift+Tab:
// - Qt reports every text attribute run as empty (it starts and ends at the
//   offset asked), and Orca, reading the focused box's line run by run,
//   stops one character short of its end: "KAH" is heard "KA". Here the run
//   is the whole text, since a box has no attributes.
// - QLineEdit selects its whole text when Tab brings the focus, so that
//   typing replaces it and End keeps it; Qt reports that selection, and Orca
//   reads the text as newly selected, again in the focused line with
//   "sélectionné", and "Texte désélectionné" on leaving. That selection is
//   not reported: the entry is heard once, as the box's line. A selection
//   the pupil makes afterwards is reported as usual.
// The box looks and behaves as before; only what is reported changes.
// focusOwner: the widget that takes the focus for the box and hands it on,
// as the property list does for its field; by default the box itself.
void ReportAsAnswerBox(QLineEdit* box, QWidget* focusOwner = nullptr);

}  // namespace tribulo
