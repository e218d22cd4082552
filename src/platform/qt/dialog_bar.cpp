#include "platform/qt/dialog_bar.h"

#include "platform/core/resource_source.h"
#include "platform/qt/dialog_units.h"

namespace kv {

namespace {

int ThicknessOf(uint32_t templateId, BarEdge edge) {
  const DialogTemplate* dialog = FindDialog(templateId);
  if (!dialog) return DialogBar::kFallbackThickness;
  const QSize size = DialogSizeInPixels(*dialog);
  const int thickness = edge == BarEdge::Left ? size.width() : size.height();
  return thickness > 0 ? thickness : DialogBar::kFallbackThickness;
}

}  // namespace

DialogBar::DialogBar(uint32_t templateId, BarEdge edge, uint32_t barId, QWidget* parent)
    : QWidget(parent), templateId_(templateId), barId_(barId), edge_(edge), thickness_(ThicknessOf(templateId, edge)) {
  if (edge == BarEdge::Left) {
    setFixedWidth(thickness_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  } else {
    setFixedHeight(thickness_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
}

}  // namespace kv
