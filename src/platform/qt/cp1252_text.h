#pragma once
// cp1252 bytes of the model as Qt text, decoded by our own table, and back.

#include <QString>
#include <string>
#include <string_view>

namespace kv {

QString Cp1252ToQString(std::string_view text);

// Every character that a cp1252 byte decodes to becomes that byte again;
// others become '?'.
std::string QStringToCp1252(const QString& text);

}  // namespace kv
