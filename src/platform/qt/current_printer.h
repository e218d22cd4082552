#pragma once
// The program's current printer: one printer for the whole application, on
// the system's default printer, made when first asked for.

class QPrinter;

namespace kv {

// The printer's defaults; null when the system has no printer.
QPrinter* CurrentPrinter();

// Tests put a printer of their own in place (not owned); null restores the
// system's.
void SetCurrentPrinterForTesting(QPrinter* printer);

}  // namespace kv
