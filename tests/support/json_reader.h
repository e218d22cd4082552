#pragma once
// A small JSON reader for tests that check what a tool printed: objects,
// arrays, strings (with escapes, \u kept to the Basic Multilingual Plane),
// numbers, booleans and null. A text that is not one JSON value, whole,
// does not parse.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvtest {

struct JsonMember;

struct JsonValue {
  enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string string;  // UTF-8
  std::vector<JsonValue> array;
  std::vector<JsonMember> members;  // in their order

  bool has(std::string_view key) const;
  // The member of that name; a null value when there is none.
  const JsonValue& operator[](std::string_view key) const;
  const JsonValue& operator[](size_t index) const { return array.at(index); }
  int64_t integer() const { return static_cast<int64_t>(number); }
  std::vector<std::string> keys() const;
};

struct JsonMember {
  std::string name;
  JsonValue value;
};

std::optional<JsonValue> ParseJson(std::string_view text);

}  // namespace kvtest
