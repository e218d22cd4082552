#include "platform/metafile/emf_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/metafile/emf_format.h"
#include "platform/metafile/metafile_limits.h"
#include "platform/metafile/metafile_objects.h"

namespace kv {

namespace {

constexpr uint32_t kPsCosmeticTypeMask = 0x000F0000;  // 0: cosmetic, 0x10000: geometric
constexpr uint64_t kLogFontWBytes = 92;
constexpr uint32_t kBsNullStyle = 1;

double D(int32_t v) { return static_cast<double>(v); }

PointD PointAt(const MetafileBytes& r, uint64_t offset) { return {D(r.I32(offset)), D(r.I32(offset + 4))}; }

// `count` points of 8 (wide) or 4 bytes at offset, or false when they are
// not all inside the record or the picture's budget cannot pay for them.
bool ReadPoints(Playback& p, const MetafileBytes& r, uint64_t offset, uint64_t count, bool wide,
                std::vector<PointD>* points) {
  const uint64_t size = wide ? 8 : 4;
  if (!r.Covers(offset, count * size) || !p.Spend(kWorkPerPoint * static_cast<double>(count))) return false;
  points->clear();
  points->reserve(static_cast<size_t>(count));
  for (uint64_t i = 0; i < count; ++i) {
    const uint64_t at = offset + i * size;
    points->push_back(wide ? PointAt(r, at) : PointD{D(r.I16(at)), D(r.I16(at + 2))});
  }
  return true;
}

Affine XformAt(const MetafileBytes& r, uint64_t offset) {
  return {r.F32(offset), r.F32(offset + 4), r.F32(offset + 8), r.F32(offset + 12), r.F32(offset + 16),
          r.F32(offset + 20)};
}

// A source rectangle held inside the int32 range; empty when its size is not positive.
Rect SourceRect(int64_t x, int64_t y, int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return {};
  auto held = [](int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  };
  return {held(x), held(y), held(x + width), held(y + height)};
}

void PlayPoly(Playback& p, const MetafileBytes& r, uint32_t type, bool wide) {
  std::vector<PointD> points;
  if (!ReadPoints(p, r, 28, r.U32(24), wide, &points)) return;
  switch (type) {
    case kEmrPolyBezier:
    case kEmrPolyBezier16: p.PolyBezier(points); break;
    case kEmrPolygon:
    case kEmrPolygon16: p.Polygon(points); break;
    case kEmrPolyline:
    case kEmrPolyline16: p.Polyline(points); break;
    case kEmrPolyBezierTo:
    case kEmrPolyBezierTo16: p.PolyBezierTo(points); break;
    default: p.PolylineTo(points); break;
  }
}

void PlayPolyPoly(Playback& p, const MetafileBytes& r, bool polygons, bool wide) {
  const uint64_t polys = r.U32(24);
  const uint64_t total = r.U32(28);
  if (!r.Covers(32, 4 * polys)) return;
  std::vector<uint32_t> counts;
  uint64_t sum = 0;
  for (uint64_t i = 0; i < polys; ++i) {
    counts.push_back(r.U32(32 + 4 * i));
    sum += counts.back();
  }
  std::vector<PointD> points;
  if (sum > total || !ReadPoints(p, r, 32 + 4 * polys, total, wide, &points)) return;
  if (polygons) {
    p.PolyPolygon(points, counts);
  } else {
    p.PolyPolyline(points, counts);
  }
}

void PlayPolyDraw(Playback& p, const MetafileBytes& r, bool wide) {
  const uint64_t count = r.U32(24);
  std::vector<PointD> points;
  if (!ReadPoints(p, r, 28, count, wide, &points)) return;
  const MetafileBytes types = r.Sub(28 + count * (wide ? 8 : 4), count);
  if (types.size() != count) return;
  p.PolyDraw(points, types.bytes());
}

// After the bounds, the graphics mode and two scales: the reference point,
// the character count, the string's offset, the options, the rectangle and
// the offset of the spacing (not used: the font's own advances are).
void PlayText(Playback& p, const MetafileBytes& r, bool wide) {
  const uint64_t chars = std::min<uint64_t>(r.U32(44), kMaxTextChars);
  const MetafileBytes string = r.Sub(r.U32(48), chars * (wide ? 2 : 1));
  if (chars != 0 && string.size() == 0) return;  // the string lies outside the record
  const std::string text =
      wide ? Utf16ToCp1252(string, static_cast<size_t>(chars))
           : std::string(reinterpret_cast<const char*>(string.bytes().data()), string.size());
  const uint32_t options = r.U32(52);
  std::optional<std::pair<PointD, PointD>> rect;
  if ((options & (kEtoOpaque | kEtoClipped)) != 0) rect = std::make_pair(PointAt(r, 56), PointAt(r, 64));
  p.TextOut(PointAt(r, 36), text, options, rect);
}

// A bitmap record's picture: its header and colours, and its pixel rows.
bool BitmapOf(const MetafileBytes& r, uint64_t at, DibFormat* format, MetafileBytes* bits) {
  const MetafileBytes info = r.Sub(r.U32(at), r.U32(at + 4));
  *bits = r.Sub(r.U32(at + 8), r.U32(at + 12));
  return info.size() != 0 && bits->size() != 0 && ReadDibFormat(info, format);
}

void PlayStretchDiBits(Playback& p, const MetafileBytes& r) {
  DibFormat format;
  MetafileBytes bits;
  if (r.U32(64) != kDibRgbColors || !BitmapOf(r, 48, &format, &bits)) return;
  // The source rectangle of a bottom-up bitmap counts its rows from the bottom.
  const int64_t ySrc = r.I32(36), cySrc = r.I32(44);
  const int64_t top = format.topDown ? ySrc : format.height - ySrc - cySrc;
  const Rect source = SourceRect(r.I32(32), top, r.I32(40), cySrc);
  p.DrawBitmap(PointAt(r, 24), PointAt(r, 72), format, bits, source, r.U32(68));
}

void PlayBlt(Playback& p, const MetafileBytes& r, bool stretch) {
  const PointD origin = PointAt(r, 24);
  const PointD size = PointAt(r, 32);
  const uint32_t rop = r.U32(40);
  if (r.U32(88) == 0) {  // no source bitmap: a pattern operation
    p.PatBlt(origin, size, rop);
    return;
  }
  DibFormat format;
  MetafileBytes bits;
  if (r.U32(80) != kDibRgbColors || !BitmapOf(r, 84, &format, &bits)) return;
  // The source rectangle is in the source's logical units, which its
  // transform takes to the bitmap's pixels (turns are not followed).
  const double width = stretch ? r.I32(100) : r.I32(32);
  const double height = stretch ? r.I32(104) : r.I32(36);
  Affine toPixels = XformAt(r, 52);
  if (!toPixels.IsFinite() || !toPixels.KeepsAxes() || toPixels.m11 == 0 || toPixels.m22 == 0) toPixels = Affine{};
  const PointD a = toPixels.Apply(PointAt(r, 44));
  const PointD b = toPixels.Apply({PointAt(r, 44).x + width, PointAt(r, 44).y + height});
  const Rect source = SourceRect(static_cast<int64_t>(std::llround(std::clamp(std::min(a.x, b.x), -2e9, 2e9))),
                                 static_cast<int64_t>(std::llround(std::clamp(std::min(a.y, b.y), -2e9, 2e9))),
                                 static_cast<int64_t>(std::llround(std::min(std::abs(b.x - a.x), 4e9))),
                                 static_cast<int64_t>(std::llround(std::min(std::abs(b.y - a.y), 4e9))));
  p.DrawBitmap(origin, size, format, bits, source, rop);
}

void CreateObject(Playback& p, uint32_t index, const MetaObject& object) {
  if (index != 0) p.StoreObject(index, object);  // entry 0 is the metafile's own
}

}  // namespace

void PlayEmfRecord(Playback& p, const MetafileBytes& r) {
  const uint32_t type = r.U32(0);
  auto has = [&r](uint64_t bytes) { return r.Covers(0, bytes); };
  switch (type) {
    case kEmrPolyBezier:
    case kEmrPolygon:
    case kEmrPolyline:
    case kEmrPolyBezierTo:
    case kEmrPolylineTo:
      if (has(28)) PlayPoly(p, r, type, true);
      break;
    case kEmrPolyBezier16:
    case kEmrPolygon16:
    case kEmrPolyline16:
    case kEmrPolyBezierTo16:
    case kEmrPolylineTo16:
      if (has(28)) PlayPoly(p, r, type, false);
      break;
    case kEmrPolyPolyline:
    case kEmrPolyPolygon:
      if (has(32)) PlayPolyPoly(p, r, type == kEmrPolyPolygon, true);
      break;
    case kEmrPolyPolyline16:
    case kEmrPolyPolygon16:
      if (has(32)) PlayPolyPoly(p, r, type == kEmrPolyPolygon16, false);
      break;
    case kEmrPolyDraw:
    case kEmrPolyDraw16:
      if (has(28)) PlayPolyDraw(p, r, type == kEmrPolyDraw);
      break;
    case kEmrSetWindowExtEx:
      if (has(16)) p.SetWindowExt(PointAt(r, 8));
      break;
    case kEmrSetWindowOrgEx:
      if (has(16)) p.SetWindowOrg(PointAt(r, 8));
      break;
    case kEmrSetViewportExtEx:
      if (has(16)) p.SetViewportExt(PointAt(r, 8));
      break;
    case kEmrSetViewportOrgEx:
      if (has(16)) p.SetViewportOrg(PointAt(r, 8));
      break;
    case kEmrScaleViewportExtEx:
    case kEmrScaleWindowExtEx:
      if (has(24)) {
        const double xNum = r.I32(8), xDenom = r.I32(12), yNum = r.I32(16), yDenom = r.I32(20);
        if (type == kEmrScaleWindowExtEx) {
          p.ScaleWindowExt(xNum, xDenom, yNum, yDenom);
        } else {
          p.ScaleViewportExt(xNum, xDenom, yNum, yDenom);
        }
      }
      break;
    case kEmrSetMapMode:
      if (has(12)) p.SetMapMode(r.I32(8));
      break;
    case kEmrSetWorldTransform:
      if (has(32)) p.SetWorldTransform(XformAt(r, 8));
      break;
    case kEmrModifyWorldTransform:
      if (has(36)) p.ModifyWorldTransform(XformAt(r, 8), r.U32(32));
      break;
    case kEmrSetPixelV:
      if (has(20)) p.SetPixel(PointAt(r, 8), r.U32(16));
      break;
    case kEmrSetBkMode:
      if (has(12)) p.SetBkMode(r.I32(8));
      break;
    case kEmrSetPolyFillMode:
      if (has(12)) p.SetPolyFillMode(r.I32(8));
      break;
    case kEmrSetRop2:
      if (has(12)) p.SetRop2(r.I32(8));
      break;
    case kEmrSetTextAlign:
      if (has(12)) p.SetTextAlign(r.U32(8));
      break;
    case kEmrSetTextColor:
      if (has(12)) p.SetTextColor(ColorBits(r.U32(8)));
      break;
    case kEmrSetBkColor:
      if (has(12)) p.SetBkColor(ColorBits(r.U32(8)));
      break;
    case kEmrSetArcDirection:
      if (has(12)) p.SetArcDirection(r.U32(8) != kAdClockwise);
      break;
    case kEmrOffsetClipRgn:
      if (has(16)) p.OffsetClipRegion(PointAt(r, 8));
      break;
    case kEmrExcludeClipRect:
    case kEmrIntersectClipRect:
      if (!has(24)) break;
      if (type == kEmrExcludeClipRect) {
        p.ExcludeClipRect(PointAt(r, 8), PointAt(r, 16));
      } else {
        p.IntersectClipRect(PointAt(r, 8), PointAt(r, 16));
      }
      break;
    case kEmrExtSelectClipRgn:
      if (has(16)) {
        const uint32_t regionBytes = r.U32(8);
        const MetafileBytes region = r.Sub(16, regionBytes);
        if (regionBytes == 0) {
          if (r.U32(12) == kRgnCopy) p.ResetClip();  // no region: only the copy mode takes it
        } else if (region.size() != 0) {
          p.SelectClipRegion(RegionRects(region), r.U32(12));
        }
      }
      break;
    case kEmrSaveDc: p.SaveDC(); break;
    case kEmrRestoreDc:
      if (has(12)) p.RestoreDC(r.I32(8));
      break;
    case kEmrMoveToEx:
      if (has(16)) p.MoveTo(PointAt(r, 8));
      break;
    case kEmrLineTo:
      if (has(16)) p.LineTo(PointAt(r, 8));
      break;
    case kEmrSelectObject:
      if (has(12)) p.SelectObject(r.U32(8));
      break;
    case kEmrDeleteObject:
      if (has(12)) p.DeleteObject(r.U32(8));
      break;
    case kEmrCreatePen:
      if (has(28)) {
        CreateObject(p, r.U32(8), MetaObject::Of(PenOf(r.U32(12), r.I32(16), r.U32(24), false)));
      }
      break;
    case kEmrExtCreatePen:
      if (has(52)) {
        const uint32_t style = r.U32(28);
        MetaPen pen = PenOf(style, r.I32(32), r.U32(40), (style & kPsCosmeticTypeMask) == 0);
        if (r.U32(36) == kBsNullStyle) pen.style = kPenNull;  // a pen of the null brush draws nothing
        CreateObject(p, r.U32(8), MetaObject::Of(pen));
      }
      break;
    case kEmrCreateBrushIndirect:
      if (has(24)) {
        CreateObject(p, r.U32(8), MetaObject::Of(BrushOf(r.U32(12), r.U32(16), r.U32(20))));
      }
      break;
    case kEmrCreateMonoBrush:
    case kEmrCreateDibPatternBrushPt:
      if (has(32)) {
        CreateObject(p, r.U32(8), MetaObject::Of(PatternBrushOf(r.Sub(r.U32(16), r.U32(20)), r.Sub(r.U32(24), r.U32(28)))));
      }
      break;
    case kEmrExtCreateFontIndirectW:
      if (has(12 + kLogFontWBytes)) {
        CreateObject(p, r.U32(8), MetaObject::Of(FontOfRecord(r.Sub(12, kLogFontWBytes), FontRecordForm::kEnhanced)));
      }
      break;
    case kEmrCreatePalette:
      if (has(12)) CreateObject(p, r.U32(8), MetaObject::Other());
      break;
    case kEmrRectangle:
    case kEmrEllipse:
      if (!has(24)) break;
      if (type == kEmrRectangle) {
        p.Rectangle(PointAt(r, 8), PointAt(r, 16));
      } else {
        p.Ellipse(PointAt(r, 8), PointAt(r, 16));
      }
      break;
    case kEmrRoundRect:
      if (has(32)) p.RoundRect(PointAt(r, 8), PointAt(r, 16), PointAt(r, 24));
      break;
    case kEmrArc:
    case kEmrArcTo:
    case kEmrChord:
    case kEmrPie:
      if (has(40)) {
        const ArcShape shape = type == kEmrArc     ? ArcShape::kArc
                               : type == kEmrArcTo ? ArcShape::kArcTo
                               : type == kEmrChord ? ArcShape::kChord
                                                   : ArcShape::kPie;
        p.Arc(PointAt(r, 8), PointAt(r, 16), PointAt(r, 24), PointAt(r, 32), shape);
      }
      break;
    case kEmrAngleArc:
      if (has(28)) p.AngleArc(PointAt(r, 8), r.U32(16), r.F32(20), r.F32(24));
      break;
    case kEmrBeginPath: p.BeginPath(); break;
    case kEmrEndPath: p.EndPath(); break;
    case kEmrCloseFigure: p.CloseFigure(); break;
    case kEmrAbortPath: p.AbortPath(); break;
    case kEmrFillPath: p.FillPath(); break;
    case kEmrStrokePath: p.StrokePath(); break;
    case kEmrStrokeAndFillPath: p.StrokeAndFillPath(); break;
    case kEmrFillRgn:
      if (has(32)) p.FillRegion(RegionRects(r.Sub(32, r.U32(24))), r.U32(28));
      break;
    case kEmrPaintRgn:
      if (has(28)) p.FillRegion(RegionRects(r.Sub(28, r.U32(24))), std::nullopt);
      break;
    case kEmrExtTextOutA:
    case kEmrExtTextOutW:
      if (has(76)) PlayText(p, r, type == kEmrExtTextOutW);
      break;
    case kEmrStretchDiBits:
      if (has(80)) PlayStretchDiBits(p, r);
      break;
    case kEmrBitBlt:
      if (has(100)) PlayBlt(p, r, false);
      break;
    case kEmrStretchBlt:
      if (has(108)) PlayBlt(p, r, true);
      break;
    default: break;  // not drawn: comments, palettes, colour management, ...
  }
}

void PlayEmfRecords(Playback& playback, const MetafileBytes& data, const EmfHeader& header) {
  playback.SetObjectTableSize(header.handles);
  const uint64_t end = header.bytes >= header.headerBytes ? std::min<uint64_t>(header.bytes, data.size()) : data.size();
  uint64_t offset = header.headerBytes;
  for (uint32_t played = 0; played < kMaxMetafileRecords && offset + kEmfRecordHeaderBytes <= end && !playback.Exhausted();
       ++played) {
    const uint32_t type = data.U32(offset);
    const uint32_t size = data.U32(offset + 4);
    if (size < kEmfRecordHeaderBytes || size > end - offset || type == kEmrEof || !playback.Spend(kWorkPerRecord)) break;
    PlayEmfRecord(playback, data.Sub(offset, size));
    offset += size;
  }
}

}  // namespace kv
