#pragma once

#include <ostream>
#include <string>

#include "exercise/exercise.h"
#include "reasoning/reasoning_state.h"
#include "screen/controls.h"

// Words instead of bytes in GoogleTest's messages and in ctest's names.
namespace tribulo {

const char* NameOf(Kind kind);
const char* NameOf(Reasoning reasoning);
// The control's name in the layout, as the window and its tests know it.
std::string NameOf(Control c);

inline void PrintTo(Kind kind, std::ostream* os) { *os << NameOf(kind); }
inline void PrintTo(Reasoning reasoning, std::ostream* os) { *os << NameOf(reasoning); }
void PrintTo(Control c, std::ostream* os);

}  // namespace tribulo
