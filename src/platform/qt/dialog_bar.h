#pragma once
// A control bar that hosts a window of another component (a ruler, the tab
// bar): an empty widget whose thickness comes from its dialog template.
// Along the top or bottom edge it spans the frame's width and takes the
// template's height; along the left edge it takes the template's width.

#include <QWidget>
#include <cstdint>

namespace kv {

enum class BarEdge { Top, Bottom, Left };

class DialogBar : public QWidget {
  Q_OBJECT

 public:
  // Thickness when the template is missing or has no extent on that axis.
  static constexpr int kFallbackThickness = 24;

  DialogBar(uint32_t templateId, BarEdge edge, uint32_t barId, QWidget* parent = nullptr);

  uint32_t templateId() const { return templateId_; }
  uint32_t barId() const { return barId_; }
  BarEdge edge() const { return edge_; }
  // Height of a top or bottom bar, width of a left bar, in pixels.
  int thickness() const { return thickness_; }

 private:
  uint32_t templateId_;
  uint32_t barId_;
  BarEdge edge_;
  int thickness_;
};

}  // namespace kv
