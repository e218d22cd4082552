#pragma once
// cp1252 bytes of the model as Qt text, decoded by our own table.

#include <QString>
#include <string_view>

namespace kv {

QString Cp1252ToQString(std::string_view text);

}  // namespace kv
