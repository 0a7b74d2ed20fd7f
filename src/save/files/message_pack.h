#pragma once

#include <optional>

#include "platform/data/bytes.h"

namespace quarvel {

// The MessagePack form of a save record; T is one of the two records.
template <class T>
Bytes packRecord(const T& record);

// Nothing for a stored nil. Throws std::runtime_error on bytes that do not fit the record's layout.
template <class T>
std::optional<T> unpackRecord(ByteView bytes);

}  // namespace quarvel
