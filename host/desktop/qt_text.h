#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace host {

// The cores hold their texts as UTF-8.
inline QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string utf8_text(const QString& text) {
    return text.toStdString();
}

}  // namespace host
