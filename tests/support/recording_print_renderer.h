#pragma once
// A print renderer for tests: installs itself while it lives and writes
// each call as a line: "Rect(0,0,100,50,4)", "Line(...)", "Text(x,y,\"A\",1)",
// "Elements(first,end)", with what the page's mapping gives for the
// sheet point (0, 0) at the moment of the element walk.

#include <string>
#include <vector>

#include "view/print_hook.h"
#include "view/sheet_printer.h"

namespace kvtest {

class RecordingPrintRenderer final : public kv::PrintRenderer {
 public:
  RecordingPrintRenderer() { kv::SetPrintRenderer(this); }
  ~RecordingPrintRenderer() override { kv::SetPrintRenderer(nullptr); }

  void PrintElements(kv::SheetPrinter& page, uint8_t*, uint32_t first, uint32_t end, kv::Dc&) override {
    int32_t x = 0;
    int32_t y = 0;
    page.SheetToDevice(x, y);
    originAtWalk = {x, y};
    calls.push_back("Elements(" + std::to_string(first) + "," + std::to_string(end) + ")");
  }
  void PrintLine(kv::SheetPrinter& page, kv::Dc&, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                 uint8_t lineType) override {
    pens.push_back(page.m_crPen);
    calls.push_back("Line(" + Join({x1, y1, x2, y2, lineType}) + ")");
  }
  void PrintRect(kv::SheetPrinter& page, kv::Dc&, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t style,
                 uint8_t lineType) override {
    pens.push_back(page.m_crPen);
    calls.push_back("Rect(" + Join({x1, y1, x2, y2, style, lineType}) + ")");
  }
  void PrintText(kv::SheetPrinter& page, kv::Dc&, int32_t x, int32_t y, std::string_view text, kv::LogFont&,
                 int32_t alignment, int32_t*, int32_t*) override {
    pens.push_back(page.m_crPen);
    calls.push_back("Text(" + Join({x, y}) + ",\"" + std::string(text) + "\"," + std::to_string(alignment) + ")");
  }

  std::vector<std::string> calls;
  std::vector<uint32_t> pens;
  std::pair<int32_t, int32_t> originAtWalk{};

 private:
  static std::string Join(std::initializer_list<int64_t> values) {
    std::string out;
    for (const int64_t v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
  }
};

}  // namespace kvtest
