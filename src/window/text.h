#pragma once

#include <QString>
#include <string_view>

namespace tribulo {

// The logic's texts are UTF-8; QString starts at the window's edge.
inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tribulo
