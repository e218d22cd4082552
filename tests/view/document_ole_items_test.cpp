// The embedded objects of a sheet drawn from their cached presentations: the
// formats that draw, the aspect that picks one, and a sheet's object drawn
// by the view into its record's rectangle.

#include "view/paint/document_ole_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/recording_dc.h"
#include "sheet_view_fixture.h"
#include "support/element_fixture.h"
#include "support/emf_writer.h"
#include "support/ole_presentation_fixture.h"
#include "support/sheet_fixture.h"
#include "support/temp_dir.h"
#include "support/wmf_writer.h"

namespace {

using kv::DcOp;
using kv::Rect;
using kvtest::PresentationFields;

constexpr Rect kTarget{10, 20, 110, 70};

std::vector<uint8_t> FullFrameEmf() { return kvtest::EmfWriter().rectangle(0, 0, 1000, 1000).bytes(); }
std::vector<uint8_t> FullWindowWmf() {
  return kvtest::WmfWriter().setWindowOrg(0, 0).setWindowExt(100, 100).rectangle(0, 0, 100, 100).eof().bytes();
}
std::vector<uint8_t> TwoPixelDib() { return kvtest::MakeDib(2, 1, {0x00FF0000, 0x000000FF}).Packed(); }

kv::OleItem ItemWithStorage(std::vector<uint8_t> storage) {
  kv::OleItem item;
  item.drawAspect = 1;
  item.storage = std::move(storage);
  return item;
}

kv::OleItem Item(const std::vector<PresentationFields>& presentations, uint16_t drawAspect = 1) {
  kv::OleItem item;
  item.drawAspect = drawAspect;
  item.storage = kvtest::StorageWithPresentations(presentations);
  return item;
}

std::vector<std::string> Drawn(const kv::OleItem& item, int32_t aspect = kv::kOleItemOwnAspect) {
  kv::RecordingDc dc;
  kv::OlePresentation presentation;
  if (kv::FindDrawablePresentation(item, aspect, &presentation)) kv::DrawOlePresentation(dc, presentation, kTarget);
  std::vector<std::string> out = dc.DescribeDrawing();
  for (const kv::RecordedBlit& blit : dc.blits()) {
    out.push_back("Blit(" + kvtest::FakeViewWindow::Box(blit.box) + " " + std::to_string(blit.width) + "x" +
                  std::to_string(blit.height) + ")");
  }
  return out;
}

TEST(DocumentOleItems, EachPictureFormatFillsTheTarget) {
  struct Case {
    const char* what;
    PresentationFields presentation;
    std::string expected;
  };
  const Case cases[] = {
      {"enhanced metafile", {.format = 14, .data = FullFrameEmf()}, "Rectangle(10,20,110,70)"},
      {"windows metafile", {.format = 3, .data = FullWindowWmf()}, "Rectangle(10,20,110,70)"},
      {"bitmap", {.format = 8, .data = TwoPixelDib()}, "Blit(10,20,110,70 2x1)"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> drawn = Drawn(Item({c.presentation}));
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), c.expected), drawn.end()) << c.what << ": " << ::testing::PrintToString(drawn);
  }
}

TEST(DocumentOleItems, OnlyAPictureOfTheItemsAspectThatPlaysIsDrawable) {
  struct Case {
    const char* what;
    kv::OleItem item;
    bool drawable;
  };
  const Case cases[] = {
      {"content picture", Item({{.data = FullFrameEmf()}}), true},
      {"icon only, drawn as content", Item({{.aspect = 4, .data = FullFrameEmf()}}), false},
      {"icon after a broken content picture", Item({{.data = {1, 2, 3}}, {.aspect = 4, .data = FullFrameEmf()}}, 4), true},
      {"format says enhanced, data is a windows metafile", Item({{.format = 14, .data = FullWindowWmf()}}), false},
      {"registered format", Item({{.registeredName = "Native", .data = FullFrameEmf()}}), false},
      {"bitmap with a broken header", Item({{.format = 8, .data = std::vector<uint8_t>(40, 0)}}), false},
      {"no presentation", Item({}), false},
      {"storage that is no compound file", ItemWithStorage(std::vector<uint8_t>(600, 0xD0)), false},
  };
  for (const Case& c : cases) {
    kv::OlePresentation presentation;
    EXPECT_EQ(kv::FindDrawablePresentation(c.item, kv::kOleItemOwnAspect, &presentation), c.drawable) << c.what;
  }
  // An aspect asked for explicitly overrides the item's own.
  EXPECT_FALSE(Drawn(Item({{.aspect = 4, .data = FullFrameEmf()}}), 4).empty());
}

// The host the view draws through, recording the targets it is given.
class SpyItems final : public kv::OleItemHost {
 public:
  explicit SpyItems(kv::OleItemHost& inner) : inner_(inner) {}
  int32_t GetItemState(uint32_t index) override { return inner_.GetItemState(index); }
  void DrawItem(uint32_t index, kv::Dc& dc, const Rect& target, int32_t aspect) override {
    targets.push_back(target);
    inner_.DrawItem(index, dc, target, aspect);
  }
  std::vector<Rect> targets;

 private:
  kv::OleItemHost& inner_;
};

class SheetOleObjects : public kvtest::SheetViewTest {};

TEST_F(SheetOleObjects, TheViewDrawsTheCachedPictureInTheRecordsRectangle) {
  kvtest::SheetImage image;
  image.elements = {kvtest::OleObjectRecord({.ordinal = 0, .left = 1000, .top = 1000, .right = 5000, .bottom = 3000}),
                    kvtest::OleObjectRecord({.ordinal = 1, .left = 6000, .top = 1000, .right = 9000, .bottom = 3000})};
  image.oleItems = {{.storage = kvtest::StorageWithPresentations({{.data = FullFrameEmf()}})},
                    {}};  // no presentation: an empty item
  kvtest::TempDir dir;
  ASSERT_TRUE(document.OnOpenDocument(image.build().writeTo(dir.file("ole.sch"))));
  ASSERT_EQ(document.OleItems().size(), 2u);

  kv::DocumentOleItems items([this] { return &document; });
  EXPECT_EQ(items.GetItemState(0), kv::kOleItemLoadedState);
  EXPECT_EQ(items.GetItemState(1), kv::kOleItemEmptyState);
  EXPECT_EQ(items.GetItemState(2), kv::kOleItemEmptyState);
  kv::RecordingDc printed;  // the page asks for every bound record, whether or not its item exists
  items.DrawItem(2, printed, kTarget, kv::kOleItemOwnAspect);
  EXPECT_TRUE(printed.DescribeDrawing().empty());

  SpyItems spy(items);
  view.SetOleItemHost(&spy);
  view.OnInitialUpdate();
  kv::RecordingDc dc{kv::DeviceCaps{800, 600}};
  window.Paint(view, dc);
  ASSERT_EQ(spy.targets.size(), 1u);
  const Rect t = spy.targets[0];
  const std::string expected = "Rectangle(" + kvtest::FakeViewWindow::Box(t) + ")";
  const std::vector<std::string> drawn = dc.DescribeDrawing();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), expected), drawn.end()) << expected;
}

TEST(DocumentOleItems, WithoutADocumentEveryItemIsEmpty) {
  kv::DocumentOleItems items([] { return static_cast<const kv::CSchDoc*>(nullptr); });
  EXPECT_EQ(items.GetItemState(0), kv::kOleItemEmptyState);
  kv::RecordingDc dc;
  items.DrawItem(0, dc, kTarget, kv::kOleItemOwnAspect);
  EXPECT_TRUE(dc.DescribeDrawing().empty());
}

}  // namespace
