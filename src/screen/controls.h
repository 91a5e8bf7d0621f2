#pragma once

#include <cstddef>
#include <cstdint>

namespace tribulo {

// The window's 57 controls, in the order the window declares them. This order
// is also the stacking order of the labels and pictures, bottom to top.
enum class Control : std::uint8_t {
    Button1, Button2, pptes, ppte1,
    Edit1, Edit2, Edit3, Edit4, valid2,
    Edit5, Edit6, Edit7, Edit8, valid3,
    Edit9, Edit10, valid4,
    Edit11, Edit12, valid5,
    consigne1,
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
    chap4, chap5, chap6, chap7, chap8, chap9, chap10, chap11,
    chap1, chap2, chap3,
    zone1, zone2, zone3,
    consigne2, consigne3, consigne4,
    ppte0, Label11, chap12, Edit14, Label12, chap13, Edit15, Edit16, valid0,
};

inline constexpr std::size_t kControlCount = 57;
static_assert(static_cast<std::size_t>(Control::valid0) + 1 == kControlCount);

constexpr std::size_t IndexOf(Control c) { return static_cast<std::size_t>(c); }

}  // namespace tribulo
