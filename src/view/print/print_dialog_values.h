#pragma once
// The values that a print request puts into the print dialog and takes back
// from it: the fields as texts, read as the C library reads numbers (leading
// blanks skipped, the longest valid prefix, 0 when there is none), in the C
// locale whatever the user's.

#include <string>
#include <string_view>

namespace kv {

struct PrintDialogValues {
  bool autoScale = false;
  std::string scale;
  std::string offsetX;  // millimetres
  std::string offsetY;
  std::string copies;
  int colorMode = -1;  // 0 to 2; -1 when nothing is selected
  bool currentSheetOnly = false;
  bool previewRequested = false;
};

// The dialog's starting values from g_printSettings: the scale with four
// decimals, the offsets with two, one copy, the current sheet only. Puts
// g_printCopies back to 1.
PrintDialogValues InitialPrintDialogValues();

// Stores an accepted dialog: a scale of 0 becomes 1.0 (a negative one stays),
// fewer than 2 copies become 1 and more than kMaxPrintCopies that many; a
// colour mode outside 0 to 2 is stored as 0 ("No Change").
void StorePrintDialogValues(const PrintDialogValues& values);

// atof and atoi in the C locale; atoi's result held within int.
double ReadDecimal(std::string_view text);
int ReadInteger(std::string_view text);
// printf "%.Nf" in the C locale.
std::string FormatFixed(double value, int decimals);

}  // namespace kv
