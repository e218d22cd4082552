#pragma once
// Texts of the model are 8-bit ANSI (Windows-1252). They are decoded by our
// own table when shown; OEM texts of old formats go through code page 850.

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// The Unicode character of a cp1252 byte. The five bytes that cp1252 leaves
// undefined map to the C1 control of the same value, as Windows does.
char32_t Cp1252ToUnicode(uint8_t byte);

std::string Cp1252ToUtf8(std::string_view text);

// The cp1252 byte of a Unicode character, or `missing` when cp1252 has none.
uint8_t UnicodeToCp1252(char32_t c, uint8_t missing = '?');

// The cp1252 byte for an OEM 850 byte; characters that cp1252 lacks (box
// drawing, shades) get a close ASCII stand-in.
uint8_t Oem850ToCp1252(uint8_t byte);

void Oem850ToCp1252InPlace(char* text, size_t length);

}  // namespace kv
