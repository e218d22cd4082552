#pragma once
// Where a document window stands when it is not maximised and nobody has
// placed it: staggered down from the area's top-left corner by one title
// bar per window, three quarters of the area wide and high, as the
// platform's multiple-document frame places a window made at the default
// position.

#include <QRect>
#include <QSize>

namespace kv {

// `index` counts the document windows made before this one; `step` is the
// height of a title bar; `minimum` the smallest size the window takes.
QRect DefaultChildPlace(QSize area, int index, int step, QSize minimum);

}  // namespace kv
