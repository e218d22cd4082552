#include "seed_registry.h"
#include "support/emf_writer.h"
#include "support/wmf_writer.h"

namespace {

std::vector<kvseeds::Seed> MetafileSeeds() {
  using kvtest::EmfWriter;
  std::vector<kvseeds::Seed> seeds;
  seeds.push_back({"shapes", EmfWriter()
                                 .createPen(1, 1, 0, 0x0000FF)
                                 .createBrush(2, 2, 0x00FF00, 3)
                                 .selectObject(1)
                                 .selectObject(2)
                                 .rectangle(10, 10, 500, 400)
                                 .ellipse(100, 100, 900, 600)
                                 .roundRect(0, 0, 300, 300, 50, 50)
                                 .arc(45, {0, 0, 800, 800}, {800, 400}, {400, 0})
                                 .arc(47, {0, 0, 800, 800}, {800, 400}, {400, 0})
                                 .angleArc(500, 500, 200, 30, 270)
                                 .polyline({{0, 0}, {100, 900}, {900, 100}}, false)
                                 .polyPolygon({{0, 0}, {500, 0}, {0, 500}, {100, 100}, {200, 100}, {100, 200}}, {3, 3})
                                 .polyBezier({{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}})
                                 .eof()
                                 .bytes()});
  seeds.push_back({"mapping_and_paths", EmfWriter()
                                            .setMapMode(8)
                                            .setWindowExt(2000, 2000)
                                            .setViewportExt(1000, 1000)
                                            .setWorldTransform(0.8f, 0.6f, -0.6f, 0.8f, 100, 0)
                                            .saveDc()
                                            .beginPath()
                                            .moveTo(0, 0)
                                            .lineTo(800, 0)
                                            .polyBezierTo({{900, 300}, {600, 600}, {0, 800}})
                                            .closeFigure()
                                            .endPath()
                                            .strokeAndFillPath()
                                            .restoreDc(-1)
                                            .intersectClipRect(0, 0, 600, 600)
                                            .excludeClipRect(100, 100, 200, 200)
                                            .extSelectClipRgn({{0, 0, 500, 500}, {600, 600, 900, 900}}, 2)
                                            .rectangle(0, 0, 1000, 1000)
                                            .bytes()});
  seeds.push_back({"text", EmfWriter()
                               .createFont(1, -120, "Arial", 450)
                               .selectObject(1)
                               .setTextAlign(24)
                               .setBkMode(1)
                               .extTextOutW(100, 500, u"Metafile \u00e4\u20ac", 6, {0, 400, 1000, 600})
                               .bytes()});
  const kvtest::DibBytes dib = kvtest::MakeDib(3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0, 0xFFFFFF, 0x808080}, 8);
  seeds.push_back({"bitmaps", EmfWriter()
                                  .stretchDiBits({0, 0, 600, 400}, {0, 0, 3, 2}, dib)
                                  .bitBlt({500, 500}, {3, 2}, {0, 0}, &dib)
                                  .bitBlt({0, 500}, {300, 300}, {0, 0}, nullptr, 0x00F00021)
                                  .bytes()});
  kvtest::WmfWriter wmf(true, {0, 0, 1000, 1000});
  wmf.createPen(0, 5, 0xFF).createBrush(0, 0x00FF00).createFont(-100, "Arial").selectObject(0).selectObject(1);
  wmf.selectObject(2).rectangle(10, 10, 600, 600).ellipse(100, 100, 900, 800).polygon({{0, 0}, {500, 900}, {900, 0}});
  wmf.textOut(100, 100, "Wmf").stretchDib({0, 0, 300, 200}, {0, 0, 3, 2}, dib.Packed()).eof();
  seeds.push_back({"windows_metafile", wmf.bytes()});
  kvtest::WmfWriter windowed;
  windowed.setWindowOrg(0, 0).setWindowExt(1000, 1000).moveTo(0, 0).lineTo(1000, 1000).polyline({{0, 1000}, {1000, 0}});
  seeds.push_back({"windows_metafile_window", windowed.bytes()});
  return seeds;
}

KV_REGISTER_SEEDS("metafile", MetafileSeeds);

}  // namespace
