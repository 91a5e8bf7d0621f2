// The command line's arguments as bytes and as text: what the program was
// given, kept byte for byte, and echoed back safely in an error line.
#include "window/teacher/command_line.h"

#include "texts/characters.h"

#include <QString>
#include <cstdio>
#include <string_view>
#include <vector>

namespace tribulo {
namespace {

void AppendEscaped(std::string& out, char32_t c) {
    char code[12];
    switch (c) {
        case '\n': out += "\\n"; return;
        case '\t': out += "\\t"; return;
        case '\r': out += "\\r"; return;
        default: break;
    }
    if (c < 0x100) std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(c));
    else if (c < 0x10000) std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
    else std::snprintf(code, sizeof code, "\\U%08x", static_cast<unsigned>(c));
    out += code;
}

// A character as UTF-16, without any Qt decoder: those take a byte-order
// mark at the start of what they decode for a header and drop it.
void AppendCharacter(QString& text, char32_t c) {
    if (c < 0x10000) {
        text += QChar(static_cast<char16_t>(c));
    } else {
        text += QChar(QChar::highSurrogate(c));
        text += QChar(QChar::lowSurrogate(c));
    }
}

}  // namespace

QString ArgumentText(const char* bytes) {
    const std::string_view all(bytes);
    QString text;
    for (std::size_t i = 0; i < all.size();) {
        char32_t c = 0;
        if (const std::size_t length = Utf8Sequence(all.substr(i), &c)) {
            AppendCharacter(text, c);
            i += length;
        } else {
            text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(all[i])));
            ++i;
        }
    }
    return text;
}

std::string ArgumentBytes(const QString& text) {
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (u >= 0xDC80 && u <= 0xDCFF) {
            bytes += static_cast<char>(u - 0xDC00);
        } else {
            bytes += QStringView(text).mid(i, pair ? 2 : 1).toUtf8().toStdString();
            if (pair) ++i;
        }
    }
    return bytes;
}

std::string Echo(std::string_view value) {
    // Each character as its bytes, or a lone byte that is not UTF-8 (a file
    // name's, in another encoding): that is given back as it came, as the
    // file system has it.
    struct Piece {
        std::string_view bytes;
        bool utf8;  // false for a lone byte
        char32_t character;
    };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < value.size();) {
        char32_t c = 0;
        const std::size_t length = Utf8Sequence(value.substr(i), &c);
        pieces.push_back({value.substr(i, length ? length : 1), length != 0, c});
        i += length ? length : 1;
    }
    const bool cut = pieces.size() > kEchoLength;
    const std::size_t kept = cut ? kEchoLength - 1 : pieces.size();
    std::string out;
    for (std::size_t i = 0; i < kept; ++i) {
        const Piece& p = pieces[i];
        if (p.utf8 && (MovesText(p.character) || Invisible(p.character))) {
            AppendEscaped(out, p.character);
        } else {
            out += p.bytes;
        }
    }
    if (cut) out += "…";
    return out;
}

}  // namespace tribulo
