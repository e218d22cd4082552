#pragma once
// What the sheet view's own code needs of its window: the client area, the
// two scroll bars that carry the origin, the update region and the pixels
// it moves, a window Dc for feedback outside a paint, the document it shows
// and the frame's rulers. The Qt view window implements it; so do an
// off-screen window on an image and the tests' fake window.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/core/window_codes.h"
#include "platform/gdi/dc.h"

namespace kv {

class Document;
class RulerHost;

// The cursors a view shows: the arrow, the I-beam and the tool cursor of
// the program's resources.
enum class ViewCursor : uint8_t { Arrow, IBeam, Tool };

class ViewWindow {
 public:
  virtual ~ViewWindow() = default;

  virtual Rect GetClientRect() const = 0;
  virtual bool IsIconic() const = 0;

  // SB_HORZ or SB_VERT. A position outside the range is clamped to it.
  virtual void SetScrollRange(int32_t bar, int32_t minimum, int32_t maximum, bool redraw) = 0;
  virtual int32_t SetScrollPos(int32_t bar, int32_t position, bool redraw) = 0;
  virtual int32_t GetScrollPos(int32_t bar) const = 0;

  // Null: the whole client area.
  virtual void InvalidateRect(const Rect* rect, bool erase) = 0;
  virtual bool GetUpdateRect(Rect* rect) const = 0;
  virtual void UpdateWindow() = 0;
  virtual void ScrollWindow(int32_t dx, int32_t dy, const Rect* scrollRect, const Rect* clipRect) = 0;

  // A Dc on the window outside any paint; null when there is none.
  virtual Dc* GetDC() = 0;
  virtual void ReleaseDC(Dc* dc) = 0;

  // The document the view shows; null when it has none.
  virtual Document* ViewDocument() const = 0;
  // The rulers of the view's frame; null without a frame that has them.
  virtual const RulerHost* ParentRulers() const = 0;

  // Runs `action` once the paint going on now is over (at once outside a
  // paint); the window drops it when it goes first.
  virtual void RunAfterPaint(std::function<void()> action) = 0;

  // The threads DrawInBands draws on (the paint's own included); 1: it
  // cannot draw in bands.
  virtual size_t DrawingThreads() const { return 1; }
  // Draws on the pixels of the paint going on now (whose Dc is `paintDc`)
  // in up to `maxBands` horizontal bands at once: `draw` runs once per band,
  // on worker threads, with a Dc of the band's own that decides as the
  // paint's does (the same clip) and writes only the band's rows (within
  // the paint's clip box). The number of bands drawn, or 0 when the window
  // cannot (nothing was drawn). `draw` must not throw.
  virtual size_t DrawInBands(Dc& /*paintDc*/, size_t /*maxBands*/,
                             const std::function<void(Dc& band, size_t index, const Rect& rows)>& /*draw*/) {
    return 0;
  }

  // ---- Mouse, cursor, focus and the floating menu. A window without a
  // screen (the off-screen view) needs none of them.

  virtual void SetCapture() {}
  virtual void ReleaseCapture() {}
  virtual void SetCursor(ViewCursor) {}
  virtual void SetFocus() {}
  // Brings the view's frame to the front.
  virtual void ActivateFrame() {}
  // Opens the first pop-up of the menu resource at a client point, its
  // commands going to the view; false when the menu is not there.
  virtual bool TrackPopupMenu(uint32_t /*menuId*/, Point /*clientPoint*/) { return false; }
};

// The range and position of one scroll bar of a window without widgets.
struct ScrollBarState {
  int32_t minimum = 0;
  int32_t maximum = 0;
  int32_t position = 0;

  void SetRange(int32_t low, int32_t high) {
    minimum = low;
    maximum = std::max(low, high);
    position = std::clamp(position, minimum, maximum);
  }
  // Returns the previous position.
  int32_t SetPosition(int32_t p) {
    const int32_t previous = position;
    position = std::clamp(p, minimum, maximum);
    return previous;
  }
};

}  // namespace kv
