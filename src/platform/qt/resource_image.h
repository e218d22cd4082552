#pragma once
// Bitmaps, cursors and icons of the current resource source as Qt images,
// and the cursors the views use.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <cstdint>

#include "platform/core/resource_source.h"

namespace kv {

// ARGB32; keys that name no colour are transparent.
QImage ToQImage(const ImageResource& image);

// The image of that kind and identifier; a null image when the source lacks it.
QImage LoadResourceImage(ResourceKind kind, uint32_t id);

// The cursor resource with its hot spot; the arrow when the source lacks it.
QCursor LoadResourceCursor(uint32_t id);

// The icon resource; a null icon when the source lacks it.
QIcon LoadResourceIcon(uint32_t id);

enum class StandardCursor { Arrow, IBeam };
QCursor LoadStandardCursor(StandardCursor cursor);

}  // namespace kv
