/*
 * Decodes Windows metafile records and turns them into calls on a Playback. ReadWmfPicture checks
 * the headers and settles the frame and the offset of the first record; PlayWmfRecords takes that
 * result, sizes the object table and hands the records to PlayRecord, a switch that reads
 * parameters by byte offset. Both walk the data through ForEachRecord. Offsets within a record
 * count from its start, so parameters begin at byte 6, after the size and the function. A record
 * too short for the fields its case reads is skipped, and the walk goes on with the next.
 */
#include "platform/metafile/wmf_player.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/metafile/emf_format.h"
#include "platform/metafile/metafile_limits.h"
#include "platform/metafile/metafile_objects.h"
#include "platform/metafile/wmf_format.h"

namespace kv {

namespace {

double D(int32_t v) { return static_cast<double>(v); }

// Points are stored x then y; most other coordinate pairs y then x.
PointD PointXY(const MetafileBytes& r, uint64_t offset) { return {D(r.I16(offset)), D(r.I16(offset + 2))}; }
PointD PointYX(const MetafileBytes& r, uint64_t offset) { return {D(r.I16(offset + 2)), D(r.I16(offset))}; }

// The rectangle stored bottom, right, top, left at offset: its two corners.
std::pair<PointD, PointD> CornersBRTL(const MetafileBytes& r, uint64_t offset) {
  // The last two words give the first corner (left, top), the first two the second (right,
  // bottom). Corners stored the wrong way round are passed on as they are.
  return {{D(r.I16(offset + 6)), D(r.I16(offset + 4))}, {D(r.I16(offset + 2)), D(r.I16(offset))}};
}

// False when the points are not all inside the record or the picture's
// budget cannot pay for them.
bool ReadPoints(Playback& p, const MetafileBytes& r, uint64_t offset, uint64_t count, std::vector<PointD>* points) {
  // The bounds are checked first, so a count larger than the record costs no budget. The largest
  // count is a poly-polygon's total, 65535 * 65535, so 4 * count cannot overflow 64 bits.
  if (!r.Covers(offset, 4 * count) || !p.Spend(kWorkPerPoint * static_cast<double>(count))) return false;
  points->clear();
  for (uint64_t i = 0; i < count; ++i) points->push_back(PointXY(r, offset + 4 * i));
  return true;
}

// The walk over the records from the first; calls `play` for each until
// the end, and stops at a malformed one.
template <class Play>
void ForEachRecord(const MetafileBytes& data, uint64_t offset, Play play) {
  // The six bytes are the size and the function; without them there is no record to measure.
  for (uint32_t played = 0; played < kMaxMetafileRecords && data.Covers(offset, 6); ++played) {
    // The size counts 16-bit words and includes these six bytes: 5 words make a record of 10
    // bytes. It is widened before doubling, so a huge size stays huge and fails the bounds test
    // instead of wrapping to a small one.
    const uint64_t bytes = 2 * uint64_t{data.U32(offset)};
    const uint16_t function = data.U16(offset + 4);
    // The minimum size also guarantees progress: a size of 0 would leave the offset where it is
    // and play the same record again.
    if (bytes < 2 * kWmfMinRecordWords || !data.Covers(offset, bytes) || function == kMetaEof) return;
    // The callback sees just its own record, so its bounds checks end at the record and not at the
    // end of the data.
    if (!play(data.Sub(offset, bytes), function)) return;
    offset += bytes;
  }
}

// A create record names no slot. The object goes into the free one the playback offers, and later
// select and delete records refer to it by index; with none free it is dropped.
void StoreObject(Playback& p, const MetaObject& object) {
  if (const std::optional<uint32_t> slot = p.FirstFreeObject()) p.StoreObject(*slot, object);
}

// Copies at most kMaxTextChars bytes. Callers check the full stored length and place the fields
// after the text by it, so the cap shortens only the drawn string.
std::string BytesAt(const MetafileBytes& r, uint64_t offset, uint64_t length) {
  const MetafileBytes text = r.Sub(offset, std::min<uint64_t>(length, kMaxTextChars));
  return std::string(reinterpret_cast<const char*>(text.bytes().data()), text.size());
}

// The bitmap packed at offset: header, colours, then the rows.
bool PackedBitmap(const MetafileBytes& r, uint64_t offset, DibFormat* format, MetafileBytes* bits) {
  // infoBytes spans the header and the colours, so the rows start right behind it. A bitmap with
  // nothing after its colours counts as unreadable.
  const MetafileBytes dib = r.From(offset);
  if (!ReadDibFormat(dib, format)) return false;
  *bits = dib.From(format->infoBytes);
  return bits->size() != 0;
}

// Whether a bitmap transfer record is the form without a bitmap.
bool WithoutBitmap(const MetafileBytes& r, uint16_t function) { return r.size() == 2 * (uint64_t{function} >> 8) + 6; }

Rect SourceRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return {};
  return {x, y, x + width, y + height};  // 16-bit values: no overflow
}

// `has` counts from the start of the record: a four-byte colour at 6 needs has(10). Most cases
// read from high offsets to low because the format stores the parameters of a call last one first.
void PlayRecord(Playback& p, const MetafileBytes& r, uint16_t function) {
  auto has = [&r](uint64_t bytes) { return r.Covers(0, bytes); };
  switch (function) {
    case kMetaSetBkColor:
      if (has(10)) p.SetBkColor(ColorBits(r.U32(6)));
      break;
    case kMetaSetTextColor:
      if (has(10)) p.SetTextColor(ColorBits(r.U32(6)));
      break;
    case kMetaSetBkMode:
      if (has(8)) p.SetBkMode(r.U16(6));
      break;
    case kMetaSetRop2:
      if (has(8)) p.SetRop2(r.U16(6));
      break;
    case kMetaSetPolyFillMode:
      if (has(8)) p.SetPolyFillMode(r.U16(6));
      break;
    case kMetaSetTextAlign:
      if (has(8)) p.SetTextAlign(r.U16(6));
      break;
    case kMetaSetWindowOrg:
      if (has(10)) p.SetWindowOrg(PointYX(r, 6));
      break;
    case kMetaSetWindowExt:
      if (has(10)) p.SetWindowExt(PointYX(r, 6));
      break;
    case kMetaOffsetWindowOrg:
      if (has(10)) p.OffsetWindowOrg(PointYX(r, 6));
      break;
    case kMetaScaleWindowExt:
      // The vertical denominator and numerator are stored first, then the horizontal pair, so the
      // offsets run backwards from 12.
      if (has(14)) p.ScaleWindowExt(r.I16(12), r.I16(10), r.I16(8), r.I16(6));
      break;
    case kMetaSaveDc: p.SaveDC(); break;
    case kMetaRestoreDc:
      // Read as signed because the format counts negative values back from the current state: -1
      // is the one saved last.
      if (has(8)) p.RestoreDC(r.I16(6));
      break;
    case kMetaMoveTo:
      if (has(10)) p.MoveTo(PointYX(r, 6));
      break;
    case kMetaLineTo:
      if (has(10)) p.LineTo(PointYX(r, 6));
      break;
    case kMetaExcludeClipRect:
    case kMetaIntersectClipRect:
      if (has(14)) {
        const auto [a, b] = CornersBRTL(r, 6);
        if (function == kMetaExcludeClipRect) {
          p.ExcludeClipRect(a, b);
        } else {
          p.IntersectClipRect(a, b);
        }
      }
      break;
    case kMetaRectangle:
    case kMetaEllipse:
      if (has(14)) {
        const auto [a, b] = CornersBRTL(r, 6);
        if (function == kMetaRectangle) {
          p.Rectangle(a, b);
        } else {
          p.Ellipse(a, b);
        }
      }
      break;
    case kMetaRoundRect:
      if (has(18)) {
        // The height and width of the corner ellipse come first, which moves the rectangle to 10.
        const auto [a, b] = CornersBRTL(r, 10);
        p.RoundRect(a, b, PointYX(r, 6));
      }
      break;
    case kMetaArc:
    case kMetaPie:
    case kMetaChord:
      if (has(22)) {
        // The end point is at 6, the start point at 10 and the bounding box at 14, 22 bytes in
        // all.
        const auto [a, b] = CornersBRTL(r, 14);
        const ArcShape shape = function == kMetaArc ? ArcShape::kArc : function == kMetaPie ? ArcShape::kPie : ArcShape::kChord;
        p.Arc(a, b, PointYX(r, 10), PointYX(r, 6), shape);
      }
      break;
    case kMetaSetPixel:
      if (has(14)) p.SetPixel(PointYX(r, 10), r.U32(6));
      break;
    case kMetaPatBlt:
      if (has(18)) p.PatBlt(PointYX(r, 14), PointYX(r, 10), r.U32(6));
      break;
    case kMetaPolygon:
    case kMetaPolyline:
      if (has(8)) {
        std::vector<PointD> points;
        if (!ReadPoints(p, r, 8, r.U16(6), &points)) break;
        if (function == kMetaPolygon) {
          p.Polygon(points);
        } else {
          p.Polyline(points);
        }
      }
      break;
    case kMetaPolyPolygon:
      if (has(8)) {
        // The table of counts comes before the points of all polygons. With two polygons of 3 and
        // 4 points, the counts are at 8 and 10, the 7 points start at 12 and the record must reach
        // byte 40.
        const uint64_t polys = r.U16(6);
        if (!r.Covers(8, 2 * polys)) break;
        std::vector<uint32_t> counts;
        uint64_t total = 0;
        for (uint64_t i = 0; i < polys; ++i) {
          counts.push_back(r.U16(8 + 2 * i));
          total += counts.back();
        }
        std::vector<PointD> points;
        if (ReadPoints(p, r, 8 + 2 * polys, total, &points)) p.PolyPolygon(points, counts);
      }
      break;
    case kMetaTextOut:
      if (has(8)) {
        const uint64_t length = r.U16(6);
        // The text is padded to an even length and the position follows it: 5 characters put it at
        // 8 + 6 = 14, 4 characters at 12.
        const uint64_t at = 8 + ((length + 1) & ~uint64_t{1});
        if (has(at + 4)) p.TextOut(PointYX(r, at), BytesAt(r, 8, length), 0, std::nullopt);
      }
      break;
    case kMetaExtTextOut:
      if (has(14)) {
        const uint64_t length = r.U16(10);
        const uint32_t options = r.U16(12);
        // The rectangle is stored only when one of these options is set. Its 8 bytes move the text
        // from 14 to 22, and unlike the other records' boxes it runs left, top, right, bottom.
        const bool withRect = (options & (kEtoOpaque | kEtoClipped)) != 0;
        std::optional<std::pair<PointD, PointD>> rect;
        if (withRect) {
          if (!has(22)) break;
          rect = std::make_pair(PointXY(r, 14), PointXY(r, 18));
        }
        const uint64_t at = withRect ? 22 : 14;
        // Character distances that may follow the text are not read.
        if (has(at + length)) p.TextOut(PointYX(r, 6), BytesAt(r, at, length), options, rect);
      }
      break;
    case kMetaSelectObject:
      if (has(8)) p.SelectObject(r.U16(6));
      break;
    case kMetaDeleteObject:
      if (has(8)) p.DeleteObject(r.U16(6));
      break;
    case kMetaCreatePenIndirect:
      if (has(16)) {
        // The width is stored as a point whose y, at 10, is not used; hence the colour at 12.
        StoreObject(p, MetaObject::Of(PenOf(r.U16(6), r.I16(8), r.U32(12), false)));
      }
      break;
    case kMetaCreateBrushIndirect:
      if (has(14)) {
        StoreObject(p, MetaObject::Of(BrushOf(r.U16(6), r.U32(8), r.U16(12))));
      }
      break;
    case kMetaCreateFontIndirect:
      // Covers the 18 bytes of fixed fields; the face name after them is not part of this check.
      if (has(24)) {
        StoreObject(p, MetaObject::Of(FontOfRecord(r.From(6), FontRecordForm::kWindows)));
      }
      break;
    case kMetaDibCreatePatternBrush:
      if (has(10)) {
        const MetafileBytes dib = r.From(10);
        DibFormat format;
        // An unreadable bitmap still stores a default brush. If the slot stayed free, the next
        // object created would take it and later select records would pick the wrong objects.
        StoreObject(p, MetaObject::Of(ReadDibFormat(dib, &format) ? PatternBrushOf(dib, dib.From(format.infoBytes))
                                                                  : MetaBrush{}));
      }
      break;
    case kMetaCreatePalette:
    case kMetaCreatePatternBrush:
    case kMetaCreateRegion:
      StoreObject(p, MetaObject::Other());  // takes its slot, draws nothing
      break;
    case kMetaStretchDib:
      if (has(28) && r.U16(10) == kDibRgbColors) {
        DibFormat format;
        MetafileBytes bits;
        if (!PackedBitmap(r, 28, &format, &bits)) break;
        const int32_t ySrc = r.I16(16), cySrc = r.I16(12);
        // This record measures the source of a bottom-up bitmap from its lower edge. For a height
        // of 100, ySrc 10 and cySrc 30, the top is 100 - 10 - 30 = 60, so rows 60 to 89 are drawn.
        const int32_t top = format.topDown ? ySrc : format.height - ySrc - cySrc;
        p.DrawBitmap(PointYX(r, 24), PointYX(r, 20), format, bits, SourceRect(r.I16(18), top, r.I16(14), cySrc),
                     r.U32(6));
      }
      break;
    case kMetaDibStretchBlt:
      // The function's high byte counts the parameter words of the form without a bitmap: 11 here,
      // so 2 * 11 + 6 = 28 bytes. That form has an unused word before the destination, which puts
      // its offsets 2 higher than those below.
      if (WithoutBitmap(r, function)) {
        if (has(28)) p.PatBlt(PointYX(r, 24), PointYX(r, 20), r.U32(6));
      } else if (has(26)) {
        DibFormat format;
        MetafileBytes bits;
        if (!PackedBitmap(r, 26, &format, &bits)) break;
        p.DrawBitmap(PointYX(r, 22), PointYX(r, 18), format, bits, SourceRect(r.I16(16), r.I16(14), r.I16(12), r.I16(10)),
                     r.U32(6));
      }
      break;
    case kMetaDibBitBlt:
      if (WithoutBitmap(r, function)) {
        if (has(24)) p.PatBlt(PointYX(r, 20), PointYX(r, 16), r.U32(6));
      } else if (has(22)) {
        DibFormat format;
        MetafileBytes bits;
        if (!PackedBitmap(r, 22, &format, &bits)) break;
        // This transfer does not scale: one extent serves both destination and source. It came
        // from 16-bit integers, so the casts back from double are exact.
        const PointD size = PointYX(r, 14);
        p.DrawBitmap(PointYX(r, 18), size, format, bits,
                     SourceRect(r.I16(12), r.I16(10), static_cast<int32_t>(size.x), static_cast<int32_t>(size.y)),
                     r.U32(6));
      }
      break;
    default: break;  // not drawn: mapping modes, viewports, escapes, palettes, ...
  }
}

}  // namespace

// Works on a local copy, so *picture is unchanged when the result is false.
bool ReadWmfPicture(std::span<const uint8_t> data, WmfPicture* picture) {
  const MetafileBytes bytes(data);
  WmfPicture w;
  uint64_t header = 0;
  if (bytes.U32(0) == kWmfPlaceableKey && bytes.Covers(0, kWmfPlaceableBytes)) {
    header = kWmfPlaceableBytes;
    const double left = bytes.I16(6), top = bytes.I16(8), right = bytes.I16(10), bottom = bytes.I16(12);
    w.frameOrg = {left, top};
    w.frameExt = {right - left, bottom - top};
    // The extent keeps its sign. A box without width or height is no frame, and the records are
    // searched for one below.
    w.hasFrame = w.frameExt.x != 0 && w.frameExt.y != 0;
  }
  const uint16_t type = bytes.U16(header);
  const uint16_t version = bytes.U16(header + 4);
  // Without a placeable header there is no signature, so these fixed header values have to tell a
  // metafile from other data.
  if (!bytes.Covers(header, kWmfHeaderBytes) || (type != 1 && type != 2) || bytes.U16(header + 2) != kWmfHeaderWords ||
      (version != kWmfVersion1 && version != kWmfVersion3)) {
    return false;
  }
  w.objects = bytes.U16(header + 10);
  w.recordsOffset = header + kWmfHeaderBytes;
  if (!w.hasFrame) {
    // The first window the records set is the picture's frame.
    bool hasOrg = false, hasExt = false;
    // The first origin and the first extent are taken separately, in either order, and the walk
    // ends once both are found. Nothing is drawn and no budget is spent.
    ForEachRecord(bytes, w.recordsOffset, [&](const MetafileBytes& r, uint16_t function) {
      if (function == kMetaSetWindowOrg && !hasOrg && r.Covers(0, 10)) {
        w.frameOrg = PointYX(r, 6);
        hasOrg = true;
      } else if (function == kMetaSetWindowExt && !hasExt && r.Covers(0, 10)) {
        w.frameExt = PointYX(r, 6);
        hasExt = true;
      }
      return !(hasOrg && hasExt);
    });
    // An extent is required but an origin is not: without one, frameOrg keeps its earlier value.
    w.hasFrame = hasExt && w.frameExt.x != 0 && w.frameExt.y != 0;
  }
  *picture = w;
  return true;
}

// `data` must be the bytes ReadWmfPicture was given, since recordsOffset counts from their start.
// The table is sized before the first create record needs a slot.
void PlayWmfRecords(Playback& playback, const MetafileBytes& data, const WmfPicture& picture) {
  playback.SetObjectTableSize(picture.objects);
  ForEachRecord(data, picture.recordsOffset, [&playback](const MetafileBytes& r, uint16_t function) {
    // Each record pays before it is played, so even records that draw nothing use up the budget.
    // The test after PlayRecord stops the walk when the drawing itself spent the rest.
    if (!playback.Spend(kWorkPerRecord)) return false;
    PlayRecord(playback, r, function);
    return !playback.Exhausted();
  });
}

}  // namespace kv
