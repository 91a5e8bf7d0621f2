/*
 * Builds the window's controls from the layout tables. NewWidget makes a widget according to a
 * row's kind, and BuildControl gives it a name, a font, a tooltip, accessible texts, a place and
 * its starting visibility. BuildControls and BuildExtraControls fill arrays in the shared control
 * numbering and raise every control that takes the focus. ExtraPlaces computes where the extra
 * controls go, reflowing the row of natures from the widgets' widths and visibility. SetTabOrder
 * chains every tab stop in ascending tab number.
 */
#include "window/control_factory.h"

#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>
#include <utility>
#include <vector>

#include "screen/layout.h"
#include "window/box_accessible.h"
#include "window/image_accessible.h"
#include "window/property_list.h"
#include "window/text.h"
#include "window/widgets.h"

namespace tribulo {
namespace {

// Checked at compile time: each sentence in the list, taken three times, must fit the entry's
// maximum length.
static_assert(std::ranges::all_of(kPropertySentences,
                                  [](std::string_view s) { return 3 * s.size() <= kMaxEntryLength; }),
              "a box must hold a few times the longest sentence it accepts");

QFont FontOfHeight(const QFont& base, int pixelHeight) {
    QFont font = base;
    font.setPixelSize(pixelHeight);
    return font;
}

// A list locked on the pupil's choice keeps its words as dark as while it
// could change: they are what the class reads on a projected screen, where
// the style's grey on grey fades out. The locked look stays in the frame.
void KeepReadableWhenLocked(QWidget* list) {
    QPalette palette = list->palette();
    // The disabled colours are copied from the active ones for the three roles that draw text.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    }
    list->setPalette(palette);
}

template <class Row>
QWidget* NewWidget(const Row& row, QWidget* area) {
    switch (row.kind) {
        case ControlKind::Button: {
            auto* button = new Button(Q(row.text), area);
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::List: {
            auto* list = new PropertyList(area);
            list->setEditable(true);
            // The field holds exactly what the pupil typed: no inline
            // completion (the default completer), no typed text kept as an item.
            list->setInsertPolicy(QComboBox::NoInsert);
            list->setCompleter(nullptr);
            list->setItemDelegate(new FixedRowHeight(list));
            for (std::string_view item : kPropertySentences) list->addItem(Q(item));
            list->lineEdit()->setMaxLength(kMaxEntryLength);
            // With no current item, the field shows row.text and not the first sentence.
            list->setCurrentIndex(-1);
            list->setEditText(Q(row.text));
            // The combo box is the focus owner: it takes the focus and hands it to its line edit,
            // so the watch has to filter the combo.
            ReportAsAnswerBox(list->lineEdit(), list);
            list->SetSpokenName(Q(row.accessibleName));
            KeepReadableWhenLocked(list);
            return list;
        }
        case ControlKind::Choice: {
            // The one choice of the window: the natures of a triangle.
            auto* choice = new ChoiceList(area);
            choice->setEditable(false);
            for (std::string_view item : kNatureWords) choice->addItem(Q(item));
            choice->setCurrentIndex(-1);
            KeepReadableWhenLocked(choice);
            return choice;
        }
        case ControlKind::Edit:
        case ControlKind::Echo: {
            auto* edit = new QLineEdit(Q(row.text), area);
            edit->setMaxLength(kMaxEntryLength);
            // Echo boxes are the same line edit, only read-only.
            edit->setReadOnly(row.kind == ControlKind::Echo);
            ReportAsAnswerBox(edit);
            return edit;
        }
        case ControlKind::Label:
        case ControlKind::ClickArea: {
            QLabel* label = row.kind == ControlKind::ClickArea ? new ClickArea(Q(row.text), area)
                                                               : new QLabel(Q(row.text), area);
            // Plain text, so a row's text is never read as rich text.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setFocusPolicy(Qt::NoFocus);
            return label;
        }
        case ControlKind::Picture: {
            auto* hat = new HatBox(area);
            ReportAsImage(hat);
            return hat;
        }
    }
    // Only returned if a kind falls outside the switch; the caller then still gets a widget.
    return new QWidget(area);  // unreachable: every kind is handled above
}

template <class Row>
QWidget* BuildControl(const Row& row, QWidget* area, const QFont& windowFont) {
    QWidget* w = NewWidget(row, area);
    w->setObjectName(Q(row.name));
    // A font is set only at a different height; the others inherit the window font.
    if (row.pixelHeight != kWindowPixelHeight) w->setFont(FontOfHeight(windowFont, row.pixelHeight));
    if (!row.hint.empty()) w->setToolTip(Q(row.hint));
    const std::string_view description =
        row.accessibleDescription.empty() ? row.hint : row.accessibleDescription;
    if (!description.empty()) w->setAccessibleDescription(Q(description));
    if (!row.accessibleName.empty()) w->setAccessibleName(Q(row.accessibleName));
    // A width of zero or less means the size comes from the widget's size hint, set by adjustSize.
    if (row.width > 0) {
        w->setGeometry(row.left, row.top, row.width, row.height);
    } else {
        w->move(row.left, row.top);
        w->adjustSize();
    }
    w->setVisible(row.shownAtStart);
    return w;
}

}  // namespace

ControlWidgets BuildControls(QWidget* area, const QFont& windowFont) {
    ControlWidgets widgets;
    // Created in declaration order, so among labels and pictures a later one
    // lies above an earlier one; then every control that takes the focus
    // goes on top.
    for (const ControlLayout& row : Layout()) {
        // Stored under IndexOf, so widgets[row.control] finds it in the second pass below.
        widgets.all[IndexOf(row.control)] = BuildControl(row, area, windowFont);
    }
    for (const ControlLayout& row : Layout()) {
        // Raised only after every control exists, so each control that takes the focus lies above
        // all labels and pictures.
        if (TakesFocus(row.kind)) widgets[row.control]->raise();
    }
    return widgets;
}

ExtraWidgets BuildExtraControls(QWidget* area, const QFont& windowFont) {
    ExtraWidgets widgets;
    for (const ExtraControlLayout& row : ExtraLayout()) {
        QWidget* w = BuildControl(row, area, windowFont);
        if (TakesFocus(row.kind)) w->raise();
        widgets.all[static_cast<std::size_t>(row.control)] = w;
    }
    return widgets;
}

std::array<QPoint, kExtraControlCount> ExtraPlaces(const ExtraWidgets& extras) {
    std::array<QPoint, kExtraControlCount> places;
    for (const ExtraControlLayout& row : ExtraLayout()) {
        places[static_cast<std::size_t>(row.control)] = QPoint(row.left, row.top);
    }
    const auto& flow = NatureRowFlow();
    std::array<int, kNatureFlowLength> widths{};
    std::array<bool, kNatureFlowLength> shown{};
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const QWidget* w = extras[flow[i].control];
        // A missing widget counts as zero wide and hidden in the flow.
        widths[i] = w ? w->width() : 0;
        shown[i] = w && !w->isHidden();
    }
    const std::array<int, kNatureFlowLength> lefts = FlowLefts(widths, shown);
    // Only the x of each flowing control changes; its y stays the one from the layout.
    for (std::size_t i = 0; i < flow.size(); ++i) places[static_cast<std::size_t>(flow[i].control)].setX(lefts[i]);
    for (std::size_t i = 0; i < kNatureHats.size(); ++i) {
        QPoint& hat = places[static_cast<std::size_t>(kNatureHats[i])];
        // Each hat takes the x of its matching reason box, so it follows that box when the row
        // reflows.
        hat.setX(places[static_cast<std::size_t>(kNatureReasonBoxes[i])].x());
    }
    return places;
}

void SetTabOrder(const ControlWidgets& widgets, const ExtraWidgets& extras) {
    std::vector<std::pair<int, QWidget*>> stops;
    for (const ControlLayout& row : Layout()) {
        if (row.tab != kNoTab) stops.emplace_back(row.tab, widgets[row.control]);
    }
    for (const ExtraControlLayout& row : ExtraLayout()) {
        if (row.tab != kNoTab) stops.emplace_back(row.tab, extras[row.control]);
    }
    // Sorted by tab number; rows with kNoTab were left out above.
    std::sort(stops.begin(), stops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each stop is chained to the next, so Tab goes up the numbers; with fewer than two stops
    // nothing is set.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    }
}

}  // namespace tribulo
