// program_icon OUT.png SIDE: writes the main window's icon resource as a PNG
// of SIDE x SIDE pixels (a whole multiple of the icon's own size, each pixel
// repeated): the icon that the desktop install puts into the icon theme.

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/resource_ids.h"
#include "platform/qt/resource_image.h"
#include "resources/program_resources.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: program_icon OUT.png SIDE\n");
    return 2;
  }
  kv::UseProgramResources();
  const QImage icon = kv::LoadResourceImage(kv::ResourceKind::Icon, kv::IDR_MAINFRAME);
  const int side = std::atoi(argv[2]);
  if (icon.isNull() || icon.width() != icon.height() || side <= 0 || side % icon.width() != 0) {
    std::fprintf(stderr, "program_icon: no icon of a whole multiple of its size %d\n", side);
    return 1;
  }
  // Each pixel repeated, not smoothed.
  const QImage scaled = icon.scaled(side, side);
  if (!scaled.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "program_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
