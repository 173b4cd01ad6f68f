/*
 * Builds JSON text by appending to one string. Each open container pushes a flag recording that
 * nothing has been written inside it yet. Separate runs before every key, value or opening bracket
 * and uses that flag to put ", " between siblings. End calls pop the flag, so each must match an
 * earlier Begin.
 */
#include "cli/json_writer.h"

#include <cstdio>

namespace dorvane {

std::string JsonQuoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

void TJsonWriter::Separate() {
  // The value right after a key takes no separator, because the key already took the comma.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // At top level the stack is empty, so nothing is separated.
  if (!first_.empty()) {
    if (!first_.back()) text_ += ", ";
    first_.back() = false;
  }
}

void TJsonWriter::BeginObject() {
  Separate();
  text_ += "{";
  first_.push_back(true);
}

void TJsonWriter::EndObject() {
  text_ += "}";
  first_.pop_back();
}

void TJsonWriter::BeginArray(const std::string& key) {
  if (!key.empty()) Key(key);
  Separate();
  text_ += "[";
  first_.push_back(true);
}

void TJsonWriter::EndArray() {
  text_ += "]";
  first_.pop_back();
}

void TJsonWriter::Key(const std::string& key) {
  Separate();
  text_ += JsonQuoted(key) + ": ";
  afterKey_ = true;
}

void TJsonWriter::Value(std::int64_t value) {
  Separate();
  text_ += std::to_string(value);
}

void TJsonWriter::Value(bool value) {
  Separate();
  text_ += value ? "true" : "false";
}

void TJsonWriter::Value(const std::string& text) {
  Separate();
  text_ += JsonQuoted(text);
}

void TJsonWriter::Null() {
  Separate();
  text_ += "null";
}

void TJsonWriter::Field(const std::string& key, std::optional<std::int64_t> value) {
  Key(key);
  if (value) Value(*value);
  else Null();
}

}  // namespace dorvane
