#pragma once
// The element kinds (low byte of a record's kind word) and the fixed size of
// each kind's payload, the table the record check and the accessors share.

#include <cstddef>
#include <cstdint>

namespace kv {

enum ElementKind : uint8_t {
  kElementSymbol = 0,
  kElementWire = 1,
  kElementVWire = 2,
  kElementJunction = 3,
  kElementCable = 4,
  kElementLine = 5,
  kElementText = 6,
  kElementWireNumber = 7,
  kElementSheetId = 8,
  kElementTableText = 9,
  kElementRectangle = 10,
  kElementCircle = 11,
  kElementArc = 12,
  kElementPolygon = 13,
  kElementDimension = 14,
  kElementOleObject = 15,
  kElementWall = 16,
  kElementUnread17 = 17,      // drawn by no renderer, payload not read
  kElementMetafile = 18,      // embedded enhanced-metafile picture
  kElementUnread19 = 19,      // drawn by no renderer, payload not read
  kElementTextPair = 20,      // a text with two strings
  kElementFlaggedCable = 21,  // cable layout, label shown only when its flag asks
};

constexpr int kLastElementKind = 21;

// Kinds 0 to 16 are named by the string resources kKindNameFirstId + kind.
constexpr int kKindNameFirstId = 34000;
constexpr int kLastNamedKind = 16;

// Payload bytes before any strings, point lists or picture.
constexpr size_t kSymbolInstanceFixedBytes = 1276;
constexpr size_t kLinePayloadBytes = 20;
constexpr size_t kJunctionPayloadBytes = 12;
constexpr size_t kCablePayloadBytes = 204;
constexpr size_t kTextPayloadBytes = 112;
constexpr size_t kWireNumberPayloadBytes = 1448;
constexpr size_t kRectanglePayloadBytes = 20;
constexpr size_t kCirclePayloadBytes = 16;
constexpr size_t kArcPayloadBytes = 32;
constexpr size_t kPolygonPayloadBytes = 20;
constexpr size_t kDimensionPayloadBytes = 212;
constexpr size_t kOleObjectPayloadBytes = 24;
constexpr size_t kWallPayloadBytes = 146;
constexpr size_t kMetafilePayloadBytes = 20;

// Texts stored back to back after the fixed payload that the viewer reads.
// A symbol instance holds thirteen (or 23), of which the slot texts and the
// symbol name are read.
constexpr int kSymbolTextsRead = 12;
constexpr int kWireNumberTexts = 13;

struct ElementLayout {
  size_t fixedPayloadBytes;  // 0 for the kinds whose payload is never read
  int texts;                 // zero-terminated texts following the fixed payload
};

constexpr ElementLayout ElementLayoutOf(uint8_t kind) {
  switch (kind) {
    case kElementSymbol: return {kSymbolInstanceFixedBytes, kSymbolTextsRead};
    case kElementWire:
    case kElementVWire:
    case kElementLine: return {kLinePayloadBytes, 0};
    case kElementJunction: return {kJunctionPayloadBytes, 0};
    case kElementCable:
    case kElementFlaggedCable: return {kCablePayloadBytes, 0};
    case kElementText:
    case kElementSheetId:
    case kElementTableText: return {kTextPayloadBytes, 1};
    case kElementTextPair: return {kTextPayloadBytes, 2};
    case kElementWireNumber: return {kWireNumberPayloadBytes, kWireNumberTexts};
    case kElementRectangle: return {kRectanglePayloadBytes, 0};
    case kElementCircle: return {kCirclePayloadBytes, 0};
    case kElementArc: return {kArcPayloadBytes, 0};
    case kElementPolygon: return {kPolygonPayloadBytes, 0};
    case kElementDimension: return {kDimensionPayloadBytes, 1};
    case kElementOleObject: return {kOleObjectPayloadBytes, 0};
    case kElementWall: return {kWallPayloadBytes, 0};
    case kElementMetafile: return {kMetafilePayloadBytes, 0};
    default: return {0, 0};
  }
}

}  // namespace kv
