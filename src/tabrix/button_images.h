#pragma once
// The pictures of the tab bar: the seven 16 x 16 button images of imOption
// and the 14 x 14 coordinate icon.

#include <QPixmap>

namespace kv::tabrix {

enum ButtonImage { kImageZoomIn, kImageZoomOut, kImageZoomWindow, kImageZoomAll, kImageNextSheet,
                   kImagePrevSheet, kImageSelect, kButtonImageCount };

QPixmap ButtonPicture(ButtonImage image);
QPixmap CoordinatePicture();

}  // namespace kv::tabrix
