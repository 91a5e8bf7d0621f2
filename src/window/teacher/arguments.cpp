// The command line's arguments as bytes and as text: what the program was
// given, kept byte for byte, and echoed back safely in an error line.
#include "window/teacher/command_line.h"

#include <QString>
#include <cstdio>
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
    else std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
    out += code;
}

// Characters that would move or colour the terminal's text, or turn it
// around: the controls, and the marks that set the writing's direction.
bool Unprintable(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}


// The length of the valid UTF-8 sequence at `s` (at most `n` bytes), or 0:
// no overlong form, no surrogate, nothing past U+10FFFF.
std::size_t ValidSequence(const unsigned char* s, std::size_t n) {
    const unsigned char c = s[0];
    std::size_t length = 0;
    char32_t min = 0, point = 0;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) length = 2, min = 0x80, point = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, min = 0x800, point = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, min = 0x10000, point = c & 0x07;
    else return 0;
    if (length > n) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        point = (point << 6) | (s[i] & 0x3F);
    }
    if (point < min || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

QString ArgumentText(const char* bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    const std::size_t n = std::strlen(bytes);
    QString text;
    for (std::size_t i = 0; i < n;) {
        if (const std::size_t length = ValidSequence(s + i, n - i)) {
            text += QString::fromUtf8(bytes + i, static_cast<qsizetype>(length));
            i += length;
        } else {
            text += QChar(static_cast<char16_t>(0xDC00 + s[i]));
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
    // A byte that is not UTF-8 (a file name's, in another encoding) is given
    // back as it came, as the file system has it.
    const QString text = ArgumentText(std::string(value).c_str());
    std::vector<char32_t> characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar u = text[i];
        if (u.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            characters.push_back(QChar::surrogateToUcs4(u, text[++i]));
        } else {
            characters.push_back(u.unicode());
        }
    }
    const bool cut = characters.size() > kEchoLength;
    const std::size_t kept = cut ? kEchoLength - 1 : characters.size();
    std::string out;
    for (std::size_t i = 0; i < kept; ++i) {
        const char32_t c = characters[i];
        if (c >= 0xDC80 && c <= 0xDCFF) {
            out += static_cast<char>(c - 0xDC00);
        } else if (Unprintable(c)) {
            AppendEscaped(out, c);
        } else {
            out += QString::fromUcs4(&c, 1).toStdString();
        }
    }
    if (cut) out += "…";
    return out;
}

}  // namespace tribulo
