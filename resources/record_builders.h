/*
 * Builds the constant tables from which resources are served. Content is wrapped in a small
 * structure by MenuOf, TableOf or WithControls, a record function adds kind and identifier, and
 * SpanOf turns the array of records into a span. Apart from Join, which copies items, the helpers
 * store addresses, so what they are given must have static storage.
 */
#pragma once
// Compile-time helpers that write resource tables as plain constant data:
// records, menu items, and joins of shared blocks of items.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/resource_source.h"

namespace kv {

// The length is taken from the literal's array type, less the terminator: "Sheets" is an array of
// 7 characters and is recorded with size 6.
template <size_t N>
constexpr ResourceRecord TextRecord(uint32_t id, const char (&text)[N]) {
  return {static_cast<uint16_t>(ResourceKind::String), id, text, static_cast<uint32_t>(N - 1)};
}

// Keeps the address of the menu, and the size is that of the MenuResource header, not of the items
// behind it. The accelerator, dialog and image records work the same way.
constexpr ResourceRecord MenuRecord(uint32_t id, const MenuResource& menu) {
  return {static_cast<uint16_t>(ResourceKind::Menu), id, &menu, sizeof(MenuResource)};
}

constexpr ResourceRecord AcceleratorRecord(uint32_t id, const AcceleratorTable& table) {
  return {static_cast<uint16_t>(ResourceKind::Accelerators), id, &table, sizeof(AcceleratorTable)};
}

constexpr ResourceRecord DialogRecord(uint32_t id, const DialogTemplate& dialog) {
  return {static_cast<uint16_t>(ResourceKind::Dialog), id, &dialog, sizeof(DialogTemplate)};
}

constexpr ResourceRecord ImageRecord(ResourceKind kind, uint32_t id, const ImageResource& image) {
  return {static_cast<uint16_t>(kind), id, &image, sizeof(ImageResource)};
}

// Takes the count from the array type, so it follows when records are added.
template <size_t N>
constexpr ResourceSpan SpanOf(const ResourceRecord (&records)[N]) {
  return {records, static_cast<uint32_t>(N)};
}

// ---- Menu items.

constexpr MenuItem Popup(const char* text, uint16_t depth = 0) { return {text, 0, kMenuPopup, depth}; }
// The default depth of 1 suits a command directly under a popup on the bar; submenus pass 2.
constexpr MenuItem Command(const char* text, uint32_t command, uint16_t depth = 1) {
  return {text, command, 0, depth};
}
constexpr MenuItem Separator(uint16_t depth = 1) { return {"", 0, kMenuSeparator, depth}; }

template <size_t N>
constexpr MenuResource MenuOf(const std::array<MenuItem, N>& items) {
  return {static_cast<uint32_t>(N), items.data()};
}

template <size_t N>
constexpr AcceleratorTable TableOf(const std::array<Accelerator, N>& entries) {
  return {static_cast<uint32_t>(N), entries.data()};
}

// Works on its own copy of the template, so the one passed in is unchanged. The control array is
// not copied.
template <size_t N>
constexpr DialogTemplate WithControls(DialogTemplate dialog, const std::array<DialogControl, N>& controls) {
  dialog.controlCount = static_cast<uint32_t>(N);
  dialog.controls = controls.data();
  return dialog;
}

// The parts one after the other, so that blocks shared by several tables are
// written once.
template <typename T, size_t... N>
constexpr std::array<T, (N + ...)> Join(const std::array<T, N>&... parts) {
  std::array<T, (N + ...)> joined{};
  // Shared by the lambdas below and never reset, so each part continues where the previous one
  // ended. The comma fold runs them from left to right: after a first part of 9 items, the second
  // starts at index 9.
  size_t next = 0;
  ((
       [&] {
         for (const T& item : parts) joined[next++] = item;
       }()),
   ...);
  return joined;
}

}  // namespace kv
