/*
 * Builds the numbered tables that map a cell's step number to its answer box, sign label and hat,
 * and shows or hides whole rows of the reasoning through Screen. Each helper takes the tables
 * BindControlTables returns, and ShowCell is the only one that moves the focus.
 */
#include "ui/control_tables.h"

#include <string>

#include "checking/messages.h"
#include "ui/screen.h"

namespace tribulo {

ControlTables BindControlTables() {
    using C = Control;
    // Slots 1 to 12 are Edit1 to Edit12, then slots 13, 14 and 15 are Edit14, Edit15 and Edit16:
    // there is no Edit13, so EditSlot(13) gives Edit14.
    ControlTables t;
    // Index 0 is never used; it holds a harmless control rather than garbage.
    t.editSlots = {C::Button1, C::Edit1,  C::Edit2,  C::Edit3,  C::Edit4,  C::Edit5,
                   C::Edit6,   C::Edit7,  C::Edit8,  C::Edit9,  C::Edit10, C::Edit11,
                   C::Edit12,  C::Edit14, C::Edit15, C::Edit16};
    // Signs 1 to 7 are Label1 to Label7, sign 8 is Label10, and signs 9 to 11 are zone1 to zone3.
    t.signLabels = {C::Button1, C::Label1, C::Label2, C::Label3, C::Label4,  C::Label5,
                    C::Label6,  C::Label7, C::Label10, C::zone1, C::zone2, C::zone3};
    t.hats = {C::Button1, C::chap1, C::chap2, C::chap3, C::chap4,  C::chap5,
              C::chap6,   C::chap7, C::chap8, C::chap9, C::chap10, C::chap11};
    return t;
}

void SetEditsReadOnly(Screen& screen, const ControlTables& t, std::uint8_t first, std::uint8_t last,
                      bool readOnly) {
    // The counter is an int so that a last of 255 cannot wrap and loop forever; each index reached
    // must still be at most 15, the table's last slot.
    for (int i = first; i <= last; ++i) screen.SetReadOnly(t.EditSlot(static_cast<std::uint8_t>(i)), readOnly);
}

void ShowCell(Screen& screen, const ControlTables& t, bool visible, std::uint8_t slot,
              std::uint8_t sign) {
    screen.SetShown(t.EditSlot(slot), visible);
    screen.SetShown(t.SignLabel(sign), visible);
    // Focus follows the showing, so after several ShowCell calls the box shown last has it.
    if (visible) screen.Focus(t.EditSlot(slot));
}

void ShowSumRow(Screen& screen, const ControlTables& t, bool visible, std::uint8_t secondSlot,
                std::uint8_t thirdSlot, std::uint8_t totalSlot, std::uint8_t thirdSign,
                std::uint8_t totalSign, std::uint8_t rowKind) {
    // Any rowKind other than 1 is taken as the substitution row; hiding leaves the prompt as it
    // was.
    if (rowKind == 1) {
        if (visible) screen.ShowMessage(std::string(message::kContinueEquality));
        screen.SetShown(Control::valid2, visible);
    } else {
        if (visible) screen.ShowMessage(std::string(message::kContinueSubstitution));
        screen.SetShown(Control::valid3, visible);
    }
    // The total's cell is shown after the third's, so the total's box ends with the focus; the
    // second box is shown without a sign and without taking the focus.
    ShowCell(screen, t, visible, thirdSlot, thirdSign);
    ShowCell(screen, t, visible, totalSlot, totalSign);
    screen.SetShown(t.EditSlot(secondSlot), visible);
}

void ShowResultRow(Screen& screen, const ControlTables& t, bool visible, std::uint8_t leftSlot,
                   std::uint8_t rightSlot, std::uint8_t sign, std::uint8_t rowKind,
                   std::uint8_t hat) {
    if (rowKind == 1) {
        if (visible) screen.ShowMessage(std::string(message::kContinueCalculation));
        screen.SetShown(Control::valid4, visible);
    } else {
        if (visible) screen.ShowMessage(std::string(message::kContinueConclusion));
        screen.SetShown(Control::valid5, visible);
    }
    // Focus ends on the left box, since the hat and the right box are shown after it without
    // taking it.
    ShowCell(screen, t, visible, leftSlot, sign);
    screen.SetShown(t.Hat(hat), visible);
    screen.SetShown(t.EditSlot(rightSlot), visible);
}

void ShowIsoscelesRow(Screen& screen, bool visible) {
    // These controls are named directly, not through the tables: Edit14 and Edit15 are also slots
    // 13 and 14, while chap12, chap13 and Label11 are in no table.
    for (Control c : {Control::ppte0, Control::Edit14, Control::Edit15, Control::Label11,
                      Control::chap12, Control::chap13, Control::valid0}) {
        screen.SetShown(c, visible);
    }
}

void ShowHat(Screen& screen, const ControlTables& t, std::uint8_t hat, bool visible) {
    screen.SetShown(t.Hat(hat), visible);
}

}  // namespace tribulo
